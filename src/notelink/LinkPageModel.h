#pragma once
// The contents of one hyperlink page, window-free: its links (title,
// target and kind) in the order they were added, as a table of title and
// target that a view shows.

#include "tree/Document.h"

#include <QAbstractTableModel>

namespace cairn {

class LinkPageModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit LinkPageModel(HyperBody body, QObject *parent = nullptr);

    const HyperBody &body() const { return m_body; }
    // Replaces every link; the page counts as edited.
    void setBody(HyperBody body);

    // Inserts rows before row `at` (0-based; the row count appends) in one
    // step; the page counts as edited.
    void insertLinks(int at, const QList<LinkRow> &links);
    // Removes one row; the page counts as edited.
    void removeLink(int row);
    // Removes the rows (0-based, any order, repeats allowed) in one pass and
    // marks the page edited, even when none was given.
    void removeLinks(QList<int> rows);

    bool isEdited() const { return m_edited; }
    void setEdited(bool edited) { m_edited = edited; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // A row's link kind ("File", "Folder", "Email", "WWW") under this role.
    static constexpr int KindRole = Qt::UserRole;

Q_SIGNALS:
    void edited();

private:
    void markEdited();

    HyperBody m_body;
    bool m_edited = false;
};

} // namespace cairn
