// The node tree: lazily made items, selection, rename, drag and drop and
// the tree's focus rules.
#include "shell/NodeTree.h"

#include "icons/TreeIcons.h"
#include "pages/ProgramState.h"
#include "platform/Platform.h"
#include "tree/NodeCollection.h"
#include "tree/NodeModel.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>

namespace cairn {

namespace {

constexpr int RoleKey = Qt::UserRole;
constexpr int RoleChildrenBuilt = Qt::UserRole + 1;
constexpr int DragEdge = 16; // pixels from the tree's edge where a drag scrolls

const QString TooDeepText = QStringLiteral("You cannot add more than 255 node to a subnode.");

QString keyOf(const QTreeWidgetItem *item) { return item ? item->data(0, RoleKey).toString() : QString(); }

} // namespace

NodeTree::NodeTree(QTreeWidget *view, NodeCollection &nodes, QWidget *window)
    : QObject(window), tvNodes(view), m_nodes(nodes), m_window(window)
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
    tvNodes->viewport()->installEventFilter(this);
    tvNodes->installEventFilter(this);
    connect(tvNodes, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *current) {
        if (current)
            keepInView(current);
        if (m_quiet || !current)
            return;
        Q_EMIT selected();
    });
    connect(tvNodes, &QTreeWidget::itemPressed, this, &NodeTree::pressed);
    connect(tvNodes, &QTreeWidget::itemChanged, this, &NodeTree::itemChanged);
    connect(tvNodes, &QTreeWidget::itemExpanded, this, &NodeTree::buildChildren);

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
    connect(tmrDragScroll, &QTimer::timeout, this, &NodeTree::dragScroll);
}

NodeTree::~NodeTree()
{
    // The view outlives the tree in its window: it tells nothing any more.
    tvNodes->viewport()->removeEventFilter(this);
    tvNodes->removeEventFilter(this);
    disconnect(tvNodes, nullptr, this, nullptr);
}

// ---------------------------------------------------------------------------
// Selection

QString NodeTree::SelectedKey() const { return keyOf(tvNodes->currentItem()); }

void NodeTree::SelectNode(const QString &key)
{
    if (QTreeWidgetItem *item = NodeItem(key)) {
        tvNodes->setCurrentItem(item);
        keepInView(item);
    }
}

void NodeTree::SelectNodeQuietly(const QString &key)
{
    m_quiet = true;
    tvNodes->setCurrentItem(NodeItem(key));
    m_quiet = false;
}

void NodeTree::keepInView(QTreeWidgetItem *item)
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

// ---------------------------------------------------------------------------
// Items

QTreeWidgetItem *NodeTree::makeItem(const TreeNode &node)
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

void NodeTree::widenFor(const TreeNode &node)
{
    // Items are made as branches open, so the column only ever grows to the
    // widest name made so far, at the cost of one measure per item.
    const int icon = tvNodes->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, tvNodes);
    const int needed = tvNodes->indentation() * (m_nodes.depth(node.Key()) + 1) + icon +
                       tvNodes->fontMetrics().horizontalAdvance(node.Text()) + 16;
    if (needed > tvNodes->header()->sectionSize(0))
        tvNodes->header()->resizeSection(0, needed);
}

void NodeTree::buildChildren(QTreeWidgetItem *item)
{
    if (!item || item->data(0, RoleChildrenBuilt).toBool())
        return;
    const TreeNode *node = m_nodes.find(keyOf(item));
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

void NodeTree::hideIndicatorIfChildless(QTreeWidgetItem *item)
{
    if (item && item->childCount() == 0)
        item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

QTreeWidgetItem *NodeTree::NodeItem(const QString &key)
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

bool NodeTree::RenameNode(const QString &key, const QString &name)
{
    QTreeWidgetItem *item = NodeItem(key);
    if (item)
        item->setText(0, name); // the rename handler brings the node along
    return item != nullptr;
}

void NodeTree::SetNodeIcon(const QString &key, const QString &icon)
{
    TreeNode *node = m_nodes.find(key);
    QTreeWidgetItem *item = NodeItem(key);
    if (!node || !item)
        return;
    node->setImage(icon);
    item->setIcon(0, TreeIcon(icon));
}

void NodeTree::ShowRoot()
{
    const TreeNode *root = m_nodes.root();
    if (!root)
        return;
    m_quiet = true;
    QTreeWidgetItem *rootItem = makeItem(*root);
    buildChildren(rootItem);
    tvNodes->addTopLevelItem(rootItem);
    rootItem->setExpanded(true);
    m_quiet = false;
}

void NodeTree::Clear()
{
    m_quiet = true;
    tmrRename->stop();
    tvNodes->clear();
    tvNodes->header()->resizeSection(0, tvNodes->viewport()->width());
    m_items.clear();
    m_nodes.clear();
    m_quiet = false;
}

// ---------------------------------------------------------------------------
// Rename

void NodeTree::itemChanged(QTreeWidgetItem *item, int column)
{
    if (m_quiet || column != 0)
        return;
    const QString key = keyOf(item);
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
    Q_EMIT renamed(key, text);
}

void NodeTree::mnuNodeRename_Click()
{
    if (QTreeWidgetItem *item = tvNodes->currentItem())
        tvNodes->editItem(item, 0);
}

// ---------------------------------------------------------------------------
// New, removed and moved nodes

void NodeTree::tooDeep() { MsgBox(m_window, TooDeepText, MsgButtons::Ok, MsgIcon::Warning); }

bool NodeTree::MayAddUnder(const QString &parentKey)
{
    if (!NodeItem(parentKey))
        return false;
    if (m_nodes.depth(parentKey) >= MaxDepth) {
        tooDeep();
        return false;
    }
    return true;
}

TreeNode *NodeTree::AddNode(const QString &parentKey, const QString &key, const QString &name, const QString &icon)
{
    QTreeWidgetItem *parentItem = NodeItem(parentKey);
    if (!parentItem)
        return nullptr;
    buildChildren(parentItem); // before the node joins, so it gets one item
    TreeNode *node = m_nodes.add(parentKey, key, name, icon);
    m_quiet = true;
    QTreeWidgetItem *item = makeItem(*node);
    item->setData(0, RoleChildrenBuilt, true);
    parentItem->addChild(item);
    m_quiet = false;
    return node;
}

void NodeTree::ShowNew(const QString &key, bool rename)
{
    QTreeWidgetItem *item = NodeItem(key);
    if (!item || !item->parent())
        return;
    item->parent()->setExpanded(true);
    SelectNode(key);
    Q_EMIT changed();
    if (rename)
        tvNodes->editItem(item, 0);
}

void NodeTree::RemoveNode(const QString &key)
{
    const TreeNode *node = m_nodes.find(key);
    if (!node)
        return;
    const QString parentKey = node->ParentKey();
    QTreeWidgetItem *item = m_items.value(key);
    for (const QString &k : m_nodes.subtree(key))
        m_items.remove(k);
    m_quiet = true;
    QTreeWidgetItem *parentItem = m_items.value(parentKey);
    tvNodes->setCurrentItem(parentItem);
    delete item;
    hideIndicatorIfChildless(parentItem);
    m_quiet = false;
    m_nodes.removeSubtree(key);
}

bool NodeTree::MoveNode(const QString &key, const QString &targetKey)
{
    switch (m_nodes.canMove(key, targetKey)) {
    case NodeCollection::MoveCheck::Nothing: return false;
    case NodeCollection::MoveCheck::TooDeep:
        tooDeep();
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
    Q_EMIT changed();
    Q_EMIT selected();
    return true;
}

// ---------------------------------------------------------------------------
// Focus, drag and drop

void NodeTree::tvNodes_GotFocus()
{
    // Back from a find, the page keeps what the find selected on it.
    auto &st = programState();
    const bool afterFind = st.FindInProgress;
    st.FindInProgress = false;
    Q_EMIT focused(!afterFind);
}

bool NodeTree::eventFilter(QObject *watched, QEvent *event)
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
    return dragEvent(event);
}

bool NodeTree::dragEvent(QEvent *event)
{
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
        const QString targetKey = keyOf(tvNodes->itemAt(pos));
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
        const QString targetKey = keyOf(target);
        QTimer::singleShot(0, this, [this, key, targetKey] { MoveNode(key, targetKey); });
        return true;
    }
    default:
        return false;
    }
}

void NodeTree::dragScroll()
{
    if (m_dragScrollStep == 0) {
        tmrDragScroll->stop();
        return;
    }
    QScrollBar *bar = tvNodes->verticalScrollBar();
    bar->setValue(bar->value() + m_dragScrollStep * bar->singleStep());
}

} // namespace cairn
