// The open document's lifecycle: New, Open, Save, Save As, auto-save, the
// reader that rebuilds the tree from a document file, and the lock.
#include "shell/DocumentSession.h"

#include "pages/PageHost.h"
#include "pages/PageKind.h"
#include "pages/ProgramState.h"
#include "pages/frmProcess.h"
#include "platform/Platform.h"
#include "shell/LockFile.h"
#include "shell/NodeTree.h"
#include "shell/NoteBoxes.h"
#include "shell/PageKinds.h"
#include "shell/Startup.h"
#include "shell/frmLock.h"
#include "tree/MinTimer.h"
#include "tree/NodeCollection.h"
#include "tree/NodeModel.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>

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

void ReportFailure(QWidget *window, const QString &procedure, const std::exception &e)
{
    ErrorDetails details;
    details.procedure = procedure;
    details.module = QStringLiteral("frmMain");
    details.number = 5; // invalid procedure call or argument
    details.description = QString::fromLocal8Bit(e.what());
    platform().errors->report(window, details);
}

DocumentSession::DocumentSession(PageHost &host, NodeTree &tree, PageKinds &pages, NoteBoxes &boxes,
                                 QWidget *window, QAction *lockCommand)
    : QObject(window), m_host(host), m_tree(tree), m_nodes(host.Nodes()), m_pages(pages), m_boxes(boxes),
      m_window(window), mnuFileLock(lockCommand)
{
    minTimer = new MinTimer(this);
    minTimer->setObjectName(QStringLiteral("minTimer"));
    connect(minTimer, &MinTimer::Timer, this, &DocumentSession::autoSaveTimer);
}

// ---------------------------------------------------------------------------
// Reading

bool DocumentSession::buildNodes(Document &document, frmProcess *process, bool albumsAsLists, bool *lowMemory)
{
    auto &st = programState();
    const DocCounters counters = document.counters();
    for (PageKind *kind : m_pages.all())
        kind->counter() = counters.of(kind->kind());
    m_boxes.counter() = counters.lngSNoteCounter;

    const int count = int(document.nodes.size());
    const QString title = st.DocumentTitle;
    if (process)
        process->pbProcess->setRange(0, count);
    QElapsedTimer clock;
    clock.start();
    qint64 shownAt = -ProgressEveryMs;

    auto giveUp = [&] {
        document.nodes = m_nodes.takeStore();
        for (PageKind *kind : m_pages.all())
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
        if (PageKind *kind = m_pages.of(source.kind()); kind && !kind->reading(source, albumsAsLists)) {
            *lowMemory = true;
            return giveUp();
        }
        if (!m_nodes.addStored(i))
            return giveUp(); // the reader has checked keys and parents; never expected
    }
    // Only the root and its children get items now; the rest when shown.
    m_tree.ShowRoot();
    return m_nodes.root() != nullptr;
}

void DocumentSession::setCaption()
{
    const QString title = programState().DocumentTitle.isEmpty() ? UntitledTitle : programState().DocumentTitle;
    m_window->setWindowTitle(title + QStringLiteral(" - ") + ProductName);
}

// The end of New and Open: caption, the root expanded and selected, the
// document marked saved and the root's page shown.
void DocumentSession::showDocument(const QString &info)
{
    auto &st = programState();
    setCaption();
    if (const TreeNode *root = m_nodes.root())
        m_tree.SelectNodeQuietly(root->Key());
    st.Saved = true;
    Q_EMIT opened(info);
}

void DocumentSession::newStore()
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

bool DocumentSession::OpenDocument(const QString &path)
{
    auto &st = programState();
    const QFileInfo info(path);
    const QString title = info.fileName();
    Document document;
    DocumentError error, warning;
    bool albumsAsLists = false;

    for (;;) {
        st.ProcessCancel = false;
        auto process = std::make_unique<frmProcess>(m_host);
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
            MsgBox(m_window, error.text, MsgButtons::Ok, MsgIcon::Critical, error.title);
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
        MsgBox(m_window, warning.text, MsgButtons::Ok, MsgIcon::Warning, warning.title);
    return true;
}

void DocumentSession::OpenAtStart(const QString &commandLineDocument)
{
    const StartupChoice choice = ChooseStartupDocument(commandLineDocument, programState());
    if (choice.kind == StartupChoice::NewStore)
        mnuFileNew_Click();
    else
        OpenDocument(choice.path); // says why and starts a new store when it fails
}

// ---------------------------------------------------------------------------
// Commands

DocumentSession::SaveAnswer DocumentSession::askSaveChanges()
{
    auto &st = programState();
    if (st.Saved)
        return SaveAnswer::GoOn;
    const QString title = st.DocumentTitle.isEmpty() ? UntitledTitle : st.DocumentTitle;
    switch (MsgBox(m_window, QStringLiteral("Do you want to save the changes to ") + title + u'?',
                   MsgButtons::YesNoCancel, MsgIcon::Question)) {
    case MsgAnswer::Yes:
        mnuFileSave_Click();
        return st.Saved ? SaveAnswer::GoOn : SaveAnswer::NotSaved;
    case MsgAnswer::No: return SaveAnswer::GoOn;
    default: return SaveAnswer::Cancelled;
    }
}

void DocumentSession::mnuFileNew_Click()
{
    if (askSaveChanges() != SaveAnswer::GoOn)
        return;
    newStore();
}

void DocumentSession::mnuFileOpen_Click()
{
    if (askSaveChanges() != SaveAnswer::GoOn)
        return;
    // The dialog starts with no name, in the folder last used.
    const QString path = platform().files->openFile(m_window, QStringLiteral("Open"), DocumentFilter, QString());
    if (path.isEmpty())
        return;
    OpenDocument(path);
}

void DocumentSession::mnuFileSave_Click()
{
    const QString path = programState().DocumentPath;
    if (path.isEmpty()) {
        mnuFileSaveAs_Click();
        return;
    }
    SaveDocumentTo(path);
}

void DocumentSession::mnuFileSaveAs_Click()
{
    auto &st = programState();
    QString path = platform().files->saveFile(m_window, QStringLiteral("Save As"), DocumentFilter, QString(), true);
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty()) {
        path += QStringLiteral(".cnh");
        // The dialog asked about the name as typed; ask about the one written.
        if (QFileInfo::exists(path) &&
            MsgBox(m_window, QDir::toNativeSeparators(path) + QStringLiteral(" already exists.\nDo you want to replace it?"),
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
void DocumentSession::collectNode(const TreeNode &node, DocNode &out) const
{
    if (m_boxes.isEdited(node))
        out.setNoteBox(m_boxes.collect(node));
    if (const PageKind *page = m_pages.of(node); page && page->isEdited(node))
        out.body = page->collect(node);
}

bool DocumentSession::SaveDocumentTo(const QString &path)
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
                m_boxes.saved(node);
                if (PageKind *page = m_pages.of(node))
                    page->saved(node);
            }
            st.Saved = true;
            m_host.SetMenus();
            return true;
        }
        ErrorDetails details;
        details.procedure = QStringLiteral("SaveFile()");
        details.module = QStringLiteral("mdlVariables");
        details.answerUsed = true; // 1 retries, 2 goes on, anything else leaves
        details.number = 75; // path or file access error
        details.description = QStringLiteral("Cannot save ") + QDir::toNativeSeparators(path) +
                              QStringLiteral(": ") + reason;
        if (platform().errors->report(m_window, details) != ErrorAnswer::Retry) {
            m_host.SetMenus();
            return false;
        }
    }
}

// ---------------------------------------------------------------------------
// Auto-save

void DocumentSession::ApplyAutoSave()
{
    const auto &st = programState();
    minTimer->setInterval(st.AutoSaveInterval);
    minTimer->setEnable(st.AutoSave);
}

void DocumentSession::autoSaveTimer()
{
    const auto &st = programState();
    if (!st.AutoSave || st.DocumentPath.isEmpty())
        return;
    SaveDocumentTo(st.DocumentPath);
}

// ---------------------------------------------------------------------------
// Closing

void DocumentSession::UnloadControls()
{
    try {
        for (PageKind *kind : m_pages.all())
            kind->releaseAll();
        m_boxes.releaseAll();
        Q_EMIT unloaded();
        m_tree.Clear();
        for (PageKind *kind : m_pages.all())
            kind->counter() = 0;
        m_boxes.counter() = 0;
    } catch (const std::exception &e) {
        ReportFailure(m_window, QStringLiteral("UnloadControls()"), e);
    }
}

// ---------------------------------------------------------------------------
// The lock

void DocumentSession::UpdateLockCommands()
{
    const bool hasPassword = LockFromState(programState()).hasPassword();
    mnuFileLock->setEnabled(hasPassword); // the toolbar's Lock too
}

void DocumentSession::WriteLockState()
{
    if (!WriteLockChanges(LockFilePath(), programState()))
        MsgBox(m_window, QStringLiteral("Cannot write the lock file ") + LockFilePath() + u'.',
               MsgButtons::Ok, MsgIcon::Warning);
}

void DocumentSession::mnuFileLock_Click()
{
    ProgramState &st = programState();
    if (!LockFromState(st).hasPassword())
        return;
    ChangeLock(st, true);
    WriteLockState();
    m_hiddenByLock.clear();
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        if (!w->isVisible() || qobject_cast<frmLock *>(w))
            continue;
        // Tooltips and pop-ups go for good; windows come back on unlock.
        const Qt::WindowType type = w->windowType();
        if (type != Qt::ToolTip && type != Qt::Popup)
            m_hiddenByLock << w;
        w->hide();
    }
    auto *lock = new frmLock(frmLock::Running, this);
    lock->setAttribute(Qt::WA_DeleteOnClose);
    lock->show();
}

void DocumentSession::UnlockWindows()
{
    for (const QPointer<QWidget> &w : std::as_const(m_hiddenByLock)) {
        if (w)
            w->show();
    }
    m_hiddenByLock.clear();
    m_window->activateWindow();
}

bool DocumentSession::HiddenByLock(QWidget *w) const { return m_hiddenByLock.contains(w); }

} // namespace cairn
