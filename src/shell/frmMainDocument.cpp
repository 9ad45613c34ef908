// The document commands of the main window: New, Open, Save, Save As,
// auto-save, and the reader that rebuilds the tree from a document file.
#include "shell/frmMain.h"

#include "pages/PageKind.h"
#include "pages/ProgramState.h"
#include "pages/frmProcess.h"
#include "platform/Platform.h"
#include "shell/NodeTree.h"
#include "shell/NoteBoxes.h"
#include "shell/PageKinds.h"
#include "tree/MinTimer.h"
#include "tree/NodeModel.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTextEdit>
#include <QTreeWidget>

#include <memory>
#include <new>

namespace cairn {

namespace {

const QString DocumentFilter =
    QStringLiteral("Cairnholder Files (*.cnh)|*.cnh|All Files (*.*)|*.*");
const QString UntitledTitle = QStringLiteral("Untitled");
const QString LowMemoryInfo =
    QStringLiteral("Not enough memory: every album was opened as a list.");

constexpr int YieldEvery = 256;       // nodes between looks at the event queue
constexpr qint64 ProgressEveryMs = 50; // the progress text changes at most this often

} // namespace

// ---------------------------------------------------------------------------
// Reading

bool frmMain::buildNodes(Document &document, frmProcess *process, bool albumsAsLists, bool *lowMemory)
{
    auto &st = programState();
    const DocCounters counters = document.counters();
    for (PageKind *kind : m_pages->all())
        kind->counter() = counters.of(kind->kind());
    m_noteBoxes->counter() = counters.lngSNoteCounter;

    const int count = int(document.nodes.size());
    const QString title = st.DocumentTitle;
    if (process)
        process->pbProcess->setRange(0, count);
    QElapsedTimer clock;
    clock.start();
    qint64 shownAt = -ProgressEveryMs;

    auto giveUp = [&] {
        document.nodes = m_nodes.takeStore();
        for (PageKind *kind : m_pages->all())
            kind->releaseAll();
        return false;
    };

    m_nodes.adoptStore(std::move(document.nodes), std::move(document.keys));
    for (int i = 0; i < count; ++i) {
        if (process && i % YieldEvery == 0) {
            if (clock.elapsed() - shownAt >= ProgressEveryMs) {
                process->txtInfo->setText(QStringLiteral("Reading ") + title + QStringLiteral("...\nNode ") +
                                          QString::number(i + 1) + QStringLiteral(" of ") + QString::number(count));
                process->pbProcess->setValue(i);
                shownAt = clock.elapsed();
            }
            QCoreApplication::processEvents();
            if (st.ProcessCancel)
                return giveUp();
        }
        DocNode &source = m_nodes.storeAt(i);
        if (PageKind *kind = m_pages->of(source.kind()); kind && !kind->reading(source, albumsAsLists)) {
            *lowMemory = true;
            return giveUp();
        }
        if (!m_nodes.addStored(i))
            return giveUp(); // the reader has checked keys and parents; never expected
    }
    // Only the root and its children get items now; the rest when shown.
    m_tree->ShowRoot();
    return m_nodes.root() != nullptr;
}

void frmMain::setCaption()
{
    const QString title = programState().DocumentTitle.isEmpty() ? UntitledTitle : programState().DocumentTitle;
    setWindowTitle(title + QStringLiteral(" - ") + ProductName);
}

// The end of New and Open: caption, the root expanded and selected, the
// document marked saved and the root's page shown.
void frmMain::showDocument(const QString &info)
{
    auto &st = programState();
    setCaption();
    if (const TreeNode *root = m_nodes.root())
        m_tree->SelectNodeQuietly(root->Key());
    st.Saved = true;
    m_itemChosen = false;
    SetPanelText(QStringLiteral("Info"), info);
    nodeSelected();
}

void frmMain::newStore()
{
    auto &st = programState();
    UnloadControls();
    st.DocumentPath.clear();
    st.DocumentTitle = UntitledTitle;
    Document document = Document::newStore();
    bool lowMemory = false;
    buildNodes(document, nullptr, false, &lowMemory);
    showDocument(ProductName);
}

bool frmMain::OpenDocument(const QString &path)
{
    auto &st = programState();
    const QFileInfo info(path);
    const QString title = info.fileName();
    Document document;
    DocumentError error, warning;
    bool albumsAsLists = false;

    for (;;) {
        st.ProcessCancel = false;
        auto process = std::make_unique<frmProcess>(*this);
        process->txtInfo->setText(QStringLiteral("Reading ") + title + QStringLiteral("..."));
        process->show();
        QCoreApplication::processEvents();
        // From here the old document is taken apart: nothing may write it
        // any more (the auto-save, or a save asked for when the window is
        // closed while reading, would write a half-built store over it).
        st.Saved = true;
        st.DocumentPath.clear();
        UnloadControls();
        // Read once: a read that stopped gives its nodes back to the document.
        if (!albumsAsLists && !ReadDocumentFile(path, &document, &error, &warning)) {
            process.reset();
            MsgBox(this, error.text, MsgButtons::Ok, MsgIcon::Critical, error.title);
            newStore();
            return false;
        }
        const QString oldTitle = st.DocumentTitle;
        st.DocumentTitle = title;
        bool lowMemory = false;
        if (buildNodes(document, process.get(), albumsAsLists, &lowMemory))
            break;
        st.DocumentTitle = oldTitle;
        process.reset();
        if (lowMemory && !albumsAsLists) {
            albumsAsLists = true; // build again with every album as a list
            continue;
        }
        newStore();
        return false;
    }
    st.DocumentPath = info.absoluteFilePath();
    st.DocumentTitle = title;
    showDocument(albumsAsLists ? LowMemoryInfo : ProductName);
    if (!warning.text.isEmpty())
        MsgBox(this, warning.text, MsgButtons::Ok, MsgIcon::Warning, warning.title);
    return true;
}

// ---------------------------------------------------------------------------
// Commands

frmMain::SaveAnswer frmMain::askSaveChanges()
{
    auto &st = programState();
    if (st.Saved)
        return SaveAnswer::GoOn;
    const QString title = st.DocumentTitle.isEmpty() ? UntitledTitle : st.DocumentTitle;
    switch (MsgBox(this, QStringLiteral("Do you want to save the changes to ") + title + u'?',
                   MsgButtons::YesNoCancel, MsgIcon::Question)) {
    case MsgAnswer::Yes:
        mnuFileSave_Click();
        return st.Saved ? SaveAnswer::GoOn : SaveAnswer::NotSaved;
    case MsgAnswer::No: return SaveAnswer::GoOn;
    default: return SaveAnswer::Cancelled;
    }
}

void frmMain::mnuFileNew_Click()
{
    if (askSaveChanges() != SaveAnswer::GoOn)
        return;
    newStore();
}

void frmMain::mnuFileOpen_Click()
{
    if (askSaveChanges() != SaveAnswer::GoOn)
        return;
    // The dialog starts with no name, in the folder last used.
    const QString path = platform().files->openFile(this, QStringLiteral("Open"), DocumentFilter, QString());
    if (path.isEmpty())
        return;
    OpenDocument(path);
}

void frmMain::mnuFileSave_Click()
{
    const QString path = programState().DocumentPath;
    if (path.isEmpty()) {
        mnuFileSaveAs_Click();
        return;
    }
    SaveDocumentTo(path);
}

void frmMain::mnuFileSaveAs_Click()
{
    auto &st = programState();
    QString path = platform().files->saveFile(this, QStringLiteral("Save As"), DocumentFilter, QString(), true);
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty()) {
        path += QStringLiteral(".cnh");
        // The dialog asked about the name as typed; ask about the one written.
        if (QFileInfo::exists(path) &&
            MsgBox(this, QDir::toNativeSeparators(path) + QStringLiteral(" already exists.\nDo you want to replace it?"),
                   MsgButtons::YesNo, MsgIcon::Warning, QStringLiteral("Save As")) != MsgAnswer::Yes)
            return;
    }
    if (!SaveDocumentTo(path))
        return;
    st.DocumentPath = QFileInfo(path).absoluteFilePath();
    st.DocumentTitle = QFileInfo(path).fileName();
    setCaption();
}

// ---------------------------------------------------------------------------
// Writing

// Puts into out what the node's contents hold when they were edited; an
// unedited node keeps what was read or last saved, byte for byte.
void frmMain::collectNode(const TreeNode &node, DocNode &out) const
{
    if (m_noteBoxes->isEdited(node))
        out.setNoteBox(m_noteBoxes->collect(node));
    if (const PageKind *page = m_pages->of(node); page && page->isEdited(node))
        out.body = page->collect(node);
}

bool frmMain::SaveDocumentTo(const QString &path)
{
    auto &st = programState();
    for (;;) {
        QString reason;
        bool written = false;
        try {
            // The store becomes the document in place; edited contents are
            // put in it first. The document shares the store's nodes, so a
            // write that fails half way leaves the store whole.
            QList<DocNode> &store = m_nodes.storeInOrder();
            for (int i = 1; i <= m_nodes.Count(); ++i)
                collectNode(*m_nodes.at(i), store[i - 1]);
            Document document;
            document.nodes = store;
            written = WriteDocumentFile(path, document, &reason);
        } catch (const std::bad_alloc &) {
            reason = QStringLiteral("Not enough memory");
        }
        if (written) {
            for (int i = 1; i <= m_nodes.Count(); ++i) {
                const TreeNode &node = *m_nodes.at(i);
                m_noteBoxes->saved(node);
                if (PageKind *page = m_pages->of(node))
                    page->saved(node);
            }
            st.Saved = true;
            SetMenus();
            return true;
        }
        ErrorDetails details;
        details.procedure = QStringLiteral("SaveFile()");
        details.module = QStringLiteral("mdlVariables");
        details.answerUsed = true; // 1 retries, 2 goes on, anything else leaves
        details.number = 75; // path or file access error
        details.description = QStringLiteral("Cannot save ") + QDir::toNativeSeparators(path) +
                              QStringLiteral(": ") + reason;
        if (platform().errors->report(this, details) != ErrorAnswer::Retry) {
            SetMenus();
            return false;
        }
    }
}

// ---------------------------------------------------------------------------
// Auto-save

void frmMain::ApplyAutoSave()
{
    const auto &st = programState();
    minTimer->setInterval(st.AutoSaveInterval);
    minTimer->setEnable(st.AutoSave);
}

void frmMain::autoSaveTimer()
{
    const auto &st = programState();
    if (!st.AutoSave || st.DocumentPath.isEmpty())
        return;
    SaveDocumentTo(st.DocumentPath);
}

} // namespace cairn
