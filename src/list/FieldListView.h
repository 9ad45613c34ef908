#pragma once
// A field list as the fields dialog and the node wizard show it: one row
// per field with the columns "Name", "Type", "Check" and "Date", each row
// carrying the field's definition and key.

#include "list/FieldRows.h"

#include <QTreeWidget>

namespace cairn {

class FieldListView final : public QTreeWidget {
    Q_OBJECT

public:
    explicit FieldListView(QWidget *parent = nullptr);

    int count() const { return topLevelItemCount(); }
    FieldRow row(int index) const;
    QList<FieldRow> rows() const;
    void setRows(const QList<FieldRow> &rows);
    // Rewrites the row at index, or inserts it there (index == count appends).
    void setRow(int index, const FieldRow &row);
    void insertRow(int index, const FieldRow &row);
    void removeRow(int index);
    // The current row, -1 when there is none.
    int currentRow() const;
    // Makes the row current and the only one selected, and scrolls to it;
    // -1 clears both.
    void selectRow(int index);
};

} // namespace cairn
