#include "notelink/NotePage.h"

#include "shell/ProgramState.h"

#include <QAction>
#include <QMenu>
#include <QScrollBar>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QToolBar>

namespace cairn {

NotePage::NotePage(frmMain &main) : PageKindOf(main)
{
    m_page = new QWidget;
    m_page->setObjectName(QStringLiteral("picText"));
    tbText = NewPageToolbar(m_page, QStringLiteral("tbText"),
                            {"Open", "Properties", "Find", "FindNext", "Save", "Export"});
    connect(tbText, &QToolBar::actionTriggered, this, &NotePage::tbText_ButtonClick);
    // The view lays out only the lines it shows, so a long note is shown at
    // once; it draws the character formats a rich-text import brings.
    m_view = new QPlainTextEdit(m_page);
    m_view->setObjectName(QStringLiteral("txtText"));
    m_blank.setDocumentLayout(new QPlainTextDocumentLayout(&m_blank));
    m_view->setDocument(&m_blank);
    StackPage(m_page, tbText, m_view);
}

long NotePage::kind() const { return KindNote; }

long &NotePage::counter() const { return programState().lngNoteCounter; }

NodeBody NotePage::newBody() const
{
    const auto &st = programState();
    NoteBody note;
    note.fontName = st.DefaultFontName;
    note.bold = st.DefaultFontBold;
    note.italic = st.DefaultFontItalic;
    note.size = st.DefaultFontSize;
    note.strikethrough = st.DefaultFontStrikethru;
    note.underline = st.DefaultFontUnderline;
    note.colour = st.DefaultFontColor & 0xffffff;
    return NodeBody(note);
}

std::unique_ptr<NoteContent> NotePage::make(const NodeBody &stored)
{
    std::unique_ptr<NoteContent> content = MakeNoteContent(stored.note());
    NoteContent *made = content.get();
    made->document.setDocumentLayout(new QPlainTextDocumentLayout(&made->document));
    connect(&made->document, &QTextDocument::contentsChanged, this, [this, made] {
        made->edited = true;
        m_main.markChanged();
    });
    return content;
}

void NotePage::show(TreeNode &node)
{
    programState().NoteFindPos = 0;
    PageKindOf::show(node);
}

void NotePage::attach(NoteContent *content, const QString &key)
{
    // Where the user was in the note shown so far is kept for its next showing.
    if (!m_shownKey.isEmpty() && m_view->document() != &m_blank) {
        const QTextCursor cursor = m_view->textCursor();
        m_viewStates.insert(m_shownKey,
                            {cursor.anchor(), cursor.position(), m_view->verticalScrollBar()->value()});
    }
    if (!content) {
        m_view->setDocument(&m_blank);
        return;
    }
    m_view->setDocument(&content->document);
    const quint32 colour = content->header.colour;
    const QColor text(int(colour & 0xff), int((colour >> 8) & 0xff), int((colour >> 16) & 0xff));
    if (m_view->palette().color(QPalette::Text) != text) {
        QPalette palette = m_view->palette();
        palette.setColor(QPalette::Text, text);
        m_view->setPalette(palette);
    }
    const ViewState state = m_viewStates.value(key);
    const int last = content->document.characterCount() - 1;
    QTextCursor cursor(&content->document);
    cursor.setPosition(std::min(state.anchor, last));
    cursor.setPosition(std::min(state.position, last), QTextCursor::KeepAnchor);
    m_view->setTextCursor(cursor);
    m_view->verticalScrollBar()->setValue(state.scroll);
}

void NotePage::destroy(const TreeNode &node)
{
    PageKindOf::destroy(node);
    m_viewStates.remove(node.Key());
}

void NotePage::releaseAll()
{
    PageKindOf::releaseAll();
    m_viewStates.clear();
}

void NotePage::setMenus(const TreeNode *node)
{
    const bool mine = node && node->kind() == KindNote;
    EnableAction(m_main.mnuToolsCase, mine);
    if (m_main.mnuInsert)
        m_main.mnuInsert->menuAction()->setEnabled(mine);
    enableFindNext(node, tbText);
}

long NotePage::findPosition(const TreeNode &) const { return programState().NoteFindPos; }

void NotePage::tbText_ButtonClick(QAction *button)
{
    if (sharedButton(button))
        return;
    // Open, Properties and Save come with the note commands.
}

} // namespace cairn
