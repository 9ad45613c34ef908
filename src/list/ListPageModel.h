#pragma once
// The contents of one list page, window-free: its columns (name, field
// definition and width in twips, each kept exactly as read) and its
// entries, as a table that a view shows; with the column sort and the sort
// marks, which the document does not keep.

#include "tree/Document.h"

#include <QAbstractTableModel>
#include <QList>

namespace cairn {

class ListPageModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit ListPageModel(ListBody body, QObject *parent = nullptr);

    const ListBody &body() const { return m_body; }
    // Replaces columns and entries; the page counts as edited and the sort
    // marks and sorted state go.
    void setBody(ListBody body);

    int fieldCount() const { return int(m_body.columns.size()); }
    qsizetype entryCount() const { return m_body.entries.size(); }
    // Cell of column c (0-based) of an entry; empty where the entry has none.
    QString cell(qsizetype row, int column) const;
    // A column's width in twips as the document keeps it.
    int columnTwips(int column) const;
    // The user gave a column a new width: it is saved with the page, but the
    // document does not count as changed for it.
    void setColumnTwips(int column, int twips);

    // Removes the entries at these rows (any order, repeats ignored) at once.
    // Returns how many went.
    qsizetype removeEntries(QList<qsizetype> rows);
    // Writes an entry: a new one at the end (row -1) or the cells of the
    // entry at `row`, in place. While Sorted is on it then moves to where a
    // stable re-sort would put it (a new one after its equals). Returns its
    // row; a view's selection and current row follow the entries that move.
    qsizetype placeEntry(qsizetype row, QStringList cells);

    // An entry's identity while the page is made: it stays with the entry
    // through sorts, insertions and removals of others (0 for no entry).
    quint64 entryId(qsizetype row) const;
    // The row of the entry with this identity, -1 when it is gone; `hint`
    // is where it was last seen.
    qsizetype rowOfEntry(quint64 id, qsizetype hint = -1) const;

    // The header click on column c: turns its mark (1 ascending, 2
    // descending; a column without one gets 1 and every other column loses
    // its mark), then sorts the entries by that column by its field type.
    // Date and number sorts keep a view's selection at its positions; a text
    // sort moves rows, selection with them, and switches Sorted on.
    void ColumnClick(int column);
    // 0 no mark, 1 ascending, 2 descending.
    int sortMark(int column) const;

    // While on, a new or changed entry goes to its place by SortKey and SortOrder.
    bool Sorted() const { return m_sorted; }
    int SortKey() const { return m_sortKey; }
    Qt::SortOrder SortOrder() const { return m_sortOrder; }

    bool isEdited() const { return m_edited; }
    void setEdited(bool edited) { m_edited = edited; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The field definition of a column, under this role of headerData.
    static constexpr int DefinitionRole = Qt::UserRole;
    // Its sort mark (0, 1 or 2).
    static constexpr int SortMarkRole = Qt::UserRole + 1;

Q_SIGNALS:
    void edited();

private:
    void markEdited();
    // The entries in the order of `order` (new row i holds old row order[i]);
    // moveRows: a view's rows (selection, current row) follow their entries.
    void reorder(const std::vector<qsizetype> &order, bool moveRows);
    std::vector<qsizetype> valueOrder(int column, bool descending, bool byDate) const;
    std::vector<qsizetype> textOrder(int column, bool descending) const;
    // Where the entry at `row` belongs among the others by the sort column.
    qsizetype sortedPlace(qsizetype row) const;

    // A fresh identity for each of `count` entries appended.
    void addIds(qsizetype count);

    ListBody m_body;
    QList<quint64> m_ids; // one per entry, in row order
    quint64 m_nextId = 1;
    QList<int> m_marks;
    bool m_sorted = false;
    int m_sortKey = 0;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    bool m_edited = false;
};

} // namespace cairn
