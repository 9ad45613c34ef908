#pragma once
// The note pages: one rich-text document per Note node by page index
// (txtText), shown one at a time in the note view, with the note toolbar.

#include "notelink/NoteContent.h"
#include "pages/PageKindOf.h"

#include <QHash>
#include <QTextDocument>

class QMenu;
class QPlainTextEdit;

namespace cairn {

class NotePage final : public PageKindOf<NoteContent> {
    Q_OBJECT

public:
    explicit NotePage(PageHost &host);

    long kind() const override;
    QWidget *page() const override { return m_page; }
    NodeBody newBody() const override;

    void show(TreeNode &node) override;
    // Where Find Next goes on from in the shown note (0: nowhere).
    long NoteFindPos = 0;
    void destroy(const TreeNode &node) override;
    void releaseAll() override;

    void setMenus(const TreeNode *node) override;
    long findPosition(const TreeNode &node) const override;
    long findMode() const override;
    // Tools > Find on a note searches from the note page, which has the focus.
    void beforeFind() override;
    PageFindData findData(const TreeNode &node) const override;
    void applyFind(const TreeNode &node, const FindOutcome &outcome) override;
    bool exportable() const override { return true; }
    // The HTML export dialog of the selected page.
    ExportSource exportSource() const override;

    // Note page k's contents, while made (the selected note's always are).
    // It is named after the page array the tag's index counts in; it gives
    // the contents, not a widget.
    NoteContent *txtText(int index) const { return element(index); }
    // The view that shows the selected note.
    QPlainTextEdit *view() const { return m_view; }

    QToolBar *tbText = nullptr;
    // Every button first puts the focus on the page, then runs its command.
    void tbText_ButtonClick(QAction *button);

    // The note's pop-up menu ("TextMenu"), never in the menu bar. Its items'
    // states are set on every mouse-button release over the page.
    QMenu *mnuText = nullptr;
    QAction *mnuTextCut = nullptr;
    QAction *mnuTextCopy = nullptr;
    QAction *mnuTextPast = nullptr;
    QAction *mnuTextDel = nullptr;
    QAction *mnuTextDash1 = nullptr;
    QAction *mnuTextSelAll = nullptr;
    // Sets the menu's item states; the right button pops it up at globalPos.
    void txtText_MouseUp(Qt::MouseButton button, const QPoint &globalPos);

    // The text menu's commands: cut, copy, paste and delete act on the
    // widget that has the focus, select all on the selected note.
    void mnuTextCut_Click();
    void mnuTextCopy_Click();
    void mnuTextPast_Click();
    void mnuTextDel_Click();
    void mnuTextSelAll_Click();

    // The "&Auto" menu's items, which act on the selected note only.
    QAction *mnuInsertDate = nullptr;
    QMenu *mnuInsertAuto = nullptr;
    QMenu *mnuInsertAutoAtt = nullptr;
    QMenu *mnuInsertAutoClose = nullptr;
    QList<QAction *> mnuAtt;
    QList<QAction *> mnuClose;
    void mnuAtt_Click(int index);
    void mnuClose_Click(int index);
    // "Insert Date & Time", modal; its choice replaces the selection.
    void mnuInsertDate_Click();

    // Tools > Change Case on the selected note's selection.
    void changeCase() override;
    // Writes converted text (as long as the selection) over the selected
    // note's selection, each character keeping its format; the caret
    // ends after it with nothing selected.
    void OverwriteSelection(const QString &text);

    // "Note Properties" on the note with this key.
    void showProperties(const QString &key) override;
    // Change Font of the properties dialog: the font dialog starts from the
    // note's first character; OK gives the whole note the chosen font and
    // colour. Cancel applies the starting ones again to a note of one
    // style and leaves a note of several untouched. Either way the
    // document counts as changed.
    void ChangeFont(const QString &key, QWidget *parent);

    // Import ("Open") and export ("Save") of the selected note.
    void importText();
    void exportText();

    // --- What the note commands and dialogs use, on the selected note ---
    // The selected node's note page, nullptr unless a Note is selected.
    NoteContent *selectedNote() const;
    // The whole text, every line break one LF.
    QString Text() const;
    // The selection, in positions of Text().
    int SelStart() const;
    int SelLength() const;
    QString SelText() const;
    // Selects length characters from start (positions of Text()) and
    // scrolls the selection into view.
    void SetSelection(int start, int length);
    // Replaces the selection with plain text in the format at the caret.
    void SetSelText(const QString &text);
    // The style of the selection's first character (of the caret when
    // nothing is selected).
    RichStyle SelStyle() const;

    // The node wizard's new note: the file read (rich text when it says
    // so) or the style chosen, else the default font.
    bool wizardBody(const WizardNode &choices, NodeBody *body) override;
    void wizardCreated(const QString &key, const WizardNode &choices) override;

    // Reads a file into a note: rich text when the file says so by its
    // content. On failure *error is the message and the note is untouched.
    static bool LoadByContent(NoteContent &note, const QString &path, QString *error);

protected:
    std::unique_ptr<NoteContent> make(const NodeBody &stored) override;
    NodeBody bodyOf(const NoteContent &content) const override { return NodeBody(NoteBodyOf(content)); }
    void attach(NoteContent *content, const QString &key) override;
    // A note with formatting of its own stays made while the document is
    // open, as its stored form keeps one font and colour only.
    bool keep(const NoteContent &content) const override { return content.isEdited() || content.formatted; }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createCommands();
    // Replaces the selected note's selection with one of the auto texts.
    void insertText(const QString &text);

    // Where the user was in a note, kept for this run.
    struct ViewState {
        int anchor = 0;
        int position = 0;
        int scroll = 0;
    };

    QHash<QString, ViewState> m_viewStates;
    // Text() of the note shown, kept for Find Next until the note changes
    // or another is shown.
    mutable QString m_findText;
    mutable bool m_findTextKept = false;
    void showColour(const NoteContent &content);
    // A fresh layout for a document the view no longer shows.
    static void dropLayout(QTextDocument &document);
    // The view lets go of content's document (nullptr: of any note).
    void release(const NoteContent *content);

    QWidget *m_page = nullptr;
    bool m_attaching = false;
    QPlainTextEdit *m_view = nullptr;
    // The view's viewport, kept so that events it gets while the view is
    // taken apart are told apart without asking the view.
    QObject *m_surface = nullptr;
    QTextDocument m_blank;
    // The file the wizard read, until its note is made.
    std::unique_ptr<NoteContent> m_wizardFile;
};

} // namespace cairn
