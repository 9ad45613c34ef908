#pragma once
// The note pages: one rich-text document per Note node by page index
// (txtText), shown one at a time in the note view, with the note toolbar.

#include "notelink/NoteContent.h"
#include "tree/PageKindOf.h"

#include <QHash>
#include <QTextDocument>

class QMenu;
class QPlainTextEdit;

namespace cairn {

class NotePage final : public PageKindOf<NoteContent> {
    Q_OBJECT

public:
    explicit NotePage(frmMain &main);

    long kind() const override;
    QWidget *page() const override { return m_page; }
    NodeBody newBody() const override;
    long &counter() const override;

    void show(TreeNode &node) override;
    void destroy(const TreeNode &node) override;
    void releaseAll() override;

    void setMenus(const TreeNode *node) override;
    long findPosition(const TreeNode &node) const override;
    bool exportable() const override { return true; }

    // Note page k, while its contents are made (the selected note's always are).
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
    // Replaces the selection with plain text in the format at the caret.
    void SetSelText(const QString &text);
    // The style of the selection's first character (of the caret when
    // nothing is selected).
    RichStyle SelStyle() const;
    // Gives the whole note one font and colour.
    void Restyle(const RichStyle &style);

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
    // Where the user was in a note, kept for this run.
    struct ViewState {
        int anchor = 0;
        int position = 0;
        int scroll = 0;
    };

    QHash<QString, ViewState> m_viewStates;
    void showColour(const NoteContent &content);

    QWidget *m_page = nullptr;
    bool m_attaching = false;
    QPlainTextEdit *m_view = nullptr;
    // The view's viewport, kept so that events it gets while the view is
    // taken apart are told apart without asking the view.
    QObject *m_surface = nullptr;
    QTextDocument m_blank;
};

} // namespace cairn
