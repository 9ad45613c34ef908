/*
 * Builds the note's export dialog: an underline check box and text and background colour buttons
 * added to the shared HTML export dialog. choice() adds these to the common fields. OK asks for a
 * path and, unless that is cancelled, hides the dialog, writes the page from the choice and the
 * note, and accepts.
 */
#include "tools/frmHTMLNote.h"

#include "pages/ColourButton.h"
#include "pages/FontList.h"
#include "pages/ProgramState.h"
#include "tools/HtmlWriter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace cairn {

frmHTMLNote::frmHTMLNote(PageHost &host, NoteExportSource note)
    : HtmlExportDialog(host, QStringLiteral("frmHTMLNote"), 400, QStringLiteral("Use &same font style in selected Note."),
                       QStringLiteral("Font &name:")),
      m_note(std::move(note))
{
    chkUnderline = addCheck(QStringLiteral("chkUnderline"), QStringLiteral("&Underline"));
    cmdForeColor = addColour(QStringLiteral("cmdForeColor"), lblForeColor, QStringLiteral("Text color"), 0x000000);
    cmdBackColor = addColour(QStringLiteral("cmdBackColor"), lblBackColor, QStringLiteral("Background color"), 0xFFFFFF);
    finish({lblFontName, lblSize, cboFonts, cboSize, chkBold, chkItalic, chkUnderline, cmdForeColor, cmdBackColor,
            lblForeColor, lblBackColor});

    if (FontNamesKnown(programState().FontNames))
        fillFonts();
    // Unlike in the album and hyperlink dialogs, ten points is chosen even when the font names are
    // not yet known.
    cboSize->setCurrentIndex(TenPointSize);

    connect(cmdOK, &QPushButton::clicked, this, &frmHTMLNote::cmdOK_Click);
}

NoteExportChoice frmHTMLNote::choice(const QString &path) const
{
    NoteExportChoice c;
    // Assigning through the ExportChoice base fills the shared fields before the note's own are
    // added.
    static_cast<ExportChoice &>(c) = commonChoice(path);
    c.underline = chkUnderline->isChecked();
    c.fore = cmdForeColor->colour();
    c.back = cmdBackColor->colour();
    return c;
}

void frmHTMLNote::cmdOK_Click()
{
    const QString path = askPagePath();
    // A cancelled file dialog returns here, leaving this dialog open.
    if (path.isEmpty())
        return;
    hide();
    // The page is built from both the choices and the note's own text and style.
    htmlSave(m_host, NoteExportOptions(choice(path), m_note));
    accept();
}

} // namespace cairn
