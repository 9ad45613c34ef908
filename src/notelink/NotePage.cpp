#include "notelink/NotePage.h"

#include "pages/ProgramState.h"
#include "platform/BusyPointer.h"
#include "platform/Files.h"
#include "platform/Memory.h"
#include "platform/Platform.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QToolBar>

#include <algorithm>

namespace cairn {

namespace {

const QString ImportFilter = QStringLiteral("Rich Text Format (*.rtf)|*.rtf|Text Documents (*.txt)|*.txt");
const QString ExportFilter = ImportFilter + QStringLiteral("|All Documents (*.*)|*.*");
const QString NotRtfText = QStringLiteral("The file is damaged or is not a Rich Text Format file.");

// The note view: paste and drop bring plain text only, in the format at the
// caret, and never an object character.
class NoteView final : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void insertFromMimeData(const QMimeData *source) override
    {
        if (!source || !source->hasText())
            return;
        QString text = source->text();
        text.remove(QChar::ObjectReplacementCharacter);
        text.remove(QChar(0));
        textCursor().insertText(text);
        ensureCursorVisible();
    }
};

// The file name's last three characters choose the format.
bool IsRtfName(const QString &path) { return path.right(3).toLower() == u"rtf"; }

bool SameFile(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QFileInfo x(a), y(b);
    if (x.exists() && y.exists())
        return x.canonicalFilePath() == y.canonicalFilePath();
    return x.absoluteFilePath() == y.absoluteFilePath();
}

// The form of a file's bytes: rich text when rich, else plain text in the
// note's own style. False when rich text was asked for and is not there.
bool FormOfFile(const QByteArray &bytes, bool rich, const NoteContent &note, RichText *form)
{
    if (rich)
        return ReadRtf(bytes, form);
    form->text.clear();
    form->runs.clear();
    form->append(DecodePlainText(bytes), NoteStyle(note));
    return true;
}

// The view asks where the caret is while it takes a document, before it
// gives the document its own width; a first paragraph laid out only then
// makes the view lay out the note's last screen at no width at all and
// throw it away at once. Laid out beforehand, it makes the view ask nothing.
void LayOutFirstBlock(QTextDocument &document)
{
    document.documentLayout()->blockBoundingRect(document.firstBlock());
}

// A paragraph's layout drops its shaped glyphs once its lines are broken,
// and drawing them shapes the text again. A note of up to this many
// characters keeps them while it is shown (some 30 bytes a character of the
// paragraphs laid out, dropped with the layout when the note is left); a
// longer one is shaped again at each drawing rather than held in memory.
constexpr int KeptShapesLimit = 1 << 20;

void KeepShapes(QTextDocument &document)
{
    if (document.characterCount() > KeptShapesLimit)
        return;
    for (QTextBlock block = document.firstBlock(); block.isValid(); block = block.next())
        block.layout()->setCacheEnabled(true);
}

} // namespace

NotePage::NotePage(PageHost &host) : PageKindOf(host)
{
    m_page = new QWidget;
    m_page->setObjectName(QStringLiteral("picText"));
    tbText = NewPageToolbar(m_page, QStringLiteral("tbText"), NoteToolbarKeys);
    connect(tbText, &QToolBar::actionTriggered, this, &NotePage::tbText_ButtonClick);
    // The view lays out only the lines it shows, so a long note is shown at
    // once; it draws the character formats a rich-text import brings.
    m_view = new NoteView(m_page);
    m_view->setObjectName(QStringLiteral("txtText"));
    // The text menu comes on the button's release, never as a context menu.
    m_view->setContextMenuPolicy(Qt::PreventContextMenu);
    m_surface = m_view->viewport();
    m_surface->installEventFilter(this);

    mnuText = new QMenu(QStringLiteral("TextMenu"), m_host.DialogParent());
    mnuText->setObjectName(QStringLiteral("mnuText"));
    auto item = [this](const char *name, const char *caption) {
        QAction *action = mnuText->addAction(QString::fromUtf8(caption));
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    mnuTextCut = item("mnuTextCut", "Cu&t");
    mnuTextCopy = item("mnuTextCopy", "&Copy");
    mnuTextPast = item("mnuTextPast", "&Paste");
    mnuTextDel = item("mnuTextDel", "&Delete");
    mnuTextDash1 = mnuText->addSeparator();
    mnuTextDash1->setObjectName(QStringLiteral("mnuTextDash1"));
    mnuTextSelAll = item("mnuTextSelAll", "Select &All");
    createCommands();
    m_blank.setDocumentLayout(new QPlainTextDocumentLayout(&m_blank));
    m_view->setDocument(&m_blank);
    StackPage(m_page, tbText, m_view);
    // A moved selection refreshes the menus; showing a note is no move.
    auto selectionMoved = [this] {
        if (!m_attaching)
            m_host.SetMenus();
    };
    connect(m_view, &QPlainTextEdit::cursorPositionChanged, this, selectionMoved);
    connect(m_view, &QPlainTextEdit::selectionChanged, this, selectionMoved);
}

long NotePage::kind() const { return KindNote; }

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
        m_findTextKept = false;
        m_host.markChanged();
    });
    return content;
}

void NotePage::show(TreeNode &node)
{
    NoteFindPos = 0;
    PageKindOf::show(node);
}

void NotePage::attach(NoteContent *content, const QString &key)
{
    const QScopedValueRollback<bool> attaching(m_attaching, true);
    m_findTextKept = false;
    m_findText.clear();
    // Where the user was in the note shown so far is kept for its next showing.
    if (!m_shownKey.isEmpty() && m_view->document() != &m_blank) {
        const QTextCursor cursor = m_view->textCursor();
        m_viewStates.insert(m_shownKey,
                            {cursor.anchor(), cursor.position(), m_view->verticalScrollBar()->value()});
    }
    // The view laid out every line of the note it leaves, a few hundred
    // bytes each; a fresh layout drops them once the view has let go of
    // it, and the view lays the note out again when it shows it. Leaving
    // for another kind's page keeps the note in the hidden view until the
    // next note takes its place, unless it is a long one: through the blank
    // document the scroll bar would go and come back, and the next note
    // would be laid out at one width and again at the other.
    QTextDocument *left = m_view->document();
    if (content) {
        KeepShapes(content->document);
        LayOutFirstBlock(content->document);
        m_view->setDocument(&content->document);
    }
    else if (left->blockCount() >= 10000)
        m_view->setDocument(&m_blank);
    if (left != &m_blank && left != m_view->document())
        dropLayout(*left);
    if (!content)
        return;
    showColour(*content);
    const ViewState state = m_viewStates.value(key);
    const int last = content->document.characterCount() - 1;
    QTextCursor cursor(&content->document);
    cursor.setPosition(std::min(state.anchor, last));
    cursor.setPosition(std::min(state.position, last), QTextCursor::KeepAnchor);
    m_view->setTextCursor(cursor);
    m_view->verticalScrollBar()->setValue(state.scroll);
}

void NotePage::showColour(const NoteContent &content)
{
    const quint32 colour = content.header.colour;
    const QColor text(int(colour & 0xff), int((colour >> 8) & 0xff), int((colour >> 16) & 0xff));
    if (m_view->palette().color(QPalette::Text) != text) {
        QPalette palette = m_view->palette();
        palette.setColor(QPalette::Text, text);
        m_view->setPalette(palette);
    }
}

void NotePage::dropLayout(QTextDocument &document)
{
    document.setDocumentLayout(new QPlainTextDocumentLayout(&document));
    if (document.blockCount() >= 10000) // megabytes that the heap would keep
        ReturnFreedMemory();
}

void NotePage::release(const NoteContent *content)
{
    // A note left in the hidden view lets go of it before it is freed.
    QTextDocument *kept = m_view->document();
    if (kept != &m_blank && (!content || kept == &content->document)) {
        m_view->setDocument(&m_blank);
        dropLayout(*kept);
    }
}

void NotePage::destroy(const TreeNode &node)
{
    if (const NoteContent *content = find(node))
        release(content);
    PageKindOf::destroy(node);
    m_viewStates.remove(node.Key());
}

void NotePage::releaseAll()
{
    release(nullptr);
    PageKindOf::releaseAll();
    m_viewStates.clear();
}

void NotePage::setMenus(const TreeNode *node)
{
    const bool mine = node && node->kind() == KindNote;
    EnableAction(m_host.ToolsCaseCommand(), mine);
    if (QMenu *menu = m_host.AutoMenu())
        menu->menuAction()->setEnabled(mine);
    // Disabled items, as their shortcut (Ctrl+D) would work in a disabled menu.
    EnableAction(mnuInsertDate, mine);
    for (QAction *item : mnuAtt + mnuClose)
        EnableAction(item, mine);
    enableFindNext(node, tbText);
}

long NotePage::findPosition(const TreeNode &) const { return NoteFindPos; }

long NotePage::findMode() const { return FindNote; }

void NotePage::beforeFind() { m_view->setFocus(); }

PageFindData NotePage::findData(const TreeNode &) const
{
    PageFindData data;
    data.form = PageFindData::Text;
    if (!m_findTextKept) {
        m_findText = Text();
        m_findTextKept = selectedNote() != nullptr;
    }
    data.text = m_findText;
    return data;
}

void NotePage::applyFind(const TreeNode &, const FindOutcome &outcome)
{
    NoteFindPos = outcome.position;
    if (outcome.found)
        SetSelection(int(outcome.found - 1), int(outcome.text.size()));
}

void NotePage::tbText_ButtonClick(QAction *button)
{
    if (!selectedNote())
        return;
    m_view->setFocus();
    const QString key = button->data().toString();
    if (key == u"Open")
        importText();
    else if (key == u"Properties")
        showProperties(m_host.SelectedKey());
    else if (key == u"Save")
        exportText();
    else
        sharedButton(button); // Find, FindNext and Export

}

bool NotePage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease && watched == m_surface) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // After the view has handled the release, so the selection is final.
        const Qt::MouseButton button = mouse->button();
        const QPoint at = mouse->globalPosition().toPoint();
        QMetaObject::invokeMethod(this, [this, button, at] { txtText_MouseUp(button, at); }, Qt::QueuedConnection);
    }
    return PageKindOf::eventFilter(watched, event);
}

void NotePage::txtText_MouseUp(Qt::MouseButton button, const QPoint &globalPos)
{
    // Only the selected note's own page has states to show.
    if (!selectedNote())
        return;
    const int selected = SelLength();
    mnuTextCut->setEnabled(selected > 0);
    mnuTextCopy->setEnabled(selected > 0);
    mnuTextDel->setEnabled(selected > 0);
    const QClipboard *clipboard = QApplication::clipboard();
    mnuTextPast->setEnabled(clipboard && !clipboard->text().isEmpty());
    mnuTextSelAll->setEnabled(selected != m_view->document()->characterCount() - 1);
    if (button == Qt::RightButton)
        mnuText->popup(globalPos);
}

NoteContent *NotePage::selectedNote() const
{
    // Page indexes are counted per kind: another kind's index names an
    // unrelated note, so only a selected Note has a page here.
    const TreeNode *node = m_host.Nodes().find(m_host.SelectedKey());
    if (!node || node->kind() != KindNote)
        return nullptr;
    QString tag;
    NoteContent *content = txtText(m_host.GetTagValue(TagPage, tag));
    // A damaged file may give two notes one index; each keeps its own page.
    if (content != find(*node))
        content = find(*node);
    // The view shows the selected note whenever there is one.
    return content && m_view->document() == &content->document ? content : nullptr;
}

QString NotePage::Text() const
{
    const NoteContent *note = selectedNote();
    return note ? PlainTextOf(&note->document) : QString();
}

int NotePage::SelStart() const { return selectedNote() ? m_view->textCursor().selectionStart() : 0; }

int NotePage::SelLength() const
{
    if (!selectedNote())
        return 0;
    const QTextCursor cursor = m_view->textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

QString NotePage::SelText() const
{
    if (!selectedNote())
        return QString();
    QString text = m_view->textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}

void NotePage::SetSelection(int start, int length)
{
    const NoteContent *note = selectedNote();
    if (!note)
        return;
    const int last = note->document.characterCount() - 1;
    QTextCursor cursor(m_view->document());
    cursor.setPosition(std::clamp(start, 0, last));
    cursor.setPosition(std::clamp(start + length, 0, last), QTextCursor::KeepAnchor);
    m_view->setTextCursor(cursor);
    m_view->ensureCursorVisible();
}

void NotePage::SetSelText(const QString &text)
{
    if (!selectedNote())
        return;
    QString plain = text;
    plain.remove(QChar::ObjectReplacementCharacter);
    plain.remove(QChar(0));
    QTextCursor cursor = m_view->textCursor();
    cursor.insertText(plain);
    m_view->setTextCursor(cursor);
}

RichStyle NotePage::SelStyle() const
{
    const NoteContent *note = selectedNote();
    if (!note)
        return {};
    QTextCursor cursor = m_view->textCursor();
    if (cursor.hasSelection()) {
        // A cursor's format is that of the character before it.
        const int first = cursor.selectionStart();
        cursor.setPosition(first + 1);
    }
    return StyleOfFormat(cursor.charFormat(), *note);
}

ExportSource NotePage::exportSource() const
{
    if (!selectedNote())
        return {};
    const RichStyle style = SelStyle();
    return NoteExportSource{Text(), style.family, style.size, style.bold, style.italic, style.underline, style.colour};
}

bool NotePage::LoadByContent(NoteContent &note, const QString &path, QString *error)
{
    QByteArray bytes;
    if (!ReadRegularFile(path, &bytes)) {
        *error = QStringLiteral("Cannot open ") + path;
        return false;
    }
    RichText form;
    FormOfFile(bytes, LooksLikeRtf(bytes), note, &form);
    SetRichText(note, form);
    return true;
}

bool NotePage::wizardBody(const WizardNode &choices, NodeBody *body)
{
    m_wizardFile.reset();
    if (choices.filePath.isEmpty()) {
        *body = choices.styleChosen ? NodeBody(choices.style) : newBody();
        return true;
    }
    // Read before the node is made, so a file that went away since the
    // wizard's check creates nothing.
    std::unique_ptr<NoteContent> file = MakeNoteContent(newBody().note());
    QString error;
    if (!LoadByContent(*file, choices.filePath, &error))
        return false;
    *body = NodeBody(NoteBodyOf(*file));
    m_wizardFile = std::move(file);
    return true;
}

void NotePage::wizardCreated(const QString &key, const WizardNode &)
{
    const std::unique_ptr<NoteContent> file = std::move(m_wizardFile);
    // The stored body holds the text in one font; the page takes the
    // file's own formatting.
    if (NoteContent *note = file && file->formatted ? contentOf(key) : nullptr)
        SetRichText(*note, RichTextOf(*file));
}

void NotePage::importText()
{
    const QString key = m_host.SelectedKey();
    if (!selectedNote())
        return;
    if (!Text().isEmpty()) {
        const QString name = m_host.Nodes().find(key)->Text();
        const QString question = QStringLiteral("You are about to import a document to '") + name
            + QStringLiteral("'. The current text will be lost.\nAre you sure you want to do this?");
        if (MsgBox(m_host.DialogParent(), question, MsgButtons::YesNoDefaultNo, MsgIcon::Question) != MsgAnswer::Yes)
            return;
    }
    const QString path = platform().files->openFile(m_host.DialogParent(), QStringLiteral("Open a text file"), ImportFilter, QString());
    // The dialogs may have let the selection move: the note asked about is the one filled.
    NoteContent *note = selectedNote();
    if (path.isEmpty() || !note || m_host.SelectedKey() != key)
        return;
    const BusyPointer busy(m_host.DialogParent());
    QByteArray bytes;
    if (!ReadRegularFile(path, &bytes)) {
        MsgBox(m_host.DialogParent(), QStringLiteral("Cannot open ") + path, MsgButtons::Ok, MsgIcon::Critical,
               QStringLiteral("Error in opening"));
        return;
    }
    RichText form;
    const bool read = FormOfFile(bytes, IsRtfName(path), *note, &form);
    bytes = QByteArray(); // the file's bytes are not needed while the note is built
    if (!read) {
        MsgBox(m_host.DialogParent(), NotRtfText, MsgButtons::Ok, MsgIcon::Critical, QStringLiteral("Error reading"));
        return;
    }
    SetRichText(*note, form);
    // The note holds the text: what the file's form took goes back.
    form = RichText();
    ReturnFreedMemory();
    m_view->moveCursor(QTextCursor::Start);
}

void NotePage::exportText()
{
    if (!selectedNote())
        return;
    const QString path =
        platform().files->saveFile(m_host.DialogParent(), QStringLiteral("Save current text in a file"), ExportFilter, QString(), true);
    const NoteContent *note = selectedNote();
    if (path.isEmpty() || !note)
        return;
    if (SameFile(path, programState().DocumentPath)) {
        MsgBox(m_host.DialogParent(), QStringLiteral("Cannot save over the open document ") + path, MsgButtons::Ok,
               MsgIcon::Critical, QStringLiteral("Error in saving"));
        return;
    }
    const QByteArray bytes = IsRtfName(path) ? WriteRtf(RichTextOf(*note)) : EncodePlainText(PlainTextOf(&note->document));
    QString reason;
    if (!SaveFileWhole(path, [&bytes](QIODevice &device) { return WriteAll(device, bytes.constData(), bytes.size()); },
                       &reason)) {
        MsgBox(m_host.DialogParent(), QStringLiteral("Cannot save ") + path + u'\n' + reason, MsgButtons::Ok, MsgIcon::Critical,
               QStringLiteral("Error in saving"));
    }
}

} // namespace cairn
