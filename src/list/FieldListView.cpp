/*
 * Shows FieldRow values in a flat QTreeWidget: fill writes a row's four texts into the columns and
 * keeps its tag and key as data on column 0, and row reads all six back, so a row comes back as it
 * went in. Every index is a top-level item position.
 */
#include "list/FieldListView.h"

#include <QHeaderView>

namespace cairn {

namespace {
// Roles from Qt::UserRole up do not clash with Qt's own item data.
constexpr int TagRole = Qt::UserRole;
constexpr int KeyRole = Qt::UserRole + 1;

void fill(QTreeWidgetItem *item, const FieldRow &row)
{
    item->setText(0, row.text);
    item->setText(1, row.type);
    item->setText(2, row.check);
    item->setText(3, row.date);
    item->setData(0, TagRole, row.tag);
    item->setData(0, KeyRole, row.key);
}
} // namespace

FieldListView::FieldListView(QWidget *parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("lvItems"));
    setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Type"), QStringLiteral("Check"), QStringLiteral("Date")});
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAllColumnsShowFocus(true);
    header()->setStretchLastSection(false);
    header()->resizeSection(0, 150);
    header()->resizeSection(1, 100);
    header()->resizeSection(2, 60);
    header()->resizeSection(3, 60);
}

FieldRow FieldListView::row(int index) const
{
    const QTreeWidgetItem *item = topLevelItem(index);
    // An index out of range gives an empty FieldRow.
    if (!item)
        return {};
    return {item->text(0), item->text(1), item->text(2), item->text(3), item->data(0, TagRole).toString(),
            item->data(0, KeyRole).toString()};
}

QList<FieldRow> FieldListView::rows() const
{
    QList<FieldRow> out;
    for (int i = 0; i < count(); ++i)
        out.append(row(i));
    return out;
}

void FieldListView::setRows(const QList<FieldRow> &rows)
{
    clear();
    for (const FieldRow &r : rows)
        insertRow(count(), r);
}

void FieldListView::setRow(int index, const FieldRow &row)
{
    if (QTreeWidgetItem *item = topLevelItem(index))
        fill(item, row);
    else
        insertRow(index, row);
}

void FieldListView::insertRow(int index, const FieldRow &row)
{
    auto *item = new QTreeWidgetItem;
    fill(item, row);
    // The index is clamped, so a negative index inserts at the top and a too-large one appends.
    insertTopLevelItem(std::clamp(index, 0, count()), item);
}

// takeTopLevelItem gives null for an index out of range, and deleting null does nothing.
void FieldListView::removeRow(int index) { delete takeTopLevelItem(index); }

int FieldListView::currentRow() const
{
    QTreeWidgetItem *item = currentItem();
    return item ? indexOfTopLevelItem(item) : -1;
}

void FieldListView::selectRow(int index)
{
    QTreeWidgetItem *item = topLevelItem(index);
    if (!item) {
        // Clearing the current item as well as the selection makes currentRow give -1.
        setCurrentItem(nullptr);
        clearSelection();
        return;
    }
    setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollToItem(item);
}

} // namespace cairn
