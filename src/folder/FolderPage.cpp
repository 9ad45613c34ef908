/*
 * Presents a folder node's children as an icon grid and routes commands on them. show fills the
 * list from the node's child keys, storing each key in its item, and leave empties it; m_shown
 * records which ran last and gates chosenItemKey, findData and applyFind. A double-click selects
 * the child in the host. A right-button release over an item opens popNode, whose entries call the
 * host's find commands, the case dialog or the properties dialog of the item's kind. applyFind
 * stores the find position in ItemsFindIndex, and setMenus reads it to enable Find Next.
 */
#include "folder/FolderPage.h"

#include "folder/frmFolderPro.h"
#include "icons/TreeIcons.h"
#include "pages/PageHost.h"
#include "pages/frmCase.h"
#include "tree/NodeCollection.h"
#include "tree/NodeModel.h"

#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>

namespace cairn {

namespace {
// The item data role that holds the child node's key.
constexpr int RoleKey = Qt::UserRole;
}

FolderPage::FolderPage(PageHost &host) : PageKind(host)
{
    lstviwIcon = new QListWidget;
    lstviwIcon->setObjectName(QStringLiteral("lstviwIcon"));
    lstviwIcon->setViewMode(QListView::IconMode);
    lstviwIcon->setIconSize(QSize(32, 32));
    lstviwIcon->setMovement(QListView::Static);
    lstviwIcon->setResizeMode(QListView::Adjust);
    lstviwIcon->setWordWrap(true);
    lstviwIcon->setGridSize(QSize(96, 72));
    // The pop-up menu comes on the right button's release over an item
    // (eventFilter), not with the context-menu event of the press.
    lstviwIcon->setContextMenuPolicy(Qt::PreventContextMenu);
    m_surface = lstviwIcon->viewport();
    // The filter watches the viewport, which gets the mouse events of the list's area.
    m_surface->installEventFilter(this);
    // Both press and click report the choice, so the page learns of it already on press.
    connect(lstviwIcon, &QListWidget::itemPressed, this, &FolderPage::itemChosen);
    connect(lstviwIcon, &QListWidget::itemClicked, this, &FolderPage::itemChosen);
    connect(lstviwIcon, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { m_host.SelectNode(keyOf(item)); });

    popNode = new QMenu(lstviwIcon);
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
    connect(popNodeFind, &QAction::triggered, this, [this] { m_host.mnuToolsFind_Click(); });
    connect(popNodeNext, &QAction::triggered, this, [this] { m_host.mnuToolsFindnext_Click(); });
    connect(popNodeCase, &QAction::triggered, this, &FolderPage::popNodeCase_Click);
    connect(popNodeProperties, &QAction::triggered, this, &FolderPage::popNodeProperties_Click);
}

bool FolderPage::eventFilter(QObject *watched, QEvent *event)
{
    // The surface is compared as a pointer: while the view is taken apart
    // its surface still gets events, and the view is no view any more.
    if (event->type() != QEvent::MouseButtonRelease || watched != m_surface)
        return false;
    auto *release = static_cast<QMouseEvent *>(event);
    if (release->button() != Qt::RightButton)
        return false;
    // The item under the release point; a release away from every item falls through to default
    // handling.
    QListWidgetItem *item = lstviwIcon->itemAt(release->position().toPoint());
    if (!item)
        return false; // pressed on an item and moved off it: nothing
    // The item is made current and the menus are refreshed before the pop-up, so its entries act
    // on that item and show the right enabled state.
    lstviwIcon->setCurrentItem(item);
    itemChosen(item);
    m_host.SetMenus();
    popNode->popup(release->globalPosition().toPoint());
    // Consumed, so the view does nothing more with this release.
    return true;
}

long FolderPage::kind() const { return KindFolder; }

QWidget *FolderPage::page() const { return lstviwIcon; }

// A null item gives an empty key.
QString FolderPage::keyOf(const QListWidgetItem *item) { return item ? item->data(RoleKey).toString() : QString(); }

void FolderPage::itemChosen(QListWidgetItem *item)
{
    if (!item)
        return;
    Q_EMIT pageItemChosen();
}

void FolderPage::show(TreeNode &node)
{
    m_shown = true;
    lstviwIcon->clear();
    // Updates stay off while items are added, so the grid is laid out once at the end.
    lstviwIcon->setUpdatesEnabled(false);
    for (const QString &childKey : node.Children) {
        const TreeNode *child = m_host.Nodes().find(childKey);
        // Child keys with no node behind them are skipped.
        if (!child)
            continue;
        auto *item = new QListWidgetItem(LargeNodeIcon(child->Image()), child->Text());
        item->setData(RoleKey, childKey);
        lstviwIcon->addItem(item);
    }
    lstviwIcon->setUpdatesEnabled(true);
}

void FolderPage::leave()
{
    m_shown = false;
    lstviwIcon->clear();
}

QString FolderPage::chosenItemKey() const { return m_shown ? keyOf(lstviwIcon->currentItem()) : QString(); }

void FolderPage::setMenus(const TreeNode *node)
{
    // Acts only on folder nodes: Find Next is enabled when an earlier find left a nonzero
    // position.
    if (node && node->kind() == KindFolder)
        EnableAction(popNodeNext, findPosition(*node) != 0);
}

long FolderPage::findPosition(const TreeNode &) const { return ItemsFindIndex; }

long FolderPage::findMode() const { return FindItems; }

PageFindData FolderPage::findData(const TreeNode &) const
{
    PageFindData data;
    // One row per icon in view order, each a one-column list that holds the icon's text.
    data.form = PageFindData::Rows;
    if (m_shown) {
        data.rows.reserve(lstviwIcon->count());
        for (int i = 0; i < lstviwIcon->count(); ++i)
            data.rows.append(QStringList(lstviwIcon->item(i)->text()));
    }
    return data;
}

void FolderPage::applyFind(const TreeNode &, const FindOutcome &outcome)
{
    // The position is stored even while the page is not shown, for the next Find Next.
    ItemsFindIndex = outcome.position;
    if (!m_shown)
        return;
    // found counts from 1: found 3 selects item index 2, and 0 or less selects nothing. Focus goes
    // to the list either way.
    if (QListWidgetItem *item = outcome.found > 0 ? lstviwIcon->item(int(outcome.found - 1)) : nullptr) {
        lstviwIcon->setCurrentItem(item);
        lstviwIcon->scrollToItem(item);
    }
    lstviwIcon->setFocus();
}

void FolderPage::showProperties(const QString &key)
{
    // Opens the dialog only for folder keys that are still in the collection.
    if (GetNodeType(key) != KindFolder || !m_host.Nodes().contains(key))
        return;
    frmFolderPro dialog(m_host, key);
    dialog.exec();
}

void FolderPage::popNodeProperties_Click()
{
    const QString itemKey = keyOf(lstviwIcon->currentItem());
    if (!m_host.Nodes().contains(itemKey))
        return;
    // The item's node is selected quietly so the properties dialog of its own kind works on it.
    // Then the former selection is restored and SetNode refreshes the page.
    const QString former = m_host.SelectedKey();
    m_host.SelectNodeQuietly(itemKey);
    if (PageKind *itemKind = m_host.KindOf(GetNodeType(itemKey)))
        itemKind->showProperties(itemKey);
    m_host.SelectNodeQuietly(former);
    m_host.SetNode();
}

void FolderPage::popNodeCase_Click()
{
    const QString key = keyOf(lstviwIcon->currentItem());
    const TreeNode *node = m_host.Nodes().find(key);
    if (!node)
        return;
    // The callback checks the key again because the node may be gone by the time it runs; an empty
    // result changes nothing.
    m_host.CaseDialog().Show(node->Text(), [this, key](const QString &converted) {
        if (!m_host.Nodes().contains(key) || converted.isEmpty())
            return;
        m_host.RenameNode(key, converted);
        // The item the command came from, if it still stands for the node.
        if (QListWidgetItem *item = lstviwIcon->currentItem(); item && keyOf(item) == key)
            item->setText(converted);
    });
}

} // namespace cairn
