#pragma once
// The main window, a frame: menus, toolbars, the layout of tree, page area
// and note box, and the status bar. The node tree's handling is NodeTree's,
// the document's lifecycle DocumentSession's; its public operations are
// what dialogs of every part of the program call (PageHost).

#include <QFont>
#include <QHash>
#include <QList>
#include <QMainWindow>

#include "pages/PageHost.h"
#include "tree/NodeCollection.h"
#include "tree/NodeModel.h"

#include <functional>
#include <memory>

class QAction;
class QCloseEvent;
class QLabel;
class QTimer;
class QMenu;
class QTextDocument;
class QSplitter;
class QStackedWidget;
class QToolBar;
class QTreeWidget;
class QWidget;

namespace cairn {

class DocumentSession;
class NodeTree;
class NoteBoxes;
class PageKind;
class PageKinds;
class frmCase;

// Its widgets, menus and actions are its own: the page kinds and dialogs
// reach it through PageHost, tests by the parts' object names.
class frmMain : public QMainWindow, public PageHost {
    Q_OBJECT

public:
    explicit frmMain(QWidget *parent = nullptr);
    ~frmMain() override;

    // --- Operations other windows call ---
    void SetNode() override;
    void SetMenus() override;
    void ToolTips(bool Show, bool Wizard, bool AddItem, bool Constraint, bool AddNew) override;
    void PositionControls();
    void GetSettings();

    // Status bar panels by key ("Info", "Level", "Time") or index 2 (page kind).
    void SetPanelText(const QString &key, const QString &text) override;
    void SetPanelText(int index, const QString &text) override;

    // Starts or stops the status-bar clock from the options.
    void ApplyClock();

public Q_SLOTS:
    // File
    void mnuFileExport_Click() override;
    // Edit
    void mnuNodeFind_Click();
    void mnuNodeFindNext_Click();
    void mnuNodeCase_Click();
    void mnuNodeDelete_Click();
    void mnuNodeProperties_Click();
    // View
    void mnuViewMode_Click(int mode);
    // Tools
    void mnuToolsFind_Click() override;
    void mnuToolsFindnext_Click() override;
    void mnuToolsCase_Click();

public:
    // --- Shell ---
    // The load sequence: menu icons, settings, layout, tooltips, the document
    // named on the command line (or the last one, or a new store), status
    // bar, root page, menus. `step` shows each step's text on the splash.
    void Form_Load(const QString &commandLineDocument,
                   const std::function<void(const QString &)> &step = {});
    // Writes the window, splitter, view and last-document settings.
    void SaveSettings();
    // Keys released while the main window is active; the page keys act only
    // while the focus is on the page's own list or surface.
    void Form_KeyUp(int KeyCode, Qt::KeyboardModifiers Shift);
    bool PageHasKeyFocus() const;
    // The tooltip ToolTips gave a button ("" while tooltips are off).
    static QString ToolTipText(QAction *button);
    static void SetToolTipText(QAction *button, const QString &text);

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

public:
    // The nodes of the open document, mirrored by the items of tvNodes.
    NodeCollection &Nodes() override { return m_nodes; }
    // The node tree: its items, selection, rename, drag and drop.
    NodeTree &Tree() { return *m_tree; }
    // The open document: New, Open, Save, the auto-save and the lock.
    DocumentSession &Document() { return *m_session; }
    // The key of the node selected in the tree (empty when none).
    QString SelectedKey() const override;
    // Selects a node in the tree, as a click does.
    void SelectNode(const QString &key) override;
    // Makes a node the tree's selected one without showing its page (a
    // command that works on another node for a moment).
    void SelectNodeQuietly(const QString &key) override;
    void FocusTree() override;
    // Every edit of a page, a name or a note box: the document has unsaved
    // changes and Save becomes available.
    void markChanged() override;
    // The tree item's text changes; the rename handler brings the node, the
    // page header and the folder page along.
    void RenameNode(const QString &key, const QString &name) override;
    void SetNodeIcon(const QString &key, const QString &icon) override;
    // What a properties dialog's OK writes: the node's name (the tree, the
    // page header and the folder page follow) and its note box, then
    // markChanged. Nothing for a node no longer in the tree.
    void SetNodeNameAndNote(const QString &key, const QString &name, const QString &note) override;
    // The tag reading of the selected node when tag is empty (tag receives it).
    int GetTagValue(int which, QString &tag) const override;
    PageKind *KindOf(long kind) const override;

    // The node's note box, made when needed.
    QTextDocument *LoadNoteBox(const QString &key) override;
    QString CreateNode(const QString &parentKey, long kind, const QString &name, const QString &icon,
                       bool listMode, const QString &note, const NodeBody &body, bool rename) override;

    // --- What the page kinds ask of the frame ---
    QMenu *AutoMenu() const override { return mnuInsert; }
    QAction *ToolsCaseCommand() const override { return mnuToolsCase; }
    frmCase &CaseDialog() override;
    QWidget *DialogParent() const override { return const_cast<frmMain *>(this); }
    QList<QWidget *> FrameControls() const override;

private:
    void createMenus();
    void createToolbars();
    void createFrame();
    void createStatusBar();

    QHash<QString, QLabel *> m_panels; // "Info", "2", "Level", "Time"

    // --- Menus ---
    QMenu *mnuFile = nullptr;
    QAction *mnuFileNew = nullptr;
    QAction *mnuFileOpen = nullptr;
    QAction *mnuFileSave = nullptr;
    QAction *mnuFileSaveAs = nullptr;
    QAction *mnuFileExport = nullptr;
    QAction *mnuFileLock = nullptr;
    QAction *mnuFileExit = nullptr;

    QMenu *mnuEdit = nullptr;
    QAction *mnuNodeFind = nullptr;
    QAction *mnuNodeFindNext = nullptr;
    QAction *mnuNodeCase = nullptr;
    QAction *mnuNodeRename = nullptr;
    QAction *mnuNodeDelete = nullptr;
    QAction *mnuNodeProperties = nullptr;

    QMenu *mnuNode = nullptr; // "&Insert"
    QAction *mnuNodeFolder = nullptr;
    QAction *mnuNodeNote = nullptr;
    QAction *mnuNodeList = nullptr;
    QAction *mnuNodeAlbum = nullptr;
    QAction *mnuNodeHyper = nullptr;
    QAction *mnuNodeWizard = nullptr;

    QMenu *mnuInsert = nullptr; // "&Auto": filled by the note page

    QMenu *mnuView = nullptr;
    QAction *mnuViewMode[4] = {}; // 1..3

    QMenu *mnuTools = nullptr;
    QAction *mnuToolsFind = nullptr;
    QAction *mnuToolsFindnext = nullptr;
    QAction *mnuToolsCase = nullptr;
    QAction *mnuToolsPassword = nullptr;
    QAction *mnuToolsOptions = nullptr;

    QMenu *mnuHelp = nullptr;
    QAction *mnuHelpContents = nullptr;
    QAction *mnuHelpBeginner = nullptr;
    QAction *mnuHelpSupport = nullptr;
    QAction *mnuHelpAbout = nullptr;

    // --- Toolbars ---
    QToolBar *tbMain = nullptr; // the page toolbars are their kinds'

    // --- Frame ---
    QTreeWidget *tvNodes = nullptr;
    QSplitter *imgSplitter = nullptr; // tree | page column
    QLabel *Label2 = nullptr;         // page header
    QStackedWidget *picPage = nullptr; // the page area
    QWidget *picContainer = nullptr;   // the note-box area under the page

    QTimer *tmrTime = nullptr; // the status bar's clock (1 s)
    frmCase *m_case = nullptr; // made when first asked for

    // --- Node tree and pages ---
    // The tree, the kinds' pages, the note boxes and the document session.
    void createParts();
    void addNode(long kind);
    // Another node is selected, by key, mouse or command: its page is shown,
    // whatever a find left behind.
    void nodeSelected();
    // The selected node's name in the page header and its depth in the
    // status bar; false when no node is selected.
    bool showNodePlace();

    NodeCollection m_nodes;
    std::unique_ptr<NodeTree> m_tree;
    std::unique_ptr<DocumentSession> m_session;
    std::unique_ptr<PageKinds> m_pages;
    std::unique_ptr<NoteBoxes> m_noteBoxes;
    PageKind *m_shownKind = nullptr; // the kind whose page the page area shows
    // The last choice was an item of the shown page (a folder page's icon),
    // on which the properties command then works, not a node of the tree.
    bool m_itemChosen = false;
    // --- Shell ---
    QWidget *m_pageColumn = nullptr; // header, page and note box right of the splitter
    bool m_positioning = false;
    // The header's height, with the font and the name's line count it was
    // measured for.
    int headerHeight();
    int m_headerHeight = -1;
    int m_headerLines = 0;
    QFont m_headerFont;
};

} // namespace cairn
