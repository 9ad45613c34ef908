#pragma once
// The contents of one list page, window-free: its columns (name, field
// definition and width in twips, each kept exactly as read) and its
// entries, as a table that a view shows.

#include "tree/Document.h"

#include <QAbstractTableModel>

namespace cairn {

class ListPageModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit ListPageModel(ListBody body, QObject *parent = nullptr);

    const ListBody &body() const { return m_body; }
    // Replaces columns and entries; the page counts as edited.
    void setBody(ListBody body);

    int fieldCount() const { return int(m_body.columns.size()); }
    // A column's width in twips as the document keeps it.
    int columnTwips(int column) const;
    // The user gave a column a new width; the page counts as edited.
    void setColumnTwips(int column, int twips);

    bool isEdited() const { return m_edited; }
    void setEdited(bool edited) { m_edited = edited; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The field definition of a column, under this role of headerData.
    static constexpr int DefinitionRole = Qt::UserRole;

Q_SIGNALS:
    void edited();

private:
    void markEdited();

    ListBody m_body;
    bool m_edited = false;
};

} // namespace cairn
