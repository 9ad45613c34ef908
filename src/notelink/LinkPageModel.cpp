/*
 * Holds one hyperlink page's HyperBody and shows it as a two-column table model: title, then
 * target, with the kind under KindRole and an icon on column 0. Each change is wrapped in Qt's
 * begin and end notifications and then passes through markEdited, which sets the edited flag and
 * emits edited(). The constructor does not mark the page edited.
 */
#include "notelink/LinkPageModel.h"

#include "icons/LinkIcons.h"

#include <algorithm>

namespace cairn {

LinkPageModel::LinkPageModel(HyperBody body, QObject *parent)
    : QAbstractTableModel(parent), m_body(std::move(body))
{
}

void LinkPageModel::setBody(HyperBody body)
{
    // A reset is used because any row may change; the page is marked edited only after views have
    // seen the new rows.
    beginResetModel();
    m_body = std::move(body);
    endResetModel();
    markEdited();
}

void LinkPageModel::markEdited()
{
    m_edited = true;
    Q_EMIT edited();
}

void LinkPageModel::insertLinks(int at, const QList<LinkRow> &links)
{
    // A position out of range is clamped: for example, -3 inserts at the top and 99 appends on a
    // 5-row page.
    at = std::clamp(at, 0, int(m_body.links.size()));
    if (!links.isEmpty()) {
        beginInsertRows(QModelIndex(), at, at + int(links.size()) - 1);
        // Default rows make room first, and the links are then copied over them, all between the
        // insert notifications.
        m_body.links.insert(at, links.size(), LinkRow());
        std::copy(links.begin(), links.end(), m_body.links.begin() + at);
        endInsertRows();
    }
    // The page is marked edited even when the list was empty.
    markEdited();
}

void LinkPageModel::removeLink(int row)
{
    if (row < 0 || row >= m_body.links.size())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_body.links.removeAt(row);
    endRemoveRows();
    markEdited();
}

void LinkPageModel::removeLinks(QList<int> rows)
{
    // The rows are sorted, cleared of repeats and of rows out of range, so the single pass below
    // can walk them with one cursor.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    const int count = int(m_body.links.size());
    rows.removeIf([count](int row) { return row < 0 || row >= count; });
    // One pass that keeps the rows not asked for, so removing thousands of
    // rows does not move the rest once per row.
    if (!rows.isEmpty()) {
        // One reset replaces a remove notification for each row.
        beginResetModel();
        QList<LinkRow> kept;
        kept.reserve(m_body.links.size());
        qsizetype next = 0;
        for (qsizetype i = 0; i < m_body.links.size(); ++i) {
            // rows is ascending, so only its next entry can match i.
            if (next < rows.size() && rows[next] == i) {
                ++next;
                continue;
            }
            kept.append(std::move(m_body.links[i]));
        }
        m_body.links = std::move(kept);
        endResetModel();
    }
    markEdited();
}

int LinkPageModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_body.links.size());
}

int LinkPageModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : 2; }

QVariant LinkPageModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    // index.row() must be below rowCount(), because at() does not check it.
    const LinkRow &link = m_body.links.at(index.row());
    if (role == KindRole)
        return link.kind;
    if (role == Qt::DecorationRole && index.column() == 0) {
        const QIcon icon = LinkKindIcon(link.kind);
        // A kind without an icon gives no decoration rather than an empty icon.
        return icon.isNull() ? QVariant() : QVariant(icon);
    }
    // The tooltip shows the same text as the cell.
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return index.column() == 0 ? link.title : link.target;
    return {};
}

QVariant LinkPageModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // Any section other than 0 is labelled Target.
    return section == 0 ? QStringLiteral("Title") : QStringLiteral("Target");
}

} // namespace cairn
