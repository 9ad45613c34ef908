#include "list/ListPageModel.h"

namespace cairn {

ListPageModel::ListPageModel(ListBody body, QObject *parent)
    : QAbstractTableModel(parent), m_body(std::move(body))
{
}

void ListPageModel::setBody(ListBody body)
{
    beginResetModel();
    m_body = std::move(body);
    endResetModel();
    markEdited();
}

int ListPageModel::columnTwips(int column) const
{
    return column >= 0 && column < fieldCount() ? m_body.columns.at(column).width : 0;
}

void ListPageModel::setColumnTwips(int column, int twips)
{
    if (column < 0 || column >= fieldCount() || m_body.columns.at(column).width == twips)
        return;
    m_body.columns[column].width = twips;
    markEdited();
}

void ListPageModel::markEdited()
{
    m_edited = true;
    Q_EMIT edited();
}

int ListPageModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_body.entries.size());
}

int ListPageModel::columnCount(const QModelIndex &parent) const
{
    // A list without fields still shows its entries' first cells.
    return parent.isValid() ? 0 : std::max(1, fieldCount());
}

QVariant ListPageModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const QStringList &entry = m_body.entries.at(index.row());
    return index.column() < entry.size() ? entry.at(index.column()) : QString();
}

QVariant ListPageModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= fieldCount())
        return {};
    if (role == Qt::DisplayRole)
        return m_body.columns.at(section).text;
    if (role == DefinitionRole)
        return m_body.columns.at(section).definition;
    return {};
}

} // namespace cairn
