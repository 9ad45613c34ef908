#pragma once
// The note boxes: one per node of any kind, by note-box index, each a plain
// text document of its own; one view under the page shows the selected
// node's.

#include "pages/PageArray.h"

#include <QObject>
#include <QTextDocument>

class QPlainTextEdit;
class QWidget;

namespace cairn {

class PageHost;
class TreeNode;

struct NoteBoxContent {
    QTextDocument document;
    bool edited = false; // changed since it was read or last saved
};

class NoteBoxes final : public QObject {
    Q_OBJECT

public:
    // The view is made in area; the boxes go with parent, or before it.
    NoteBoxes(PageHost &host, QWidget *area, QObject *parent = nullptr);

    QPlainTextEdit *view() const { return m_view; }
    // Note box k, while it is made.
    QTextDocument *txtNote(int index) const;
    // The running counter of note-box indexes; New and Open start it again.
    long &counter() { return lngSNoteCounter; }
    // The node's note box, made from what was stored when it has none.
    QTextDocument *load(TreeNode &node);
    void show(TreeNode &node);
    void destroy(const TreeNode &node);
    void releaseAll();
    int count() const { return m_txtNote.size(); }
    bool holdsIndex(int index) const { return m_txtNote.holds(index); }

    bool isEdited(const TreeNode &node) const;
    QString collect(const TreeNode &node) const;
    void saved(const TreeNode &node);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    NoteBoxContent *find(const TreeNode &node) const;

    PageHost &m_host;
    PageArray<NoteBoxContent> m_txtNote;
    long lngSNoteCounter = 0;
    QPlainTextEdit *m_view = nullptr;
    QTextDocument m_blank;
};

} // namespace cairn
