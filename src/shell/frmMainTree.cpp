// The main window's side of the node tree: page switching, the enabling of
// menus and buttons, and the node commands (new, delete, properties, case,
// export).
#include "shell/frmMain.h"

#include "pages/ProgramState.h"
#include "pages/frmCase.h"
#include "platform/BusyPointer.h"
#include "platform/Platform.h"
#include "shell/DocumentSession.h"
#include "shell/NodeTree.h"
#include "shell/NoteBoxes.h"
#include "shell/PageKinds.h"
#include "tools/ExportDialogs.h"
#include "tree/NodeModel.h"
#include "tree/PlainText.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QStackedWidget>
#include <QToolBar>
#include <QTreeWidget>

#include <exception>

namespace cairn {

// ---------------------------------------------------------------------------
// Set-up

void frmMain::createParts()
{
    m_tree = std::make_unique<NodeTree>(tvNodes, m_nodes, this);
    connect(m_tree.get(), &NodeTree::selected, this, [this] {
        m_itemChosen = false;
        nodeSelected();
    });
    connect(m_tree.get(), &NodeTree::pressed, this, [this] { m_itemChosen = false; });
    connect(m_tree.get(), &NodeTree::focused, this, [this](bool showPage) {
        if (showNodePlace() && showPage)
            SetNode();
    });
    connect(m_tree.get(), &NodeTree::renamed, this, [this](const QString &key, const QString &name) {
        if (key == SelectedKey())
            Label2->setText(name);
        markChanged();
    });
    connect(m_tree.get(), &NodeTree::changed, this, &frmMain::markChanged);
    connect(mnuNodeRename, &QAction::triggered, m_tree.get(), &NodeTree::mnuNodeRename_Click);

    // The note boxes' view in the area under the page; PositionControls
    // places it and, beside it, a kind's preview. The boxes are the window's
    // child ("NoteBoxes"), released before the window's children go.
    m_noteBoxes = std::make_unique<NoteBoxes>(*this, picContainer, this);

    // One page per kind in the page area; each shows the selected node's contents.
    m_pages = std::make_unique<PageKinds>(*this);
    for (PageKind *kind : m_pages->all()) {
        picPage->addWidget(kind->page());
        connect(kind, &PageKind::pageItemChosen, this, [this] { m_itemChosen = true; });
        if (QWidget *preview = kind->notePreview()) {
            preview->setParent(picContainer);
            preview->hide();
        }
    }

    // The document's lifecycle works on the tree, the kinds and the note
    // boxes; the page area forgets a page whose contents it released.
    m_session = std::make_unique<DocumentSession>(*this, *m_tree, *m_pages, *m_noteBoxes, this, mnuFileLock);
    DocumentSession *session = m_session.get();
    connect(session, &DocumentSession::unloaded, this, [this] { m_shownKind = nullptr; });
    connect(session, &DocumentSession::opened, this, [this](const QString &info) {
        m_itemChosen = false;
        SetPanelText(QStringLiteral("Info"), info);
        nodeSelected();
    });
    connect(mnuFileNew, &QAction::triggered, session, &DocumentSession::mnuFileNew_Click);
    connect(mnuFileOpen, &QAction::triggered, session, &DocumentSession::mnuFileOpen_Click);
    connect(mnuFileSave, &QAction::triggered, session, &DocumentSession::mnuFileSave_Click);
    connect(mnuFileSaveAs, &QAction::triggered, session, &DocumentSession::mnuFileSaveAs_Click);
    connect(mnuFileLock, &QAction::triggered, session, &DocumentSession::mnuFileLock_Click);
}

// ---------------------------------------------------------------------------
// Selection

QString frmMain::SelectedKey() const { return m_tree->SelectedKey(); }
void frmMain::SelectNode(const QString &key) { m_tree->SelectNode(key); }
void frmMain::SelectNodeQuietly(const QString &key) { m_tree->SelectNodeQuietly(key); }

PageKind *frmMain::KindOf(long kind) const { return m_pages->of(kind); }

frmCase &frmMain::CaseDialog()
{
    if (!m_case)
        m_case = new frmCase(*this);
    return *m_case;
}

QList<QWidget *> frmMain::FrameControls() const { return {menuBar(), tbMain, tvNodes}; }

void frmMain::RenameNode(const QString &key, const QString &name) { m_tree->RenameNode(key, name); }
void frmMain::SetNodeIcon(const QString &key, const QString &icon) { m_tree->SetNodeIcon(key, icon); }

int frmMain::GetTagValue(int which, QString &tag) const
{
    if (tag.isEmpty()) {
        if (const TreeNode *node = m_nodes.find(SelectedKey()))
            tag = node->Tag();
    }
    if (which == 3) {
        const TreeNode *node = m_nodes.find(SelectedKey());
        return node && node->Tag().endsWith(QStringLiteral("low")) ? 1 : 0;
    }
    return TagValue(which, tag);
}

bool frmMain::showNodePlace()
{
    const QString key = SelectedKey();
    const TreeNode *node = m_nodes.find(key);
    if (node) {
        Label2->setText(node->Text());
        SetPanelText(QStringLiteral("Level"), QStringLiteral("Level: ") + QString::number(m_nodes.depth(key)));
    }
    return node != nullptr;
}

void frmMain::nodeSelected()
{
    // A find that never took the focus off the tree is over too.
    programState().FindInProgress = false;
    if (showNodePlace())
        SetNode();
}

// ---------------------------------------------------------------------------
// Node contents

QTextDocument *frmMain::LoadNoteBox(const QString &key)
{
    TreeNode *node = m_nodes.find(key);
    return node ? m_noteBoxes->load(*node) : nullptr;
}

// ---------------------------------------------------------------------------
// Page switching and menus

void frmMain::SetNode()
{
    try {
        const QString key = SelectedKey();
        TreeNode *node = m_nodes.find(key);
        if (!node) {
            SetMenus();
            return;
        }
        const long kind = node->kind();
        PageKind *page = m_pages->of(kind);
        if (m_shownKind && m_shownKind != page)
            m_shownKind->leave();
        m_shownKind = page;
        if (page) {
            m_itemChosen = false; // the items of the page shown before are gone
            page->show(*node);
            picPage->setCurrentWidget(page->page());
        }
        m_noteBoxes->show(*node);
        // The note-box area, with the page's preview or without.
        PositionControls();

        Label2->setText(node->Text());
        SetPanelText(QStringLiteral("Level"), QStringLiteral("Level: ") + QString::number(m_nodes.depth(key)));
        SetPanelText(2, KindCaption(kind));
        SetMenus();
    } catch (const std::exception &e) {
        ReportFailure(this, QStringLiteral("SetNode()"), e);
    }
}

void frmMain::SetMenus()
{
    // The main toolbar's buttons are these menu commands, so they follow.
    const auto &st = programState();
    const QString key = SelectedKey();
    const TreeNode *node = m_nodes.find(key);
    const long kind = node ? node->kind() : KindNone;
    const bool any = node != nullptr;
    const bool isRoot = node && node->ParentKey().isEmpty();

    EnableAction(mnuFileSave, !st.Saved);

    EnableAction(mnuNodeDelete, any && !isRoot);
    EnableAction(mnuNodeRename, any);
    EnableAction(mnuNodeCase, any);
    EnableAction(mnuNodeProperties, any);
    for (QAction *action : {mnuNodeFolder, mnuNodeNote, mnuNodeList, mnuNodeAlbum, mnuNodeHyper})
        EnableAction(action, any);

    PageKind *page = m_pages->of(kind);
    EnableAction(mnuToolsFind, page != nullptr);
    const bool findNext = page && page->findPosition(*node) != 0;
    EnableAction(mnuToolsFindnext, findNext);
    EnableAction(mnuNodeFindNext, st.NodeFindPos != 0);
    const bool exportable = page && page->exportable();
    EnableAction(mnuFileExport, exportable);

    // Each kind enables its own commands while its node is selected.
    for (PageKind *each : m_pages->all())
        each->setMenus(page == each ? node : nullptr);
}

// ---------------------------------------------------------------------------
// Edits

void frmMain::markChanged()
{
    programState().Saved = false;
    SetMenus();
}

void frmMain::SetNodeNameAndNote(const QString &key, const QString &name, const QString &note)
{
    if (!m_tree->RenameNode(key, name)) // the rename handler brings the node and the header along
        return;
    if (QTextDocument *box = LoadNoteBox(key); box && PlainTextOf(box) != note)
        box->setPlainText(note);
    markChanged();
}

// ---------------------------------------------------------------------------
// New nodes

QString frmMain::CreateNode(const QString &parentKey, long kind, const QString &name, const QString &icon,
                           bool listMode, const QString &note, const NodeBody &body, bool rename)
{
    PageKind *page = m_pages->of(kind);
    if (!page || !m_tree->MayAddUnder(parentKey))
        return {};

    long &counter = page->counter();
    QString key;
    do {
        ++counter;
        key = KindWord(kind) + QString::number(counter);
    } while (m_nodes.contains(key) || page->holdsIndex(int(counter)));
    long &noteBoxes = m_noteBoxes->counter();
    do {
        ++noteBoxes;
    } while (m_noteBoxes->holdsIndex(int(noteBoxes)));

    NodeTag tag;
    tag.page = int(counter);
    tag.noteBox = int(noteBoxes);
    tag.low = listMode;

    TreeNode *node = m_tree->AddNode(parentKey, key, name, icon);
    node->setTag(tag.toString());
    m_nodes.setStored(*node, note, body);
    m_noteBoxes->load(*node);
    page->load(*node);
    // The tag is set, so the page switch finds the node's contents.
    m_tree->ShowNew(key, rename);
    return key;
}

void frmMain::addNode(long kind)
{
    if (PageKind *page = m_pages->of(kind))
        CreateNode(SelectedKey(), kind, UntitledName(kind), NewNodeIcon(kind), page->newInListMode(), QString(),
                   page->newBody(), true);
}


// ---------------------------------------------------------------------------
// Delete and move

void frmMain::mnuNodeDelete_Click()
{
    const QString key = SelectedKey();
    const TreeNode *node = m_nodes.find(key);
    if (!node || node->ParentKey().isEmpty())
        return; // the root stays
    if (MsgBox(this, QStringLiteral("Are you sure you want to delete the selected node and all its subnodes?"),
               MsgButtons::YesNo, MsgIcon::Question, QStringLiteral("Deletion confirm")) != MsgAnswer::Yes)
        return;
    for (const QString &k : m_nodes.subtree(key)) {
        const TreeNode &gone = *m_nodes.find(k);
        m_noteBoxes->destroy(gone);
        if (PageKind *kind = m_pages->of(gone))
            kind->destroy(gone);
    }
    m_tree->RemoveNode(key);

    markChanged();
    nodeSelected();
    SetMenus();
    for (PageKind *kind : m_pages->all())
        kind->nodesDeleted();
}

// ---------------------------------------------------------------------------
// Properties and case

void frmMain::mnuNodeProperties_Click()
{
    // While an item of the folder page was chosen, the dialog works on its
    // node: the item shown selected, not one clicked before.
    QString key = m_itemChosen && m_shownKind ? m_shownKind->chosenItemKey() : QString();
    if (key.isEmpty())
        key = SelectedKey();
    if (!m_nodes.contains(key))
        return;
    if (PageKind *page = m_pages->of(GetNodeType(key))) {
        page->showProperties(key);
        SetNode();
    }
}

void frmMain::mnuNodeCase_Click()
{
    const TreeNode *node = m_nodes.find(SelectedKey());
    if (!node)
        return;
    const QString key = node->Key();
    CaseDialog().Show(node->Text(), [this, key](const QString &converted) {
        if (m_nodes.contains(key) && !converted.isEmpty())
            RenameNode(key, converted);
    });
    markChanged();
}

void frmMain::mnuToolsCase_Click()
{
    // Enabled only while a note is shown, which is then the selected node.
    if (PageKind *page = m_pages->of(GetNodeType(SelectedKey())))
        page->changeCase();
}

// File > Export: the export dialog of what the selected node's kind hands
// over, with the busy pointer over the main window meanwhile.
void frmMain::mnuFileExport_Click()
{
    PageKind *page = m_pages->of(GetNodeType(SelectedKey()));
    if (!page || !page->exportable())
        return;
    const BusyPointer busy(this);
    ShowExportDialog(*this, page->exportSource());
}

} // namespace cairn
