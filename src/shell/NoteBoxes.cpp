/*
 * Keeps one plain-text QTextDocument for each node's note box and lets a single QPlainTextEdit
 * switch between them. Each document is made on first load from the collection's stored text and
 * held in m_txtNote under the node's key and its note-box index. show loads and attaches a node's
 * document. destroy and releaseAll first move the view back to the empty, disabled m_blank
 * document, then drop the documents. A loaded document's contentsChanged sets its edited flag and
 * calls markChanged on the host, and saved clears that flag. collect returns the live text, or the
 * stored text for a box that was never loaded.
 */
#include "shell/NoteBoxes.h"

#include "pages/PageHost.h"
#include "tree/NodeCollection.h"
#include "tree/NodeModel.h"
#include "tree/PlainText.h"

#include <QEvent>
#include <QLayout>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTimer>

namespace cairn {

namespace {

// The layout is parented to the document, so it lives as long as the document does. QPlainTextEdit
// only accepts a document that has a QPlainTextDocumentLayout.
void givePlainLayout(QTextDocument &document)
{
    document.setDocumentLayout(new QPlainTextDocumentLayout(&document));
}

// The index stored with the key in m_txtNote is read from the node's tag.
int noteBoxIndex(const TreeNode &node) { return TagValue(TagNoteBox, node.Tag()); }

} // namespace

NoteBoxes::NoteBoxes(PageHost &host, QWidget *area, QObject *parent) : QObject(parent), m_host(host)
{
    setObjectName(QStringLiteral("NoteBoxes"));
    givePlainLayout(m_blank);
    m_view = new QPlainTextEdit(area);
    m_view->setObjectName(QStringLiteral("txtNote"));
    // Until a node is shown, the view sits disabled on the empty m_blank document, so it is never
    // without a valid document.
    m_view->setDocument(&m_blank);
    m_view->setEnabled(false);
    m_view->installEventFilter(this);
}

bool NoteBoxes::eventFilter(QObject *watched, QEvent *event)
{
    // A note box that gets the focus has its whole text selected, after the
    // click that gave the focus has placed the caret.
    if (watched == m_view && event->type() == QEvent::FocusIn) {
        QTimer::singleShot(0, m_view, [view = m_view] {
            view->moveCursor(QTextCursor::Start);
            view->moveCursor(QTextCursor::End, QTextCursor::KeepAnchor);
        });
    }
    // The base filter returns false, so the focus event still reaches the editor.
    return QObject::eventFilter(watched, event);
}

// Returns null when no box is held at that index.
QTextDocument *NoteBoxes::txtNote(int index) const
{
    NoteBoxContent *content = m_txtNote.at(index);
    return content ? &content->document : nullptr;
}

NoteBoxContent *NoteBoxes::find(const TreeNode &node) const { return m_txtNote.find(node.Key()); }

QTextDocument *NoteBoxes::load(TreeNode &node)
{
    // A box that is already loaded is returned as it is, so its unsaved edits survive.
    if (NoteBoxContent *content = find(node))
        return &content->document;
    auto made = std::make_unique<NoteBoxContent>();
    // The layout comes with the text in place: given before, it would lay
    // the text out as it is put in and again as the undo history is cleared.
    made->document.setPlainText(m_host.Nodes().storedNoteBox(node));
    made->document.clearUndoRedoStacks();
    givePlainLayout(made->document);
    NoteBoxContent &content = m_txtNote.insert(node.Key(), noteBoxIndex(node), std::move(made));
    // The text was set before this connection, so loading never marks the box edited. The lambda
    // holds a reference to the content, and the connection goes away when the document, its
    // sender, is destroyed.
    connect(&content.document, &QTextDocument::contentsChanged, this, [this, &content] {
        content.edited = true;
        m_host.markChanged();
    });
    return &content.document;
}

void NoteBoxes::show(TreeNode &node)
{
    QTextDocument *document = load(node);
    if (m_view->document() != document)
        m_view->setDocument(document);
    m_view->setEnabled(true);
    m_txtNote.use(node.Key(), [](const NoteBoxContent &c) { return c.edited; });
}

void NoteBoxes::destroy(const TreeNode &node)
{
    NoteBoxContent *content = find(node);
    if (!content)
        return;
    // The view must leave this document before the box is removed, or it would be left showing a
    // destroyed document.
    if (m_view->document() == &content->document) {
        m_view->setDocument(&m_blank);
        m_view->setEnabled(false);
    }
    m_txtNote.remove(node.Key());
}

void NoteBoxes::releaseAll()
{
    m_view->setDocument(&m_blank);
    m_view->setEnabled(false);
    m_txtNote.clear();
}

bool NoteBoxes::isEdited(const TreeNode &node) const
{
    const NoteBoxContent *content = find(node);
    return content && content->edited;
}

QString NoteBoxes::collect(const TreeNode &node) const
{
    const NoteBoxContent *content = find(node);
    // A box that was never loaded has not been edited, so the stored text is still its current
    // text.
    return content ? PlainTextOf(&content->document) : m_host.Nodes().storedNoteBox(node);
}

void NoteBoxes::saved(const TreeNode &node)
{
    if (NoteBoxContent *content = find(node))
        content->edited = false;
}

} // namespace cairn
