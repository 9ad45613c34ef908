/*
 * Builds the main window's frame: menus, the main toolbar, the splitter with the node tree and the
 * page column, and the status bar, followed by createParts. Each toolbar button is its menu
 * command's own QAction, so enabling one enables the other. The status-bar panels live in m_panels
 * and are written through SetPanelText by key or index. The window filters the whole application's
 * events and those of the page column.
 */
#include "shell/frmMain.h"

#include "icons/Icons.h"
#include "pages/ProgramState.h"
#include "platform/BusyPointer.h"
#include "platform/MenuBar.h"
#include "platform/Platform.h"
#include "shell/DocumentSession.h"
#include "shell/Layout.h"
#include "shell/NodeTree.h"
#include "shell/NoteBoxes.h"
#include "shell/PageKinds.h"
#include "shell/frmAbout.h"
#include "shell/frmOptions.h"
#include "shell/frmPassword.h"
#include "tree/NodeModel.h"
#include "wizard/frmTutorial.h"
#include "wizard/frmWizard.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>
#include <QTimer>
#include <QTreeWidget>
#include <QApplication>

namespace cairn {

namespace {

// The object name is how the action is found by name; an empty key sequence leaves it without a
// shortcut.
QAction *addItem(QMenu *menu, const QString &name, const QString &caption,
                 const QKeySequence &shortcut = QKeySequence())
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(name);
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    return action;
}

// Puts a menu command on the toolbar as the same action, so the button and the
// item are enabled together. The button keeps its own caption and tooltip.
void addButton(QToolBar *toolbar, const QString &key, const QString &caption, QAction *command)
{
    // The key goes into the action's data and picks the icon through ButtonIcon; the caption goes
    // into the icon text and tooltip, leaving the menu text alone, so for key Hyper the button
    // says Hyperlink while the menu still reads New &Hyperlink.
    toolbar->addAction(command);
    command->setData(key);
    command->setIconText(caption);
    command->setToolTip(caption);
    command->setIcon(ButtonIcon(key));
}

} // namespace

// The order matters: the toolbar reuses the actions createMenus made, and createParts runs last,
// once every widget it may need exists.
frmMain::frmMain(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Untitled - ") + ProductName);
    createMenus();
    createToolbars();
    createFrame();
    createStatusBar();
    setMinimumSize(MinWindowPixels, MinWindowPixels);
    tmrTime = new QTimer(this);
    tmrTime->setObjectName(QStringLiteral("tmrTime"));
    tmrTime->setInterval(1000);
    // Connected here but not started; the clock writes the Time panel each second only while the
    // timer runs.
    connect(tmrTime, &QTimer::timeout, this, [this] { SetPanelText(QStringLiteral("Time"), ClockText()); });
    // The window previews the keys of its controls (Form_KeyUp).
    qApp->installEventFilter(this);
    createParts();
}

frmMain::~frmMain()
{
    // The views go before the contents they show.
    delete picPage;
    delete picContainer;
    // The parts are reset in this order, not the reverse of their declaration, which would free
    // the note boxes and pages before the session and the tree.
    m_session.reset();
    m_tree.reset();
    m_pages.reset();
    m_noteBoxes.reset();
}

void frmMain::createMenus()
{
    setMenuBar(new MenuBar(this));
    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFileNew = addItem(mnuFile, "mnuFileNew", "&New", QKeySequence(Qt::CTRL | Qt::Key_N));
    mnuFileOpen = addItem(mnuFile, "mnuFileOpen", "&Open...", QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuFileSave = addItem(mnuFile, "mnuFileSave", "&Save", QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuFileSaveAs = addItem(mnuFile, "mnuFileSaveAs", "Save &As...");
    mnuFile->addSeparator();
    mnuFileExport = addItem(mnuFile, "mnuFileExport", "&HTML Export...");
    mnuFile->addSeparator();
    mnuFileLock = addItem(mnuFile, "mnuFileLock", "&Lock", QKeySequence(Qt::CTRL | Qt::Key_L));
    mnuFile->addSeparator();
    mnuFileExit = addItem(mnuFile, "mnuFileExit", "E&xit");

    mnuEdit = menuBar()->addMenu(QStringLiteral("&Edit"));
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    mnuNodeFind = addItem(mnuEdit, "mnuNodeFind", "&Find A Node...", QKeySequence(Qt::Key_F11));
    mnuNodeFindNext = addItem(mnuEdit, "mnuNodeFindNext", "Find &Next Node",
                              QKeySequence(Qt::CTRL | Qt::Key_F11));
    mnuNodeCase = addItem(mnuEdit, "mnuNodeCase", "Change &Case Of A Node...", QKeySequence(Qt::Key_F8));
    mnuEdit->addSeparator();
    mnuNodeRename = addItem(mnuEdit, "mnuNodeRename", "&Rename", QKeySequence(Qt::Key_F2));
    mnuNodeDelete = addItem(mnuEdit, "mnuNodeDelete", "&Delete Node");
    mnuEdit->addSeparator();
    mnuNodeProperties = addItem(mnuEdit, "mnuNodeProperties", "&Properties...");

    mnuNode = menuBar()->addMenu(QStringLiteral("&Insert"));
    mnuNode->setObjectName(QStringLiteral("mnuNode"));
    mnuNodeFolder = addItem(mnuNode, "mnuNodeFolder", "New &Folder");
    mnuNodeNote = addItem(mnuNode, "mnuNodeNote", "New &Note");
    mnuNodeList = addItem(mnuNode, "mnuNodeList", "New &List");
    mnuNodeAlbum = addItem(mnuNode, "mnuNodeAlbum", "New &Album");
    mnuNodeHyper = addItem(mnuNode, "mnuNodeHyper", "New &Hyperlink");
    mnuNode->addSeparator();
    mnuNodeWizard = addItem(mnuNode, "mnuNodeWizard", "Node &Wizard...");

    mnuInsert = menuBar()->addMenu(QStringLiteral("&Auto"));
    mnuInsert->setObjectName(QStringLiteral("mnuInsert"));

    mnuView = menuBar()->addMenu(QStringLiteral("&View"));
    mnuView->setObjectName(QStringLiteral("mnuView"));
    mnuViewMode[1] = addItem(mnuView, "mnuViewMode1", "Tree, Page and &Note Box");
    mnuViewMode[2] = addItem(mnuView, "mnuViewMode2", "Tree and &Page");
    mnuViewMode[3] = addItem(mnuView, "mnuViewMode3", "Page &Only");
    // Slot 0 is unused; each lambda captures its own mode, so the three items call
    // mnuViewMode_Click with 1, 2 and 3.
    for (int mode = 1; mode <= 3; ++mode) {
        mnuViewMode[mode]->setCheckable(true);
        connect(mnuViewMode[mode], &QAction::triggered, this, [this, mode] { mnuViewMode_Click(mode); });
    }

    mnuTools = menuBar()->addMenu(QStringLiteral("&Tools"));
    mnuTools->setObjectName(QStringLiteral("mnuTools"));
    mnuToolsFind = addItem(mnuTools, "mnuToolsFind", "&Find...", QKeySequence(Qt::Key_F3));
    mnuToolsFindnext = addItem(mnuTools, "mnuToolsFindnext", "Find &Next", QKeySequence(Qt::CTRL | Qt::Key_F3));
    mnuToolsFindnext->setEnabled(false);
    mnuToolsCase = addItem(mnuTools, "mnuToolsCase", "Change &Case...", QKeySequence(Qt::Key_F9));
    mnuTools->addSeparator();
    mnuToolsPassword = addItem(mnuTools, "mnuToolsPassword", "Set &Password...", QKeySequence(Qt::CTRL | Qt::Key_P));
    mnuToolsOptions = addItem(mnuTools, "mnuToolsOptions", "&Options...");

    mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    // This F1 serves the main window; HelpKey leaves frmMain's F1 alone so this shortcut can take
    // it.
    mnuHelpContents = addItem(mnuHelp, "mnuHelpContents", "&Contents", QKeySequence(Qt::Key_F1));
    mnuHelpBeginner = addItem(mnuHelp, "mnuHelpBeginner", "&Beginner's Tutorial");
    mnuHelpSupport = addItem(mnuHelp, "mnuHelpSupport", "&Support");
    mnuHelp->addSeparator();
    mnuHelpAbout = addItem(mnuHelp, "mnuHelpAbout", "&About Tamrick Cairnholder");

    connect(mnuFileExport, &QAction::triggered, this, &frmMain::mnuFileExport_Click);
    connect(mnuFileExit, &QAction::triggered, this, [this] {
        // Only Yes closes; close() then goes through closeEvent like any other close.
        if (MsgBox(this, QStringLiteral("Are you sure you want to exit?"), MsgButtons::YesNo,
                   MsgIcon::Question) == MsgAnswer::Yes)
            close();
    });
    connect(mnuNodeFind, &QAction::triggered, this, &frmMain::mnuNodeFind_Click);
    connect(mnuNodeFindNext, &QAction::triggered, this, &frmMain::mnuNodeFindNext_Click);
    connect(mnuNodeCase, &QAction::triggered, this, &frmMain::mnuNodeCase_Click);
    connect(mnuNodeDelete, &QAction::triggered, this, &frmMain::mnuNodeDelete_Click);
    connect(mnuNodeProperties, &QAction::triggered, this, &frmMain::mnuNodeProperties_Click);
    const std::pair<QAction *, long> newNodes[] = {{mnuNodeFolder, KindFolder}, {mnuNodeNote, KindNote},
                                                   {mnuNodeList, KindList},     {mnuNodeAlbum, KindAlbum},
                                                   {mnuNodeHyper, KindHyper}};
    // kind is copied into an init-capture because a structured binding cannot be captured directly
    // before C++20.
    for (const auto &[action, kind] : newNodes)
        connect(action, &QAction::triggered, this, [this, kind = kind] { addNode(kind); });
    connect(mnuNodeWizard, &QAction::triggered, this, [this] {
        // A new wizard each time, set up under the busy pointer, shown
        // modally and destroyed when it closes.
        std::unique_ptr<frmWizard> wizard;
        {
            // The busy pointer lives only for the inner block, so it is gone before exec starts
            // the wizard's own event loop; the unique_ptr frees the wizard when the lambda
            // returns.
            const BusyPointer busy(this, Qt::BusyCursor);
            wizard = std::make_unique<frmWizard>(*this);
        }
        wizard->exec();
    });
    connect(mnuToolsFind, &QAction::triggered, this, &frmMain::mnuToolsFind_Click);
    connect(mnuToolsFindnext, &QAction::triggered, this, &frmMain::mnuToolsFindnext_Click);
    connect(mnuToolsCase, &QAction::triggered, this, &frmMain::mnuToolsCase_Click);
    connect(mnuToolsPassword, &QAction::triggered, this, [this] {
        frmPassword dialog(this);
        dialog.exec();
        // After the dialog, whatever its answer, the session made by createParts refreshes its
        // lock commands.
        m_session->UpdateLockCommands();
    });
    connect(mnuToolsOptions, &QAction::triggered, this, [this] {
        frmOptions dialog(this);
        dialog.exec();
    });
    connect(mnuHelpContents, &QAction::triggered, this, [this] {
        // Nothing happens when no help service is installed; context 0 opens the contents.
        if (platform().help)
            platform().help->show(this, 0);
    });
    connect(mnuHelpBeginner, &QAction::triggered, this, [this] {
        const BusyPointer busy(this, Qt::BusyCursor);
        frmTutorial::Open(this);
    });
    connect(mnuHelpSupport, &QAction::triggered, this, [this] {
        // Each dialog lives on the stack for the length of exec and is destroyed when it returns.
        frmSupport dialog(this);
        dialog.exec();
    });
    connect(mnuHelpAbout, &QAction::triggered, this, [this] {
        frmAbout dialog(this);
        dialog.exec();
    });
}

void frmMain::createToolbars()
{
    tbMain = addToolBar(QStringLiteral("Main"));
    tbMain->setObjectName(QStringLiteral("tbMain"));
    const struct {
        const char *key;
        const char *caption;
        QAction *command;
    } buttons[] = {
        {"New", "New", mnuFileNew}, {"Open", "Open", mnuFileOpen}, {"Save", "Save", mnuFileSave},
        {nullptr, nullptr, nullptr},
        {"Folder", "Folder", mnuNodeFolder}, {"Note", "Note", mnuNodeNote}, {"List", "List", mnuNodeList},
        {"Album", "Album", mnuNodeAlbum}, {"Hyper", "Hyperlink", mnuNodeHyper},
        {"Wizard", "Wizard", mnuNodeWizard}, {nullptr, nullptr, nullptr},
        {"Delete", "Delete", mnuNodeDelete}, {"Properties", "Properties", mnuNodeProperties},
        {nullptr, nullptr, nullptr},
        {"Find", "Find", mnuToolsFind}, {"FindNext", "Find Next", mnuToolsFindnext},
        {"Export", "Export", mnuFileExport}, {nullptr, nullptr, nullptr},
        {"Lock", "Lock", mnuFileLock}, {"Help", "Help", mnuHelpContents},
    };
    // A null key marks a separator; the table gives 16 buttons in 5 groups.
    for (const auto &button : buttons) {
        if (!button.key)
            tbMain->addSeparator();
        else
            addButton(tbMain, QString::fromLatin1(button.key), QString::fromLatin1(button.caption), button.command);
    }
    tbMain->setIconSize(QSize(24, 24));
    // Buttons show only their icons; the caption reaches the user through the tooltip.
    tbMain->setToolButtonStyle(Qt::ToolButtonIconOnly);
}

void frmMain::createFrame()
{
    imgSplitter = new QSplitter(Qt::Horizontal, this);
    imgSplitter->setObjectName(QStringLiteral("imgSplitter"));
    // Neither pane can be collapsed to zero, so the tree and the page column keep their minimum
    // widths.
    imgSplitter->setChildrenCollapsible(false);
    imgSplitter->setHandleWidth(SplitterBarWidth);

    tvNodes = new QTreeWidget(imgSplitter);
    tvNodes->setObjectName(QStringLiteral("tvNodes"));
    tvNodes->setHeaderHidden(true);
    tvNodes->setMinimumWidth(MinTreeWidth);

    // PositionControls places the header, the page and the note box.
    m_pageColumn = new QWidget(imgSplitter);
    m_pageColumn->setObjectName(QStringLiteral("picRight"));
    m_pageColumn->setMinimumWidth(MinPageWidth);
    Label2 = new QLabel(m_pageColumn);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFrameShape(QFrame::StyledPanel);
    Label2->setIndent(4);
    Label2->setTextFormat(Qt::PlainText); // a name is shown as it is written, never as markup
    picPage = new QStackedWidget(m_pageColumn);
    picPage->setObjectName(QStringLiteral("picPage"));
    picContainer = new QWidget(m_pageColumn);
    picContainer->setObjectName(QStringLiteral("picContainer"));
    m_pageColumn->installEventFilter(this);

    imgSplitter->addWidget(tvNodes);
    imgSplitter->addWidget(m_pageColumn);
    // Only the page column stretches, so a wider window widens the page and leaves the tree as it
    // was.
    imgSplitter->setStretchFactor(1, 1);
    setCentralWidget(imgSplitter);
    connect(imgSplitter, &QSplitter::splitterMoved, this, [this](int pos, int) {
        // Moves made while m_positioning is set are neither stored nor answered; otherwise pos,
        // where the bar now stands, becomes the saved SplitterWidth.
        if (!m_positioning) {
            programState().SplitterWidth = pos;
            PositionControls();
        }
    });
}

void frmMain::createStatusBar()
{
    // Panel 2 is keyed by its number so SetPanelText(2, ...) finds it; Info gets stretch 1 and
    // takes the spare width, the other three size to their text.
    const char *keys[] = {"Info", "2", "Level", "Time"};
    for (const char *key : keys) {
        auto *panel = new QLabel(this);
        panel->setObjectName(QStringLiteral("sbInfo.") + QLatin1String(key));
        statusBar()->addWidget(panel, QLatin1String(key) == QLatin1String("Info") ? 1 : 0);
        m_panels.insert(QString::fromLatin1(key), panel);
    }
    SetPanelText(QStringLiteral("Info"), ProductName);
}

void frmMain::SetPanelText(const QString &key, const QString &text)
{
    // An unknown key finds no label and changes nothing.
    if (QLabel *panel = m_panels.value(key))
        panel->setText(text);
}

// Only index 2 names a panel; SetPanelText(1, ...) looks up "1" and does nothing.
void frmMain::SetPanelText(int index, const QString &text) { SetPanelText(QString::number(index), text); }

} // namespace cairn
