/*
 * Lets the link dialog work on the wizard's QTreeWidget through the LinkList interface. Each
 * top-level item is one LinkRow: the title and target are the two column texts, and the kind is
 * item data on column 0. The read methods build rows from items, and insert builds items from
 * rows, giving each item its kind's picture.
 */
#include "wizard/WizardLists.h"

#include "icons/LinkIcons.h"

#include <QHeaderView>
#include <QTreeWidget>

#include <algorithm>
#include <vector>

namespace cairn {

namespace {
// Role that holds the kind string on column 0, out of sight of the text columns.
constexpr int KindRole = Qt::UserRole;
}

void LinkListView::setUp(QTreeWidget &view)
{
    SetUpReportList(view, {QStringLiteral("Link Name"), QStringLiteral("Link Path")});
}

int LinkListView::count() const { return m_view.topLevelItemCount(); }

LinkRow LinkListView::row(int index) const
{
    const QTreeWidgetItem *item = m_view.topLevelItem(index);
    // An index with no item gives an empty row instead of failing.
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

// takeTopLevelItem gives null for an index out of range, and deleting null does nothing, so such
// an index is ignored.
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
    // A position past either end is clamped: -3 inserts at the top, and 99 in a five-row list
    // appends after row 4.
    m_view.insertTopLevelItems(std::clamp(at, 0, count()), items);
}

void LinkListView::selectOnly(int index) { SelectOnlyRow(m_view, index); }

} // namespace cairn
