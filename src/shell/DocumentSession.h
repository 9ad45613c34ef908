#pragma once
// The open document's lifecycle: New, Open (with its progress window and the
// low-memory retry), Save, Save As and the question before a document is
// left, the auto-save, the caption, and the application lock.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <exception>

class QAction;
class QWidget;

namespace cairn {

struct Document;
class DocNode;
class MinTimer;
class NodeCollection;
class NodeTree;
class NoteBoxes;
class PageHost;
class PageKinds;
class TreeNode;
class frmProcess;

// A procedure of the main window that failed tells the error report and
// leaves, whatever it answers.
void ReportFailure(QWidget *window, const QString &procedure, const std::exception &e);

class DocumentSession final : public QObject {
    Q_OBJECT

public:
    // The session works on the nodes the tree shows and the contents the
    // kinds and note boxes keep of them; window is the main window (its
    // caption, the parent of messages), lockCommand File > Lock.
    DocumentSession(PageHost &host, NodeTree &tree, PageKinds &pages, NoteBoxes &boxes, QWidget *window,
                    QAction *lockCommand);

    QWidget *window() const { return m_window; }

    // Reads a document into the window (progress window, rebuild of every
    // node); on failure or Cancel says why and starts a new store. True when
    // the document was opened.
    bool OpenDocument(const QString &path);
    // The document of the start: the one named on the command line, or the
    // last one when the options say so, or a new store.
    void OpenAtStart(const QString &commandLineDocument);
    // Writes the document to path; on failure asks the error report
    // whether to try again. True when it was written.
    bool SaveDocumentTo(const QString &path);
    // The question before a document is left: Yes saves (NotSaved when that
    // was cancelled or failed), No goes on, Cancel stops.
    enum class SaveAnswer { GoOn, Cancelled, NotSaved };
    SaveAnswer askSaveChanges();
    // Starts or stops the auto-save timer from the options.
    void ApplyAutoSave();

    // --- The lock ---
    // File > Lock is usable only while a password is set.
    void UpdateLockCommands();
    // Writes the lock file; says so when it cannot.
    void WriteLockState();
    // The lock dialog accepted the password: every hidden window shows again.
    void UnlockWindows();
    // A window File > Lock hid, to be shown on unlock.
    bool HiddenByLock(QWidget *w) const;

public Q_SLOTS:
    void mnuFileNew_Click();
    void mnuFileOpen_Click();
    void mnuFileSave_Click();
    void mnuFileSaveAs_Click();
    void mnuFileLock_Click();

Q_SIGNALS:
    // Every node's contents went: no page shows any of them.
    void unloaded();
    // A new or read document is shown with its root selected; info is what
    // the status bar says of it.
    void opened(const QString &info);

private:
    // Releases every node's contents and note box, clears the tree and
    // starts the counters again.
    void UnloadControls();
    void newStore();
    // Rebuilds the tree from a read document; false on Cancel or when the
    // albums must be built again as lists (*lowMemory), the document then
    // holding its nodes again.
    bool buildNodes(Document &document, frmProcess *process, bool albumsAsLists, bool *lowMemory);
    void showDocument(const QString &info);
    void setCaption();
    void collectNode(const TreeNode &node, DocNode &out) const;
    void autoSaveTimer();

    PageHost &m_host;
    NodeTree &m_tree;
    NodeCollection &m_nodes;
    PageKinds &m_pages;
    NoteBoxes &m_boxes;
    QWidget *m_window;
    QAction *mnuFileLock;
    MinTimer *minTimer = nullptr; // auto-save
    QList<QPointer<QWidget>> m_hiddenByLock;
};

} // namespace cairn
