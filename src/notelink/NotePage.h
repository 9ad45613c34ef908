#pragma once
// The note pages: one rich-text document per Note node by page index
// (txtText), shown one at a time in the note view, with the note toolbar.

#include "notelink/NoteContent.h"
#include "tree/PageKindOf.h"

#include <QHash>
#include <QTextDocument>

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
    void tbText_ButtonClick(QAction *button);

protected:
    std::unique_ptr<NoteContent> make(const NodeBody &stored) override;
    NodeBody bodyOf(const NoteContent &content) const override { return NodeBody(NoteBodyOf(content)); }
    void attach(NoteContent *content, const QString &key) override;

private:
    // Where the user was in a note, kept for this run.
    struct ViewState {
        int anchor = 0;
        int position = 0;
        int scroll = 0;
    };

    QHash<QString, ViewState> m_viewStates;
    QWidget *m_page = nullptr;
    QPlainTextEdit *m_view = nullptr;
    QTextDocument m_blank;
};

} // namespace cairn
