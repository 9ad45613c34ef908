// The node tree of the main window: its items, page switching, the enabling
// of menus and buttons, the folder page, and the node commands (new, rename,
// delete, move, properties, case).
#include "shell/frmMain.h"

#include "icons/TreeIcons.h"
#include "pages/ProgramState.h"
#include "pages/frmCase.h"
#include "platform/Platform.h"
#include "shell/NoteBoxes.h"
#include "shell/PageKinds.h"
#include "tree/MinTimer.h"
#include "tree/NodeModel.h"
#include "tree/PlainText.h"

#include <QAction>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStackedWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeWidget>

#include <exception>
#include <functional>

namespace cairn {

namespace {

constexpr int RoleKey = Qt::UserRole;
constexpr int RoleChildrenBuilt = Qt::UserRole + 1;
constexpr int DragEdge = 16; // pixels from the tree's edge where a drag scrolls

// Hands the events of the tree to the main window.
class TreeEvents final : public QObject {
public:
    TreeEvents(QObject *parent, std::function<bool(QObject *, QEvent *)> handler)
        : QObject(parent), m_handler(std::move(handler))
    {
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Not while the window is being taken apart: it is no main window then.
        return qobject_cast<frmMain *>(parent()) && m_handler(watched, event);
    }

private:
    std::function<bool(QObject *, QEvent *)> m_handler;
};

const QString TooDeepText = QStringLiteral("You cannot add more than 255 node to a subnode.");

} // namespace

// ---------------------------------------------------------------------------
// Set-up

void frmMain::createTree()
{
    tvNodes->setColumnCount(1);
    tvNodes->setUniformRowHeights(true);
    tvNodes->setSelectionMode(QAbstractItemView::SingleSelection);
    tvNodes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvNodes->setDragEnabled(true);
    tvNodes->setAcceptDrops(true);
    tvNodes->viewport()->setAcceptDrops(true);
    tvNodes->setDragDropMode(QAbstractItemView::DragDrop);
    tvNodes->setDropIndicatorShown(false);
    // The drag's edge timer scrolls during a drag; the current row is kept
    // on screen below, as the view would do with its own auto-scroll.
    tvNodes->setAutoScroll(false);
    // Long names widen the column (widenFor) and get a horizontal scroll bar.
    tvNodes->header()->setStretchLastSection(false);
    tvNodes->setTextElideMode(Qt::ElideNone);
    auto *events = new TreeEvents(this, [this](QObject *watched, QEvent *event) { return treeEvent(watched, event); });
    tvNodes->viewport()->installEventFilter(events);
    tvNodes->installEventFilter(events);
    connect(tvNodes, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *current) {
        if (current)
            keepInView(current);
        if (m_quiet || !current)
            return;
        programState().ListViewFlag = false;
        nodeSelected();
    });
    connect(tvNodes, &QTreeWidget::itemPressed, this, [] { programState().ListViewFlag = false; });
    connect(tvNodes, &QTreeWidget::itemChanged, this, &frmMain::treeItemChanged);
    connect(tvNodes, &QTreeWidget::itemExpanded, this, &frmMain::buildChildren);

    tmrRename = new QTimer(this);
    tmrRename->setObjectName(QStringLiteral("tmrRename"));
    tmrRename->setSingleShot(true);
    tmrRename->setInterval(100);
    connect(tmrRename, &QTimer::timeout, this, [this] {
        if (QTreeWidgetItem *item = m_items.value(m_renameKey))
            tvNodes->editItem(item, 0);
    });
    tmrDragScroll = new QTimer(this);
    tmrDragScroll->setObjectName(QStringLiteral("tmrDragScroll"));
    tmrDragScroll->setInterval(200);
    connect(tmrDragScroll, &QTimer::timeout, this, &frmMain::dragScroll);

    // The note boxes' view in the area under the page; PositionControls
    // places it and, beside it, a kind's preview.
    m_noteBoxes = std::make_unique<NoteBoxes>(*this, picContainer);

    // One page per kind in the page area; each shows the selected node's contents.
    m_pages = std::make_unique<PageKinds>(*this);
    for (PageKind *kind : m_pages->all()) {
        picPage->addWidget(kind->page());
        if (QWidget *preview = kind->notePreview()) {
            preview->setParent(picContainer);
            preview->hide();
        }
    }

    minTimer = new MinTimer(this);
    minTimer->setObjectName(QStringLiteral("minTimer"));
    connect(minTimer, &MinTimer::Timer, this, &frmMain::autoSaveTimer);
}

// ---------------------------------------------------------------------------
// Selection

QString frmMain::SelectedKey() const
{
    const QTreeWidgetItem *item = tvNodes->currentItem();
    return item ? item->data(0, RoleKey).toString() : QString();
}

QTreeWidgetItem *frmMain::makeItem(const TreeNode &node)
{
    auto *item = new QTreeWidgetItem;
    item->setText(0, node.Text());
    item->setIcon(0, TreeIcon(node.Image()));
    item->setData(0, RoleKey, node.Key());
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsDropEnabled;
    if (!node.ParentKey().isEmpty())
        flags |= Qt::ItemIsDragEnabled; // the root does not move
    item->setFlags(flags);
    if (!node.Children.isEmpty())
        item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    m_items.insert(node.Key(), item);
    widenFor(node);
    return item;
}

void frmMain::widenFor(const TreeNode &node)
{
    // Items are made as branches open, so the column only ever grows to the
    // widest name made so far, at the cost of one measure per item.
    const int icon = tvNodes->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, tvNodes);
    const int needed = tvNodes->indentation() * (m_nodes.depth(node.Key()) + 1) + icon +
                       tvNodes->fontMetrics().horizontalAdvance(node.Text()) + 16;
    if (needed > tvNodes->header()->sectionSize(0))
        tvNodes->header()->resizeSection(0, needed);
}

void frmMain::buildChildren(QTreeWidgetItem *item)
{
    if (!item || item->data(0, RoleChildrenBuilt).toBool())
        return;
    const TreeNode *node = m_nodes.find(item->data(0, RoleKey).toString());
    if (!node)
        return;
    const bool quiet = m_quiet;
    m_quiet = true;
    item->setData(0, RoleChildrenBuilt, true);
    QList<QTreeWidgetItem *> children;
    children.reserve(node->Children.size());
    for (const QString &childKey : node->Children)
        if (const TreeNode *child = m_nodes.find(childKey))
            children.append(makeItem(*child));
    item->addChildren(children);
    // The branch keeps the indicator it was made with while it has children:
    // a change of policy lays out the whole tree again.
    hideIndicatorIfChildless(item);
    m_quiet = quiet;
}

void frmMain::hideIndicatorIfChildless(QTreeWidgetItem *item)
{
    if (item && item->childCount() == 0)
        item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

QTreeWidgetItem *frmMain::NodeItem(const QString &key)
{
    if (QTreeWidgetItem *item = m_items.value(key))
        return item;
    const TreeNode *node = m_nodes.find(key);
    if (!node || node->ParentKey().isEmpty())
        return nullptr;
    QTreeWidgetItem *parent = NodeItem(node->ParentKey());
    buildChildren(parent);
    return m_items.value(key);
}

void frmMain::SelectNode(const QString &key)
{
    if (QTreeWidgetItem *item = NodeItem(key)) {
        tvNodes->setCurrentItem(item);
        keepInView(item);
    }
}

void frmMain::keepInView(QTreeWidgetItem *item)
{
    // The view would also scroll sideways to show the whole of the wide
    // column; only the row's own start needs to be in sight. Its sideways
    // scroll is undone before the view hears of it, so the view does not
    // scroll there and back (and draw every row again).
    QScrollBar *sideways = tvNodes->horizontalScrollBar();
    const int kept = sideways->value();
    {
        const QSignalBlocker still(sideways);
        tvNodes->scrollToItem(item);
        sideways->setValue(kept);
    }
    const int left = tvNodes->visualItemRect(item).left();
    if (left < 0 || left > tvNodes->viewport()->width() - 2 * tvNodes->indentation())
        sideways->setValue(sideways->value() + left - tvNodes->indentation());
}

void frmMain::SelectNodeQuietly(const QString &key)
{
    m_quiet = true;
    tvNodes->setCurrentItem(NodeItem(key));
    m_quiet = false;
}

PageKind *frmMain::KindOf(long kind) const { return m_pages->of(kind); }

frmCase &frmMain::CaseDialog()
{
    if (!m_case)
        m_case = new frmCase(*this);
    return *m_case;
}

QList<QWidget *> frmMain::FrameControls() const { return {menuBar(), tbMain, tvNodes}; }

void frmMain::RenameNode(const QString &key, const QString &name)
{
    if (QTreeWidgetItem *item = NodeItem(key))
        item->setText(0, name); // the rename handler brings the node and the header along
}

void frmMain::SetNodeIcon(const QString &key, const QString &icon)
{
    TreeNode *node = m_nodes.find(key);
    QTreeWidgetItem *item = NodeItem(key);
    if (!node || !item)
        return;
    node->setImage(icon);
    item->setIcon(0, TreeIcon(icon));
}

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

void frmMain::tvNodes_GotFocus()
{
    // Back from a find, the page keeps what the find selected on it.
    auto &st = programState();
    const bool afterFind = st.FindInProgress;
    st.FindInProgress = false;
    if (showNodePlace() && !afterFind)
        SetNode();
}

void frmMain::nodeSelected()
{
    // A find that never took the focus off the tree is over too.
    programState().FindInProgress = false;
    if (showNodePlace())
        SetNode();
}

bool frmMain::treeEvent(QObject *watched, QEvent *event)
{
    if (watched == tvNodes && event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // The tree also gets the focus back when a find's dialog closes,
        // which ends the find.
        if (reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
            || programState().FindInProgress)
            tvNodes_GotFocus();
        return false;
    }
    if (watched != tvNodes->viewport())
        return false;
    if (event->type() == QEvent::Resize) {
        // The column is at least as wide as the tree, so a row's highlight spans it.
        const int width = tvNodes->viewport()->width();
        if (tvNodes->header()->sectionSize(0) < width)
            tvNodes->header()->resizeSection(0, width);
        return false;
    }

    switch (event->type()) {
    case QEvent::DragEnter: {
        auto *drag = static_cast<QDragEnterEvent *>(event);
        if (drag->source() != tvNodes) {
            drag->ignore();
            return true;
        }
        m_dragKey = SelectedKey();
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::DragMove: {
        auto *drag = static_cast<QDragMoveEvent *>(event);
        const QPoint pos = drag->position().toPoint();
        const int height = tvNodes->viewport()->height();
        m_dragScrollStep = pos.y() < DragEdge ? -1 : pos.y() > height - DragEdge ? 1 : 0;
        if (m_dragScrollStep != 0 && !tmrDragScroll->isActive())
            tmrDragScroll->start();
        else if (m_dragScrollStep == 0)
            tmrDragScroll->stop();
        const QTreeWidgetItem *target = tvNodes->itemAt(pos);
        const QString targetKey = target ? target->data(0, RoleKey).toString() : QString();
        if (drag->source() == tvNodes && m_nodes.canMove(m_dragKey, targetKey) != NodeCollection::MoveCheck::Nothing)
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::DragLeave:
        tmrDragScroll->stop();
        return false;
    case QEvent::Drop: {
        tmrDragScroll->stop();
        auto *drop = static_cast<QDropEvent *>(event);
        const QTreeWidgetItem *target = tvNodes->itemAt(drop->position().toPoint());
        if (drop->source() != tvNodes || !target) {
            drop->ignore();
            return true;
        }
        // A copy action tells the view not to remove the dragged item; the
        // move is made on the node collection and mirrored in the tree.
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        const QString key = m_dragKey;
        const QString targetKey = target->data(0, RoleKey).toString();
        QTimer::singleShot(0, this, [this, key, targetKey] { MoveNode(key, targetKey); });
        return true;
    }
    default:
        break;
    }
    return false;
}

void frmMain::dragScroll()
{
    if (m_dragScrollStep == 0) {
        tmrDragScroll->stop();
        return;
    }
    QScrollBar *bar = tvNodes->verticalScrollBar();
    bar->setValue(bar->value() + m_dragScrollStep * bar->singleStep());
}

// ---------------------------------------------------------------------------
// Node contents

QTextDocument *frmMain::LoadNoteBox(const QString &key)
{
    TreeNode *node = m_nodes.find(key);
    return node ? m_noteBoxes->load(*node) : nullptr;
}

void frmMain::LoadPage(const QString &key)
{
    TreeNode *node = m_nodes.find(key);
    if (!node)
        return;
    m_noteBoxes->load(*node);
    if (PageKind *kind = m_pages->of(*node))
        kind->load(*node);
}

void frmMain::destroyContents(const QString &key)
{
    const TreeNode *node = m_nodes.find(key);
    if (!node)
        return;
    m_noteBoxes->destroy(*node);
    if (PageKind *kind = m_pages->of(*node))
        kind->destroy(*node);
}

void frmMain::UnloadControls()
{
    m_quiet = true;
    try {
        tmrRename->stop();
        for (PageKind *kind : m_pages->all())
            kind->releaseAll();
        m_noteBoxes->releaseAll();
        m_shownKind = nullptr;
        tvNodes->clear();
        tvNodes->header()->resizeSection(0, tvNodes->viewport()->width());
        m_items.clear();
        m_nodes.clear();
        for (PageKind *kind : m_pages->all())
            kind->counter() = 0;
        m_noteBoxes->counter() = 0;
    } catch (const std::exception &e) {
        reportFailure(QStringLiteral("UnloadControls()"), e);
    }
    m_quiet = false;
}

void frmMain::reportFailure(const QString &procedure, const std::exception &e)
{
    ErrorDetails details;
    details.procedure = procedure;
    details.module = QStringLiteral("frmMain");
    details.number = 5; // invalid procedure call or argument
    details.description = QString::fromLocal8Bit(e.what());
    platform().errors->report(this, details);
}

// ---------------------------------------------------------------------------
// Page switching and menus

void frmMain::SetNode()
{
    try {
        auto &st = programState();
        const QString key = SelectedKey();
        TreeNode *node = m_nodes.find(key);
        if (!node) {
            SetMenus();
            return;
        }
        const long kind = node->kind();
        st.lngNodeKind = kind;
        PageKind *page = m_pages->of(kind);
        if (m_shownKind && m_shownKind != page)
            m_shownKind->leave();
        m_shownKind = page;
        if (page) {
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
        reportFailure(QStringLiteral("SetNode()"), e);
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
// Rename

void frmMain::treeItemChanged(QTreeWidgetItem *item, int column)
{
    if (m_quiet || column != 0)
        return;
    const QString key = item->data(0, RoleKey).toString();
    TreeNode *node = m_nodes.find(key);
    if (!node)
        return;
    const QString text = item->text(0);
    if (text == node->Text())
        return;
    if (text.isEmpty()) {
        // An empty name is not taken: restore it and open the editor again.
        m_quiet = true;
        item->setText(0, node->Text());
        m_quiet = false;
        m_renameKey = key;
        tmrRename->start();
        return;
    }
    node->setText(text);
    widenFor(*node);
    if (key == SelectedKey())
        Label2->setText(text);
    markChanged();
}

void frmMain::markChanged()
{
    programState().Saved = false;
    SetMenus();
}

void frmMain::SetNodeNameAndNote(const QString &key, const QString &name, const QString &note)
{
    QTreeWidgetItem *item = NodeItem(key);
    if (!item)
        return;
    item->setText(0, name); // the rename handler brings the node and the header along
    if (QTextDocument *box = LoadNoteBox(key); box && PlainTextOf(box) != note)
        box->setPlainText(note);
    markChanged();
}

void frmMain::mnuNodeRename_Click()
{
    if (QTreeWidgetItem *item = tvNodes->currentItem())
        tvNodes->editItem(item, 0);
}

// ---------------------------------------------------------------------------
// New nodes

QString frmMain::CreateNode(const QString &parentKey, long kind, const QString &name, const QString &icon,
                           bool listMode, const QString &note, const NodeBody &body, bool rename)
{
    QTreeWidgetItem *parentItem = NodeItem(parentKey);
    PageKind *page = m_pages->of(kind);
    if (!parentItem || !page)
        return {};
    if (m_nodes.depth(parentKey) >= MaxDepth) {
        MsgBox(this, TooDeepText, MsgButtons::Ok, MsgIcon::Warning);
        return {};
    }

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
    buildChildren(parentItem); // before the node joins, so it gets one item

    NodeTag tag;
    tag.page = int(counter);
    tag.noteBox = int(noteBoxes);
    tag.low = listMode;

    TreeNode *node = m_nodes.add(parentKey, key, name, icon);
    node->setTag(tag.toString());
    m_nodes.setStored(*node, note, body);

    m_quiet = true;
    QTreeWidgetItem *item = makeItem(*node);
    item->setData(0, RoleChildrenBuilt, true);
    parentItem->addChild(item);
    m_quiet = false;
    LoadPage(key);
    parentItem->setExpanded(true);
    // The tag is set, so the page switch finds the node's contents.
    SelectNode(key);
    markChanged();
    if (rename)
        tvNodes->editItem(NodeItem(key), 0);
    return key;
}

void frmMain::addNode(long kind)
{
    if (PageKind *page = m_pages->of(kind))
        CreateNode(SelectedKey(), kind, UntitledName(kind), NewNodeIcon(kind), page->newInListMode(), QString(),
                   page->newBody(), true);
}

void frmMain::mnuNodeFolder_Click() { addNode(KindFolder); }
void frmMain::mnuNodeNote_Click() { addNode(KindNote); }
void frmMain::mnuNodeList_Click() { addNode(KindList); }
void frmMain::mnuNodeAlbum_Click() { addNode(KindAlbum); }
void frmMain::mnuNodeHyper_Click() { addNode(KindHyper); }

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
    const QString parentKey = node->ParentKey();
    const QStringList keys = m_nodes.subtree(key);
    for (const QString &k : keys)
        destroyContents(k);
    QTreeWidgetItem *item = m_items.value(key);
    for (const QString &k : keys)
        m_items.remove(k);
    m_quiet = true;
    QTreeWidgetItem *parentItem = m_items.value(parentKey);
    tvNodes->setCurrentItem(parentItem);
    delete item;
    hideIndicatorIfChildless(parentItem);
    m_quiet = false;
    m_nodes.removeSubtree(key);

    markChanged();
    nodeSelected();
    SetMenus();
    for (PageKind *kind : m_pages->all())
        kind->nodesDeleted();
}

bool frmMain::MoveNode(const QString &key, const QString &targetKey)
{
    switch (m_nodes.canMove(key, targetKey)) {
    case NodeCollection::MoveCheck::Nothing: return false;
    case NodeCollection::MoveCheck::TooDeep:
        MsgBox(this, TooDeepText, MsgButtons::Ok, MsgIcon::Warning);
        return false;
    case NodeCollection::MoveCheck::Ok: break;
    }
    QTreeWidgetItem *item = NodeItem(key);
    QTreeWidgetItem *target = NodeItem(targetKey);
    if (!item || !target || !item->parent())
        return false;
    buildChildren(target); // before the move, so the node is not made twice
    m_quiet = true;
    QTreeWidgetItem *oldParent = item->parent();
    oldParent->removeChild(item);
    hideIndicatorIfChildless(oldParent);
    target->addChild(item);
    target->setExpanded(true);
    tvNodes->setCurrentItem(item);
    m_quiet = false;
    m_nodes.move(key, targetKey);
    widenFor(*m_nodes.find(key));
    keepInView(item);
    markChanged();
    nodeSelected();
    return true;
}

// ---------------------------------------------------------------------------
// Properties and case

void frmMain::mnuNodeProperties_Click()
{
    auto &st = programState();
    // While an item of the folder page was chosen, the dialog works on its node.
    QString key = st.ListViewFlag && m_shownKind ? m_shownKind->chosenItemKey() : QString();
    if (!key.isEmpty())
        st.lngNodeKind = GetNodeType(key); // the dialog of the item shown selected, not of one clicked before
    else
        key = SelectedKey();
    if (!m_nodes.contains(key))
        return;
    if (PageKind *page = m_pages->of(st.lngNodeKind)) {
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
    if (PageKind *page = m_pages->of(programState().lngNodeKind))
        page->changeCase();
}

} // namespace cairn
