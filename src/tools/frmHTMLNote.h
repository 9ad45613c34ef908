#pragma once
// "HTML Properties" of a note: the page title, and the note's own style or
// a font, size, bold, italic, underline, text and background colour chosen
// here. OK asks for the page file (a cancelled save dialog leaves this
// dialog open) and writes the page.

#include "tools/HtmlExportDialog.h"
#include "tools/HtmlExportOptions.h"

namespace cairn {

class frmHTMLNote : public HtmlExportDialog {
    Q_OBJECT

public:
    // note: the selected note's text and the style of its selection.
    frmHTMLNote(PageHost &host, NoteExportSource note);

    QCheckBox *chkUnderline = nullptr;
    QLabel *lblForeColor = nullptr;
    ColourButton *cmdForeColor = nullptr;
    QLabel *lblBackColor = nullptr;
    ColourButton *cmdBackColor = nullptr;

    // The controls' state as the page writer's choice.
    NoteExportChoice choice(const QString &path) const;

    void cmdOK_Click();

private:
    NoteExportSource m_note;
};

} // namespace cairn
