#include "wizard/WizardLists.h"

#include "icons/LinkIcons.h"
#include "pages/ListTexts.h"

#include <QHeaderView>
#include <QTreeWidget>

#include <algorithm>
#include <vector>

namespace cairn {

namespace {
constexpr int KindRole = Qt::UserRole;
}

int SelectedCurrentRow(const QTreeWidget &view)
{
    QTreeWidgetItem *item = view.currentItem();
    return item && item->isSelected() ? view.indexOfTopLevelItem(item) : -1;
}

int SelectedRowCount(const QTreeWidget &view)
{
    return int(view.selectedItems().size());
}

void RemoveSelectedRows(QTreeWidget &view, bool select)
{
    const int count = view.topLevelItemCount();
    // One flag per row, read before any row goes: removing from the last
    // row up keeps the lower indexes valid.
    std::vector<char> selected(size_t(count), 0);
    for (QTreeWidgetItem *item : view.selectedItems())
        if (const int i = view.indexOfTopLevelItem(item); i >= 0)
            selected[size_t(i)] = 1;
    if (std::find(selected.begin(), selected.end(), 1) == selected.end())
        return;
    QTreeWidgetItem *currentItem = view.currentItem();
    const int current = currentItem ? view.indexOfTopLevelItem(currentItem) : 0;
    const int removedBefore = int(std::count(selected.begin(), selected.begin() + std::clamp(current, 0, count), 1));
    view.setUpdatesEnabled(false);
    view.clearSelection();
    for (int i = count - 1; i >= 0; --i)
        if (selected[size_t(i)])
            delete view.takeTopLevelItem(i);
    view.setUpdatesEnabled(true);
    const int next = RowAfterRemoval(view.topLevelItemCount(), current - removedBefore);
    if (select)
        SelectOnlyRow(view, next);
    else if (QTreeWidgetItem *item = view.topLevelItem(next))
        view.setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
}

void SelectOnlyRow(QTreeWidget &view, int index)
{
    QTreeWidgetItem *item = view.topLevelItem(index);
    if (!item) {
        view.clearSelection();
        return;
    }
    view.setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    view.scrollToItem(item);
}

namespace {
void setUpReport(QTreeWidget &view, const QStringList &columns)
{
    view.setHeaderLabels(columns);
    view.setRootIsDecorated(false);
    view.setUniformRowHeights(true);
    view.setAllColumnsShowFocus(true);
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
}
} // namespace

void LinkListView::setUp(QTreeWidget &view)
{
    setUpReport(view, {QStringLiteral("Link Name"), QStringLiteral("Link Path")});
}

int LinkListView::count() const { return m_view.topLevelItemCount(); }

LinkRow LinkListView::row(int index) const
{
    const QTreeWidgetItem *item = m_view.topLevelItem(index);
    if (!item)
        return {};
    return {item->text(0), item->text(1), item->data(0, KindRole).toString()};
}

QList<LinkRow> LinkListView::rows() const
{
    QList<LinkRow> out;
    out.reserve(count());
    for (int i = 0; i < count(); ++i)
        out.append(row(i));
    return out;
}

void LinkListView::remove(int index) { delete m_view.takeTopLevelItem(index); }

void LinkListView::insert(int at, const QList<LinkRow> &rows)
{
    QList<QTreeWidgetItem *> items;
    items.reserve(rows.size());
    for (const LinkRow &link : rows) {
        auto *item = new QTreeWidgetItem({link.title, link.target});
        item->setData(0, KindRole, link.kind);
        item->setIcon(0, LinkKindIcon(link.kind));
        items.append(item);
    }
    m_view.insertTopLevelItems(std::clamp(at, 0, count()), items);
}

void LinkListView::selectOnly(int index) { SelectOnlyRow(m_view, index); }

void PictureListView::setUp(QTreeWidget &view)
{
    setUpReport(view, {QStringLiteral("Image title"), QStringLiteral("Image path")});
}

int PictureListView::count() const { return m_view.topLevelItemCount(); }

AlbumPicture PictureListView::row(int index) const
{
    const QTreeWidgetItem *item = m_view.topLevelItem(index);
    return item ? AlbumPicture{item->text(1), item->text(0)} : AlbumPicture{};
}

QList<AlbumPicture> PictureListView::rows() const
{
    QList<AlbumPicture> out;
    out.reserve(count());
    for (int i = 0; i < count(); ++i)
        out.append(row(i));
    return out;
}

void PictureListView::remove(int index) { delete m_view.takeTopLevelItem(index); }

void PictureListView::insert(int at, const QList<AlbumPicture> &rows)
{
    QList<QTreeWidgetItem *> items;
    items.reserve(rows.size());
    for (const AlbumPicture &picture : rows)
        items.append(new QTreeWidgetItem({picture.title, picture.path}));
    m_view.insertTopLevelItems(std::clamp(at, 0, count()), items);
}

void PictureListView::selectOnly(int index) { SelectOnlyRow(m_view, index); }

} // namespace cairn
