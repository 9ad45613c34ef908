#include "notelink/LinkPageModel.h"

namespace cairn {

LinkPageModel::LinkPageModel(HyperBody body, QObject *parent)
    : QAbstractTableModel(parent), m_body(std::move(body))
{
}

void LinkPageModel::setBody(HyperBody body)
{
    beginResetModel();
    m_body = std::move(body);
    endResetModel();
    m_edited = true;
    Q_EMIT edited();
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
    const LinkRow &link = m_body.links.at(index.row());
    if (role == KindRole)
        return link.kind;
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return index.column() == 0 ? link.title : link.target;
    return {};
}

QVariant LinkPageModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return section == 0 ? QStringLiteral("Title") : QStringLiteral("Target");
}

} // namespace cairn
