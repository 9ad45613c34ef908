// The node tree of the main window: its items, page switching, the enabling
// of menus and buttons, the folder page, and the node commands (new, rename,
// delete, move, properties, case).
#include "shell/frmMain.h"

#include "platform/Platform.h"
#include "shell/ProgramState.h"
#include "tree/MinTimer.h"
#include "tree/NodeModel.h"
#include "tree/PageContents.h"
#include "tree/TreeIcons.h"
#include "tree/frmFolderPro.h"

#include <QAction>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeWidget>

#include <exception>
#include <functional>

namespace cairn {

namespace {

// The data role that holds a node's key, on tree items and folder-page items alike.
constexpr int RoleKey = Qt::UserRole;
// Set on a tree item once its child items exist; buildChildren skips any item that carries it.
constexpr int RoleChildrenBuilt = Qt::UserRole + 1;
constexpr int DragEdge = 16; // pixels from the tree's edge where a drag scrolls

// Hands the events of the tree to the main window.
class TreeEvents final : public QObject {
public:
    // The filter is parented to the main window, so Qt deletes it with the window; the handler
    // sees every event of the objects it watches.
    TreeEvents(QObject *parent, std::function<bool(QObject *, QEvent *)> handler)
        : QObject(parent), m_handler(std::move(handler))
    {
    }
    // A true result from the handler swallows the event; false lets the watched widget handle it
    // as usual.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Not while the window is being taken apart: it is no main window then.
        return qobject_cast<frmMain *>(parent()) && m_handler(watched, event);
    }

private:
    std::function<bool(QObject *, QEvent *)> m_handler;
};

// Shown when adding a node under the selected one, or moving a node, would go past the allowed
// depth.
const QString TooDeepText = QStringLiteral("You cannot add more than 255 node to a subnode.");

// A null action is skipped, so callers need not check each menu item or toolbar button first.
void enable(QAction *action, bool on)
{
    if (action)
        action->setEnabled(on);
}

// Empty for a null widget or for one that was never given an owner.
QString ownerOf(const QObject *widget)
{
    return widget ? widget->property(PageOwnerProperty).toString() : QString();
}

// The next index the counter gives that no element of the array holds.
template <typename W>
int nextFreeIndex(const QHash<int, W *> &array, long &counter)
{
    // The counter always advances at least once, so the index it held before is never handed out
    // again. For example, counter 4 with index 5 already in the array gives 6 and leaves the
    // counter at 6.
    do {
        ++counter;
    } while (array.contains(int(counter)));
    return int(counter);
}

// A list-like page: rows without a tree, several rows selectable.
QTreeWidget *newRowsPage()
{
    auto *page = new QTreeWidget;
    page->setRootIsDecorated(false);
    page->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return page;
}

// Reads the node's tag text into a NodeTag that starts default-constructed.
NodeTag tagOf(const TreeNode &node)
{
    NodeTag tag;
    NodeTag::parse(node.Tag(), &tag);
    return tag;
}

// The labels with which a folder-page item names itself to a dialog.
void clearPropLabels(ProgramState &st)
{
    for (QString *label : {&st.PropFolderLabel, &st.PropNoteLabel, &st.PropListLabel, &st.PropAlbumLabel,
                           &st.PropHyperLabel})
        label->clear();
}

// Deletes and removes every element except 0, the hidden template, which stays for the next
// document. erase returns the next iterator, so the loop stays valid while it removes entries.
template <typename W>
void unloadArray(QHash<int, W *> &array)
{
    for (auto it = array.begin(); it != array.end();) {
        if (it.key() == 0) {
            ++it;
            continue;
        }
        delete it.value();
        it = array.erase(it);
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Set-up

void frmMain::createTree()
{
    tvNodes->setColumnCount(1);
    tvNodes->setUniformRowHeights(true);
    // Single selection and no edit triggers: renaming starts only through editItem, from the
    // rename command, a new node or the retry timer.
    tvNodes->setSelectionMode(QAbstractItemView::SingleSelection);
    tvNodes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Internal drag and drop is checked by treeEvent on the viewport. The view's own drop
    // indicator and auto scroll are off, so that filter and tmrDragScroll alone decide drops and
    // scrolling.
    tvNodes->setDragEnabled(true);
    tvNodes->setAcceptDrops(true);
    tvNodes->viewport()->setAcceptDrops(true);
    tvNodes->setDragDropMode(QAbstractItemView::DragDrop);
    tvNodes->setDropIndicatorShown(false);
    tvNodes->setAutoScroll(false); // the drag scroll timer does it
    // One filter serves both the viewport (drag events) and the tree itself (focus events);
    // treeEvent tells them apart by the watched object.
    auto *events = new TreeEvents(this, [this](QObject *watched, QEvent *event) { return treeEvent(watched, event); });
    tvNodes->viewport()->installEventFilter(events);
    tvNodes->installEventFilter(events);
    // m_quiet silences this while items are added, moved or removed in code, so only real
    // current-item changes load a page.
    connect(tvNodes, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *current) {
        if (m_quiet || !current)
            return;
        programState().ListViewFlag = false;
        tvNodes_GotFocus();
    });
    // Pressing a tree item makes the tree, not the folder page, the source of the chosen node for
    // the properties command.
    connect(tvNodes, &QTreeWidget::itemPressed, this, [] { programState().ListViewFlag = false; });
    connect(tvNodes, &QTreeWidget::itemChanged, this, &frmMain::treeItemChanged);
    // Child items are made only when a node is first expanded.
    connect(tvNodes, &QTreeWidget::itemExpanded, this, &frmMain::buildChildren);

    // A rejected empty name reopens the editor 100 ms later, outside the itemChanged handler.
    // m_renameKey picks the item; if that key has no item by then, nothing happens.
    tmrRename.setSingleShot(true);
    tmrRename.setInterval(100);
    connect(&tmrRename, &QTimer::timeout, this, [this] {
        if (QTreeWidgetItem *item = m_items.value(m_renameKey))
            tvNodes->editItem(item, 0);
    });
    // Ticks every 200 ms while a drag hovers near the top or bottom edge; each tick scrolls one
    // step.
    tmrDragScroll.setInterval(200);
    connect(&tmrDragScroll, &QTimer::timeout, this, &frmMain::dragScroll);

    // Note boxes: one shown at a time in the area under the page.
    auto *boxes = new QWidget(picContainer);
    m_noteBoxes = new QStackedLayout(boxes);
    m_noteBoxes->setContentsMargins(0, 0, 0, 0);
    // The note-box stack joins picContainer's layout if it has one; otherwise it becomes the only
    // page of a new stacked layout there.
    if (QLayout *existing = picContainer->layout()) {
        existing->addWidget(boxes);
    } else {
        auto *stack = new QStackedLayout(picContainer);
        stack->setContentsMargins(0, 0, 0, 0);
        stack->addWidget(boxes);
    }

    // The folder page.
    lstviwIcon = new QListWidget(picPage);
    lstviwIcon->setObjectName(QStringLiteral("lstviwIcon"));
    lstviwIcon->setViewMode(QListView::IconMode);
    lstviwIcon->setIconSize(QSize(32, 32));
    lstviwIcon->setMovement(QListView::Static);
    lstviwIcon->setResizeMode(QListView::Adjust);
    lstviwIcon->setWordWrap(true);
    lstviwIcon->setGridSize(QSize(96, 72));
    lstviwIcon->setContextMenuPolicy(Qt::CustomContextMenu);
    picPage->addWidget(lstviwIcon);
    // Marks the folder page as the source of the chosen node and records the node's kind, which
    // mnuNodeProperties_Click reads in place of the tree's selection.
    auto itemChosen = [this](QListWidgetItem *item) {
        if (!item)
            return;
        programState().ListViewFlag = true;
        programState().lngNodeKind = GetNodeType(nodeKeyOfListItem(item));
    };
    connect(lstviwIcon, &QListWidget::itemPressed, this, itemChosen);
    connect(lstviwIcon, &QListWidget::itemClicked, this, itemChosen);
    // A double-click selects the child in the tree, and currentItemChanged then loads its page.
    connect(lstviwIcon, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { SelectNode(nodeKeyOfListItem(item)); });
    // A right-click makes the item current and chosen before the menu opens, so popNode's commands
    // act on it. A click on empty space shows no menu.
    connect(lstviwIcon, &QWidget::customContextMenuRequested, this, [this, itemChosen](const QPoint &pos) {
        QListWidgetItem *item = lstviwIcon->itemAt(pos);
        if (!item)
            return;
        lstviwIcon->setCurrentItem(item);
        itemChosen(item);
        SetMenus();
        popNode->popup(lstviwIcon->viewport()->mapToGlobal(pos));
    });

    popNode = new QMenu(this);
    popNode->setObjectName(QStringLiteral("popNode"));
    popNodeFind = popNode->addAction(QStringLiteral("&Find"));
    popNodeFind->setObjectName(QStringLiteral("popNodeFind"));
    popNodeNext = popNode->addAction(QStringLiteral("Find &Next"));
    popNodeNext->setObjectName(QStringLiteral("popNodeNext"));
    popNode->addSeparator();
    popNodeCase = popNode->addAction(QStringLiteral("Change &Case..."));
    popNodeCase->setObjectName(QStringLiteral("popNodeCase"));
    popNodeProperties = popNode->addAction(QStringLiteral("&Properties..."));
    popNodeProperties->setObjectName(QStringLiteral("popNodeProperties"));
    connect(popNodeFind, &QAction::triggered, this, &frmMain::mnuToolsFind_Click);
    connect(popNodeNext, &QAction::triggered, this, &frmMain::mnuToolsFindnext_Click);
    connect(popNodeCase, &QAction::triggered, this, &frmMain::popNodeCase_Click);
    connect(popNodeProperties, &QAction::triggered, this, &frmMain::popNodeProperties_Click);

    // An album in thumbnail mode, shown as its titles until the album page comes.
    lstAlbumTitles = new QListWidget(picPage);
    lstAlbumTitles->setObjectName(QStringLiteral("lstAlbumTitles"));
    lstAlbumTitles->setSelectionMode(QAbstractItemView::ExtendedSelection);
    picPage->addWidget(lstAlbumTitles);
    // Copies the list's selection into the album entry by row index, so showAlbumPage can restore
    // it when it refills the list. It is ignored when the list's owner is not a known album.
    connect(lstAlbumTitles, &QListWidget::itemSelectionChanged, this, [this] {
        const QString key = ownerOf(lstAlbumTitles);
        if (!m_albums.contains(key))
            return;
        AlbumEntry &album = m_albums.album(key);
        album.selected.clear();
        for (int i = 0; i < lstAlbumTitles->count(); ++i)
            if (lstAlbumTitles->item(i)->isSelected())
                album.selected.insert(i);
    });

    // Element 0 of every array: a template that is never shown.
    txtText.insert(0, new QTextEdit(this));
    txtNote.insert(0, new QPlainTextEdit(this));
    lvList.insert(0, new QTreeWidget(this));
    lvAlbum.insert(0, new QTreeWidget(this));
    lvLinks.insert(0, new QTreeWidget(this));
    // The templates are parented to the window but hidden; OwnedPage never returns element 0.
    for (QWidget *w : {static_cast<QWidget *>(txtText[0]), static_cast<QWidget *>(txtNote[0]),
                       static_cast<QWidget *>(lvList[0]), static_cast<QWidget *>(lvAlbum[0]),
                       static_cast<QWidget *>(lvLinks[0])})
        w->hide();

    minTimer = new MinTimer(this);
    // MinTimer's Timer signal drives autosave through autoSaveTimer.
    connect(minTimer, &MinTimer::Timer, this, &frmMain::autoSaveTimer);
}

// ---------------------------------------------------------------------------
// Selection

QString frmMain::SelectedKey() const
{
    // Empty when no tree item is current.
    const QTreeWidgetItem *item = tvNodes->currentItem();
    return item ? item->data(0, RoleKey).toString() : QString();
}

// Makes an item without children and registers it in m_items by key. A node that has children
// still gets an expand indicator, so that expanding it runs buildChildren.
QTreeWidgetItem *frmMain::makeItem(const TreeNode &node)
{
    auto *item = new QTreeWidgetItem;
    item->setText(0, node.Text());
    item->setIcon(0, TreeIcon(node.Image()));
    item->setData(0, RoleKey, node.Key());
    // Every item is editable for renaming and accepts drops, so any node can be a move target.
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsDropEnabled;
    if (!node.ParentKey().isEmpty())
        flags |= Qt::ItemIsDragEnabled; // the root does not move
    item->setFlags(flags);
    if (!node.Children.isEmpty())
        item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    m_items.insert(node.Key(), item);
    return item;
}

// Makes the child items of an item once. m_quiet is saved and restored rather than simply cleared,
// so a caller that had already set it stays quiet afterwards.
void frmMain::buildChildren(QTreeWidgetItem *item)
{
    if (!item || item->data(0, RoleChildrenBuilt).toBool())
        return;
    const TreeNode *node = m_nodes.find(item->data(0, RoleKey).toString());
    if (!node)
        return;
    const bool quiet = m_quiet;
    m_quiet = true;
    // The flag is set before the children are made, so the item counts as built from here on.
    item->setData(0, RoleChildrenBuilt, true);
    QList<QTreeWidgetItem *> children;
    children.reserve(node->Children.size());
    // Child keys that have no node are skipped.
    for (const QString &childKey : node->Children)
        if (const TreeNode *child = m_nodes.find(childKey))
            children.append(makeItem(*child));
    item->addChildren(children);
    // Once built, the arrow shows only if at least one child item was added.
    item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
    m_quiet = quiet;
}

// Finds or makes the item for a key. An item not yet built is made by recursing to its parent and
// building that parent's children. For a key two levels below the deepest built item, the
// grandparent's children are built first, then the parent's. Returns null for unknown keys, and
// for a root that has no item.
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

// Setting the current item fires currentItemChanged, which loads the node's page unless m_quiet is
// set.
void frmMain::SelectNode(const QString &key)
{
    if (QTreeWidgetItem *item = NodeItem(key)) {
        tvNodes->setCurrentItem(item);
        tvNodes->scrollToItem(item);
    }
}

// An empty tag is filled in from the selected node and also goes back to the caller through the
// reference.
int frmMain::GetTagValue(int which, QString &tag) const
{
    if (tag.isEmpty()) {
        if (const TreeNode *node = m_nodes.find(SelectedKey()))
            tag = node->Tag();
    }
    // For which equal to 3, the answer comes from whether the selected node's own tag ends in
    // "low", not from the passed tag; every other value goes to TagValue.
    if (which == 3) {
        const TreeNode *node = m_nodes.find(SelectedKey());
        return node && node->Tag().endsWith(QStringLiteral("low")) ? 1 : 0;
    }
    return TagValue(which, tag);
}

// Refreshes the caption and the level panel for the selected node and loads its page. The load is
// skipped right after a find sets FindInProgress; the flag is cleared on every call, so only one
// load is skipped.
void frmMain::tvNodes_GotFocus()
{
    auto &st = programState();
    const QString key = SelectedKey();
    if (const TreeNode *node = m_nodes.find(key)) {
        Label2->setText(node->Text());
        SetPanelText(QStringLiteral("Level"), QStringLiteral("Level: ") + QString::number(m_nodes.depth(key)));
        if (!st.FindInProgress)
            SetNode();
    }
    st.FindInProgress = false;
}

bool frmMain::treeEvent(QObject *watched, QEvent *event)
{
    if (watched == tvNodes && event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // Only focus from the mouse or Tab keys reloads the page. The event is passed on in every
        // case, so the tree still takes focus.
        if (reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            tvNodes_GotFocus();
        return false;
    }
    if (watched != tvNodes->viewport())
        return false;

    switch (event->type()) {
    case QEvent::DragEnter: {
        auto *drag = static_cast<QDragEnterEvent *>(event);
        // Drags from outside this tree are refused. The dragged node is the selected one, which is
        // kept for the moves and the drop that follow.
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
        // The step is -1 within DragEdge pixels of the top and +1 within DragEdge of the bottom.
        // With a 300-pixel viewport, y 10 scrolls up, y 290 scrolls down and y 150 stops the
        // timer.
        m_dragScrollStep = pos.y() < DragEdge ? -1 : pos.y() > height - DragEdge ? 1 : 0;
        if (m_dragScrollStep != 0 && !tmrDragScroll.isActive())
            tmrDragScroll.start();
        else if (m_dragScrollStep == 0)
            tmrDragScroll.stop();
        const QTreeWidgetItem *target = tvNodes->itemAt(pos);
        const QString targetKey = target ? target->data(0, RoleKey).toString() : QString();
        // The drop is offered wherever canMove reports anything but Nothing. A TooDeep target is
        // still accepted, so that MoveNode can show the warning.
        if (drag->source() == tvNodes && m_nodes.canMove(m_dragKey, targetKey) != NodeCollection::MoveCheck::Nothing)
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::DragLeave:
        // Returns false so the view still sees the leave.
        tmrDragScroll.stop();
        return false;
    case QEvent::Drop: {
        tmrDragScroll.stop();
        auto *drop = static_cast<QDropEvent *>(event);
        const QTreeWidgetItem *target = tvNodes->itemAt(drop->position().toPoint());
        // A drop that lands on no item, or that came from elsewhere, does nothing.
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
        // The move runs after the drop event has returned, so the tree is not changed while the
        // view is still handling the drag. The keys are captured by value.
        QTimer::singleShot(0, this, [this, key, targetKey] { MoveNode(key, targetKey); });
        return true;
    }
    default:
        break;
    }
    return false;
}

// Moves the scroll bar one single step per tick in the sign of m_dragScrollStep; the bar clamps at
// its ends. The timer stops itself if the step has fallen to zero.
void frmMain::dragScroll()
{
    if (m_dragScrollStep == 0) {
        tmrDragScroll.stop();
        return;
    }
    QScrollBar *bar = tvNodes->verticalScrollBar();
    bar->setValue(bar->value() + m_dragScrollStep * bar->singleStep());
}

// ---------------------------------------------------------------------------
// Page widgets

QPlainTextEdit *frmMain::LoadNoteBox(const QString &key)
{
    // Returns the node's note box and makes it on first request; returns null for an unknown key.
    TreeNode *node = m_nodes.find(key);
    if (!node)
        return nullptr;
    NodeTag tag = tagOf(*node);
    // An existing box is reused only if the slot at the tag's index belongs to this key.
    if (QPlainTextEdit *box = OwnedPage(txtNote, tag.noteBox, key))
        return box;
    if (tag.noteBox <= 0 || txtNote.contains(tag.noteBox)) {
        // The index is taken (a file that repeats it): give the node its own.
        tag.noteBox = nextFreeIndex(txtNote, programState().lngSNoteCounter);
        // The new index is written back into the node's tag, so later lookups by tag find this
        // box.
        node->setTag(tag.toString());
    }
    auto *box = new QPlainTextEdit;
    box->setObjectName(QStringLiteral("txtNote") + QString::number(tag.noteBox));
    box->setProperty(PageOwnerProperty, key);
    box->setPlainText(m_nodes.storedNoteBox(*node));
    // The box joins the stack but is not made current; SetNode does that.
    m_noteBoxes->addWidget(box);
    txtNote.insert(tag.noteBox, box);
    // Connected after filling, so setPlainText does not mark the document unsaved.
    connect(box, &QPlainTextEdit::textChanged, this, &frmMain::markChanged);
    return box;
}

void frmMain::LoadPage(const QString &key)
{
    // Makes the note box and, for notes, lists, hyperlink nodes and list-mode albums, the page
    // widget, once per node. It returns early when the node already owns its page, and folders get
    // no page widget here.
    TreeNode *node = m_nodes.find(key);
    if (!node)
        return;
    LoadNoteBox(key);
    const long kind = node->kind();
    NodeTag tag = tagOf(*node);
    auto &st = programState();

    // True when the node has no page in the array yet; a page index of 0 or
    // one another node holds then gets the next free index.
    auto needsPage = [&](const auto &array, long &counter) {
        if (OwnedPage(array, tag.page, key))
            return false;
        if (tag.page <= 0 || array.contains(tag.page)) {
            tag.page = nextFreeIndex(array, counter);
            // tag is captured by reference and shared with place, so the index chosen here also
            // names the page and its slot in the array.
            node->setTag(tag.toString());
        }
        return true;
    };
    // Names the new page after its array and index, and files it there.
    auto place = [&](auto &array, const QString &name, auto *page) {
        page->setObjectName(name + QString::number(tag.page));
        page->setProperty(PageOwnerProperty, key);
        picPage->addWidget(page);
        array.insert(tag.page, page);
    };

    switch (kind) {
    case KindNote: {
        if (!needsPage(txtText, st.lngNoteCounter))
            return;
        // The page takes plain text only. It is filled before textChanged is connected, so filling
        // does not mark a change.
        auto *page = new QTextEdit;
        page->setAcceptRichText(false);
        FillNotePage(page, m_nodes.storedBody(*node).note());
        place(txtText, QStringLiteral("txtText"), page);
        connect(page, &QTextEdit::textChanged, this, &frmMain::markChanged);
        break;
    }
    case KindList: {
        if (!needsPage(lvList, st.lngListCounter))
            return;
        QTreeWidget *page = newRowsPage();
        page->setUniformRowHeights(true);
        FillListPage(page, m_nodes.storedBody(*node).list());
        place(lvList, QStringLiteral("lvList"), page);
        break;
    }
    case KindHyper: {
        if (!needsPage(lvLinks, st.lngHyperCounter))
            return;
        QTreeWidget *page = newRowsPage();
        FillLinkPage(page, m_nodes.storedBody(*node).hyper());
        place(lvLinks, QStringLiteral("lvLinks"), page);
        break;
    }
    case KindAlbum: {
        // The album's body enters m_albums once, whatever its mode. Only list mode (tag.low) gets
        // a page widget here; thumbnail mode is shown through lstAlbumTitles.
        if (!m_albums.contains(key))
            m_albums.setBody(key, m_nodes.storedBody(*node).album(), tag.low);
        if (!tag.low || !needsPage(lvAlbum, st.lngAlbCounter))
            return;
        QTreeWidget *page = newRowsPage();
        // The image counter is passed in for the row keys.
        FillAlbumList(page, m_albums.body(key), &st.lngImageCounter);
        place(lvAlbum, QStringLiteral("lvAlbum"), page);
        break;
    }
    default:
        break;
    }
}

// Only the node's own widget counts, so an index held by another node's page gives null. Folders
// and thumbnail-mode albums give null too.
QWidget *frmMain::PageWidget(const QString &key) const
{
    const TreeNode *node = m_nodes.find(key);
    if (!node)
        return nullptr;
    const NodeTag tag = tagOf(*node);
    switch (node->kind()) {
    case KindNote: return OwnedPage(txtText, tag.page, key);
    case KindList: return OwnedPage(lvList, tag.page, key);
    case KindHyper: return OwnedPage(lvLinks, tag.page, key);
    case KindAlbum: return tag.low ? OwnedPage(lvAlbum, tag.page, key) : nullptr;
    default: return nullptr;
    }
}

// Deletes the node's note box and page, each only if the node owns that slot, and frees the slots.
// The titles list is cleared if it showed this album. The node must still exist, because its tag
// supplies the indexes.
void frmMain::destroyWidgets(const QString &key)
{
    const TreeNode *node = m_nodes.find(key);
    if (!node)
        return;
    const NodeTag tag = tagOf(*node);
    auto drop = [&](auto &array, int index) {
        if (auto *widget = OwnedPage(array, index, key)) {
            array.remove(index);
            delete widget;
        }
    };
    drop(txtNote, tag.noteBox);
    switch (node->kind()) {
    case KindNote: drop(txtText, tag.page); break;
    case KindList: drop(lvList, tag.page); break;
    case KindHyper: drop(lvLinks, tag.page); break;
    case KindAlbum: drop(lvAlbum, tag.page); break;
    default: break;
    }
    if (ownerOf(lstAlbumTitles) == key) {
        lstAlbumTitles->clear();
        lstAlbumTitles->setProperty(PageOwnerProperty, QString());
    }
}

// Keeps the album entries whose node still exists and hands that set to removeOrphans; it runs
// after a subtree is deleted.
void frmMain::RemoveOrphanThumbs()
{
    QSet<QString> alive;
    for (const QString &album : m_albums.keys())
        if (m_nodes.contains(album))
            alive.insert(album);
    m_albums.removeOrphans(alive);
}

// Empties everything for a new document: page widgets except the templates, both lists, the tree
// items, nodes, albums and counters. m_quiet keeps the signals raised by clearing from loading
// pages or marking changes.
void frmMain::UnloadControls()
{
    m_quiet = true;
    tmrRename.stop();
    unloadArray(txtText);
    unloadArray(txtNote);
    unloadArray(lvList);
    unloadArray(lvAlbum);
    unloadArray(lvLinks);
    unloadArray(tnAlbum);
    lstviwIcon->clear();
    lstAlbumTitles->clear();
    lstAlbumTitles->setProperty(PageOwnerProperty, QString());
    tvNodes->clear();
    m_items.clear();
    m_nodes.clear();
    m_albums.clear();
    programState().resetCounters();
    m_quiet = false;
}

// ---------------------------------------------------------------------------
// Page switching and menus

QString frmMain::nodeKeyOfListItem(QListWidgetItem *item) const
{
    return item ? item->data(RoleKey).toString() : QString();
}

QString frmMain::folderPageKey() const
{
    // Empty unless the folder page is the one on show, so a current item left on a hidden folder
    // page is never used.
    if (picPage->currentWidget() != lstviwIcon)
        return {};
    return nodeKeyOfListItem(lstviwIcon->currentItem());
}

void frmMain::fillFolderPage(const QString &key)
{
    // Fills the page with one large-icon item per existing child, in child order.
    const TreeNode *node = m_nodes.find(key);
    // The items the user may have clicked are gone with the old contents,
    // so the properties commands no longer act on one of them.
    programState().ListViewFlag = false;
    lstviwIcon->clear();
    if (!node)
        return;
    // Repaints are paused while the items are added, then resumed.
    lstviwIcon->setUpdatesEnabled(false);
    for (const QString &childKey : node->Children) {
        const TreeNode *child = m_nodes.find(childKey);
        if (!child)
            continue;
        auto *item = new QListWidgetItem(LargeNodeIcon(child->Image()), child->Text());
        item->setData(RoleKey, childKey);
        lstviwIcon->addItem(item);
    }
    lstviwIcon->setUpdatesEnabled(true);
}

void frmMain::showAlbumPage(const QString &key, const NodeTag &tag)
{
    if (tag.low) {
        if (QTreeWidget *page = OwnedPage(lvAlbum, tag.page, key))
            picPage->setCurrentWidget(page);
        // The preview beside the list comes with the album page.
        return;
    }
    // Thumbnail mode: the titles stand in for the thumbnails for now.
    const AlbumEntry *album = m_albums.find(key);
    // Signals are blocked while the list is refilled, so clear and setSelected do not overwrite
    // the album's stored selection through itemSelectionChanged.
    lstAlbumTitles->blockSignals(true);
    lstAlbumTitles->clear();
    lstAlbumTitles->setProperty(PageOwnerProperty, key);
    if (album) {
        for (int i = 0; i < album->pictures.size(); ++i) {
            auto *item = new QListWidgetItem(album->pictures.at(i).title, lstAlbumTitles);
            item->setToolTip(album->pictures.at(i).path);
            item->setSelected(album->selected.contains(i));
        }
    }
    lstAlbumTitles->blockSignals(false);
    picPage->setCurrentWidget(lstAlbumTitles);
    // Delete needs a selected picture; DeleteAll needs at least one thumb.
    enable(Button(tbAlbum, QStringLiteral("Delete")), m_albums.hasSelection(key));
    enable(Button(tbAlbum, QStringLiteral("DeleteAll")), m_albums.CountThumbs(key) > 0);
}

void frmMain::SetNode()
{
    // Shows the selected node: it loads the node's widgets, switches picPage and the note-box
    // stack, updates the caption and panels, then the menus. Exceptions thrown inside are reported
    // through the platform error reporter and go no further.
    try {
        auto &st = programState();
        const QString key = SelectedKey();
        TreeNode *node = m_nodes.find(key);
        // With nothing selected, only the menus are refreshed.
        if (!node) {
            SetMenus();
            return;
        }
        const long kind = node->kind();
        st.lngNodeKind = kind;
        LoadPage(key);
        const NodeTag tag = tagOf(*node); // LoadPage may have given it new indexes

        switch (kind) {
        case KindFolder:
            fillFolderPage(key);
            picPage->setCurrentWidget(lstviwIcon);
            break;
        case KindAlbum:
            showAlbumPage(key, tag);
            break;
        default:
            if (QWidget *page = PageWidget(key))
                picPage->setCurrentWidget(page);
            break;
        }
        // Showing a note restarts its text search from the beginning, which also disables Find
        // Next in SetMenus.
        if (kind == KindNote)
            st.NoteFindPos = 0;
        if (QPlainTextEdit *box = OwnedPage(txtNote, tag.noteBox, key))
            m_noteBoxes->setCurrentWidget(box);

        Label2->setText(node->Text());
        SetPanelText(QStringLiteral("Level"), QStringLiteral("Level: ") + QString::number(m_nodes.depth(key)));
        SetPanelText(2, KindCaption(kind));
        SetMenus();
        // The list and hyperlink pages refresh their own buttons here when
        // they come (SetListButtons, SetLinkButtons).
    } catch (const std::exception &e) {
        ErrorDetails details;
        details.procedure = QStringLiteral("SetNode()");
        details.module = QStringLiteral("frmMain");
        details.number = 5;
        details.description = QString::fromLocal8Bit(e.what());
        platform().errors->report(this, details);
    }
}

void frmMain::SetMenus()
{
    // Recomputes every node-related enabled state from the current selection and ProgramState.
    // With nothing selected, the commands that need a node are disabled, and the root can be
    // neither deleted nor moved.
    const auto &st = programState();
    const QString key = SelectedKey();
    const TreeNode *node = m_nodes.find(key);
    const long kind = node ? node->kind() : KindNone;
    const bool any = node != nullptr;
    const bool isRoot = node && node->ParentKey().isEmpty();
    const bool albumAsList = node && kind == KindAlbum && tagOf(*node).low;

    enable(mnuFileSave, !st.Saved);
    enable(Button(tbMain, QStringLiteral("Save")), !st.Saved);

    enable(mnuNodeDelete, any && !isRoot);
    enable(Button(tbMain, QStringLiteral("Delete")), any && !isRoot);
    enable(mnuNodeRename, any);
    enable(mnuNodeCase, any);
    enable(mnuNodeProperties, any);
    enable(Button(tbMain, QStringLiteral("Properties")), any);
    for (QAction *action : {mnuNodeFolder, mnuNodeNote, mnuNodeList, mnuNodeAlbum, mnuNodeHyper})
        enable(action, any);
    for (const char *button : {"Folder", "Note", "List", "Album", "Hyper"})
        enable(Button(tbMain, QString::fromLatin1(button)), any);

    // Find is enabled for the kinds whose values lie from KindFolder to KindHyper.
    const bool findable = kind >= KindFolder && kind <= KindHyper;
    enable(mnuToolsFind, findable);
    enable(Button(tbMain, QStringLiteral("Find")), findable);

    // Each kind keeps its own find position. A non-zero one enables Find Next on the menu, on the
    // main toolbar and on the page's own toolbar or popup. A list-mode album uses AlbumFindIndex
    // and a thumbnail album uses ThumbFindIndex.
    long position = 0;
    QAction *pageFindNext = nullptr;
    switch (kind) {
    case KindFolder:
        position = st.ItemsFindIndex;
        pageFindNext = popNodeNext;
        break;
    case KindNote:
        position = st.NoteFindPos;
        pageFindNext = Button(tbText, QStringLiteral("FindNext"));
        break;
    case KindList:
        position = st.ListFindIndex;
        pageFindNext = Button(tbList, QStringLiteral("FindNext"));
        break;
    case KindAlbum:
        position = albumAsList ? st.AlbumFindIndex : st.ThumbFindIndex;
        pageFindNext = Button(tbAlbum, QStringLiteral("FindNext"));
        break;
    case KindHyper:
        position = st.HyperFindIndex;
        pageFindNext = Button(tbHyper, QStringLiteral("FindNext"));
        break;
    default:
        break;
    }
    enable(mnuToolsFindnext, position != 0);
    enable(Button(tbMain, QStringLiteral("FindNext")), position != 0);
    enable(pageFindNext, position != 0);
    // Finding nodes keeps its own position, apart from the page searches.
    enable(mnuNodeFindNext, st.NodeFindPos != 0);

    const bool exportable = kind == KindNote || kind == KindAlbum || kind == KindHyper;
    enable(mnuFileExport, exportable);
    enable(Button(tbMain, QStringLiteral("Export")), exportable);
    enable(mnuToolsCase, kind == KindNote);
    // The Insert menu may be absent, so it is checked before use.
    if (mnuInsert)
        mnuInsert->menuAction()->setEnabled(kind == KindNote);
}

// ---------------------------------------------------------------------------
// Rename

void frmMain::treeItemChanged(QTreeWidgetItem *item, int column)
{
    // Commits an in-place rename. Changes made while quiet, other columns, unknown keys and
    // unchanged text are ignored.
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
        tmrRename.start();
        return;
    }
    node->setText(text);
    if (key == SelectedKey())
        Label2->setText(text);
    markChanged();
}

void frmMain::markChanged()
{
    // Any edit clears Saved, and the menu refresh then enables Save.
    programState().Saved = false;
    SetMenus();
}

void frmMain::mnuNodeRename_Click()
{
    if (QTreeWidgetItem *item = tvNodes->currentItem())
        tvNodes->editItem(item, 0);
}

// ---------------------------------------------------------------------------
// New nodes

void frmMain::addNode(long kind)
{
    // Adds a child of the selected node. It picks a key from the kind's counter and uses the same
    // number as the page index, takes a fresh note box, stores an empty body, then makes the item
    // and page, selects the node and opens the name editor.
    auto &st = programState();
    const QString parentKey = SelectedKey();
    QTreeWidgetItem *parentItem = NodeItem(parentKey);
    if (!parentItem)
        return;
    // The depth is checked on the parent, before any counter advances.
    if (m_nodes.depth(parentKey) >= MaxDepth) {
        MsgBox(this, TooDeepText, MsgButtons::Ok, MsgIcon::Warning);
        return;
    }

    long *counter = nullptr;
    // Folders have no page array, so for them no index counts as taken.
    std::function<bool(int)> taken = [](int) { return false; };
    switch (kind) {
    case KindFolder: counter = &st.lngFolderCounter; break;
    case KindNote:
        counter = &st.lngNoteCounter;
        taken = [this](int i) { return txtText.contains(i); };
        break;
    case KindList:
        counter = &st.lngListCounter;
        taken = [this](int i) { return lvList.contains(i); };
        break;
    case KindAlbum:
        counter = &st.lngAlbCounter;
        taken = [this](int i) { return lvAlbum.contains(i); };
        break;
    case KindHyper:
        counter = &st.lngHyperCounter;
        taken = [this](int i) { return lvLinks.contains(i); };
        break;
    default: return;
    }
    QString key;
    // The counter advances until the key is free in the collection and the number is free in the
    // kind's page array, because the number also becomes tag.page. With counter 2, an existing
    // node key at 3 and a page at 4, it ends on 5.
    do {
        ++*counter;
        key = KindWord(kind) + QString::number(*counter);
    } while (m_nodes.contains(key) || taken(int(*counter)));
    const int noteBox = nextFreeIndex(txtNote, st.lngSNoteCounter);
    buildChildren(parentItem); // before the node joins, so it gets one item

    NodeTag tag;
    tag.page = int(*counter);
    tag.noteBox = noteBox;
    // A new album opens in list mode only when OpenPreview is set.
    tag.low = kind == KindAlbum && st.OpenPreview;

    TreeNode *node = m_nodes.add(parentKey, key, UntitledName(kind), NewNodeIcon(kind));
    node->setTag(tag.toString());
    switch (kind) {
    case KindNote: {
        NoteBody note;
        note.fontName = st.DefaultFontName;
        note.bold = st.DefaultFontBold;
        note.italic = st.DefaultFontItalic;
        note.size = st.DefaultFontSize;
        note.strikethrough = st.DefaultFontStrikethru;
        note.underline = st.DefaultFontUnderline;
        // Only the low 24 bits of the default colour are kept.
        note.colour = st.DefaultFontColor & 0xffffff;
        // New nodes of every kind with a page start with empty note-box text.
        m_nodes.setStored(*node, QString(), NodeBody(note));
        break;
    }
    case KindList: m_nodes.setStored(*node, QString(), NodeBody(ListBody())); break;
    case KindAlbum: m_nodes.setStored(*node, QString(), NodeBody(AlbumBody())); break;
    case KindHyper: m_nodes.setStored(*node, QString(), NodeBody(HyperBody())); break;
    default: break;
    }

    m_quiet = true;
    QTreeWidgetItem *item = makeItem(*node);
    // Marked as built because a new node has no children, so its later expansion builds nothing
    // twice.
    item->setData(0, RoleChildrenBuilt, true);
    parentItem->addChild(item);
    m_quiet = false;
    // LoadPage finds the tag's indexes free and makes the widgets at them.
    LoadPage(key);

    parentItem->setExpanded(true);
    st.Saved = false;
    // SelectNode fires currentItemChanged, which loads and shows the new page.
    SelectNode(key);
    SetMenus();
    // The editor opens straight away so the user can name the node.
    tvNodes->editItem(item, 0);
}

void frmMain::mnuNodeFolder_Click() { addNode(KindFolder); }
void frmMain::mnuNodeNote_Click() { addNode(KindNote); }
void frmMain::mnuNodeList_Click()
{
    addNode(KindList);
    // The list page refreshes its buttons here when it comes (SetListButtons).
}
void frmMain::mnuNodeAlbum_Click() { addNode(KindAlbum); }
void frmMain::mnuNodeHyper_Click()
{
    addNode(KindHyper);
    // The hyperlink page refreshes its buttons here when it comes (SetLinkButtons).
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
    const QString parentKey = node->ParentKey();
    // The keys of the node and all its descendants.
    const QStringList keys = m_nodes.subtree(key);
    // Widgets go first, while the nodes still exist to give their tags.
    for (const QString &k : keys)
        destroyWidgets(k);
    // Only the top item is deleted: a QTreeWidgetItem deletes its children with it, so the other
    // keys are just dropped from m_items.
    QTreeWidgetItem *item = m_items.value(key);
    for (const QString &k : keys)
        m_items.remove(k);
    m_quiet = true;
    // The parent is made current quietly before the delete, so the view never reports a dying item
    // as current.
    tvNodes->setCurrentItem(m_items.value(parentKey));
    delete item;
    m_quiet = false;
    // The collection changes last, after the widgets and items that read from it are gone.
    m_nodes.removeSubtree(key);

    programState().Saved = false;
    // The signals were quiet, so the parent's page is loaded here directly.
    tvNodes_GotFocus();
    SetMenus();
    RemoveOrphanThumbs();
}

bool frmMain::MoveNode(const QString &key, const QString &targetKey)
{
    // Moves a node under a new parent in both the item tree and the collection. Returns false when
    // canMove refuses (with a warning for TooDeep), when either item cannot be made, or for a
    // top-level item.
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
    // The item is re-parented quietly, so the view's current-item changes load no page midway.
    item->parent()->removeChild(item);
    target->addChild(item);
    target->setExpanded(true);
    tvNodes->setCurrentItem(item);
    m_quiet = false;
    // The collection follows the view; the page reload comes after both agree.
    m_nodes.move(key, targetKey);
    tvNodes->scrollToItem(item);
    programState().Saved = false;
    tvNodes_GotFocus();
    return true;
}

// ---------------------------------------------------------------------------
// Properties and case

void frmMain::ShowFolderProperties(const QString &key)
{
    // Only an existing folder node gets the dialog, which runs modally.
    if (GetNodeType(key) != KindFolder || !m_nodes.contains(key))
        return;
    frmFolderPro dialog(this, key);
    dialog.exec();
}

void frmMain::mnuNodeProperties_Click()
{
    // The kind that picks the dialog comes from lngNodeKind, which was last set by a tree
    // selection or a folder-page choice.
    auto &st = programState();
    clearPropLabels(st);
    for (QString *note : {&st.PropFolderNote, &st.PropNoteNote, &st.PropListNote, &st.PropAlbumNote, &st.PropHyperNote})
        note->clear();
    // While an item of the folder page was chosen, the dialog works on its node.
    QString key = st.ListViewFlag ? folderPageKey() : QString();
    if (!key.isEmpty())
        st.lngNodeKind = GetNodeType(key); // the dialog of the item shown selected, not of one clicked before
    else
        key = SelectedKey();
    if (!m_nodes.contains(key))
        return;
    switch (st.lngNodeKind) {
    case KindFolder:
        ShowFolderProperties(key);
        // The page is redrawn afterwards to show whatever the dialog changed.
        SetNode();
        break;
    case KindNote:  // note properties come with the note page
    case KindList:  // list properties come with the list page
    case KindAlbum: // album properties come with the album page
    case KindHyper: // hyperlink properties come with the hyperlink page
    default:
        break;
    }
}

void frmMain::popNodeProperties_Click()
{
    // Makes the folder-page item's node current in the tree quietly, so no page loads, runs its
    // dialog, then quietly restores the former selection. SetNode then redraws the folder page,
    // which refills it.
    const QString itemKey = nodeKeyOfListItem(lstviwIcon->currentItem());
    if (!m_nodes.contains(itemKey))
        return;
    const QString former = SelectedKey();
    m_quiet = true;
    tvNodes->setCurrentItem(NodeItem(itemKey));
    m_quiet = false;
    switch (GetNodeType(itemKey)) {
    case KindFolder: ShowFolderProperties(itemKey); break;
    default: break; // the other kinds' dialogs come with their pages
    }
    m_quiet = true;
    tvNodes->setCurrentItem(NodeItem(former));
    m_quiet = false;
    SetNode();
}

void frmMain::mnuNodeCase_Click()
{
    // Sets the case text to the selected node's name, with CaseSelText false, and marks the
    // document changed.
    auto &st = programState();
    clearPropLabels(st);
    const TreeNode *node = m_nodes.find(SelectedKey());
    if (!node)
        return;
    st.CaseText = node->Text();
    st.CaseSelText = false;
    // The case dialog (frmCase) is shown here modally when it comes with the note page.
    markChanged();
}

void frmMain::popNodeCase_Click()
{
    // Records the item's caption in the label for its node's kind, then sets the node's name as
    // the case text; this one does not mark a change.
    auto &st = programState();
    QListWidgetItem *item = lstviwIcon->currentItem();
    const QString key = nodeKeyOfListItem(item);
    const TreeNode *node = m_nodes.find(key);
    if (!node)
        return;
    switch (node->kind()) {
    case KindFolder: st.PropFolderLabel = item->text(); break;
    case KindNote: st.PropNoteLabel = item->text(); break;
    case KindList: st.PropListLabel = item->text(); break;
    case KindAlbum: st.PropAlbumLabel = item->text(); break;
    case KindHyper: st.PropHyperLabel = item->text(); break;
    default: break;
    }
    st.CaseText = node->Text();
    st.CaseSelText = false;
    // The case dialog (frmCase) is shown here modally when it comes with the note page.
}

} // namespace cairn
