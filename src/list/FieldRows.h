#pragma once
// The rules of the field lists, window-free: one row per field (name, the
// three display cells, the definition and, for a field loaded from a page,
// the key naming its column), the toolbar rules of the fields dialog and of
// the allowed-strings editor, rebuilding a page from its field rows, and
// reading and writing the allowed strings of a definition.

#include "tree/Document.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace cairn {

struct FieldRow {
    QString text;  // the field name
    QString type;  // "Type" cell: the type name
    QString check; // "Check" cell: "Yes" or "No"
    QString date;  // "Date" cell: "Yes" or "No"
    QString tag;   // the field definition, with the marker while the type is locked
    QString key;   // "No" and the 1-based column it came from; empty for a new field

    bool operator==(const FieldRow &o) const;
};

// Part n of a definition's header as the field lists show it: 1 the type
// name, 2 the increase flag, 3 the check flag, 4 and 5 the date flag, with
// a numeric 0 shown as "No" and 1 as "Yes". Empty for another n, a tag
// without a pilcrow or a header without that part.
QString FieldFlagText(const QString &tag, int n);

// The row of page column j (1-based): key "No" & j, the cells from the
// definition and the definition followed by "," and the marker, which
// ApplyFieldRows takes off again.
FieldRow FieldRowOfColumn(const ListColumn &column, int j);
// True when the definition ends with the marker (the type is locked).
bool HasCannotChange(const QString &tag);
// The definition without a trailing "," and marker.
QString WithoutCannotChange(const QString &tag);
// The page column a key names: the number after its first "o" (1-based),
// 0 for a key without one.
int KeyColumn(const QString &key);

// The page rebuilt from the field rows in their order: each keyed row
// brings its column's values, other rows are empty; the entries keep their
// number and order; columns take the default width and lose the marker.
ListBody ApplyFieldRows(const ListBody &page, const QList<FieldRow> &rows);

// Toolbar states of the fields dialog; current is the current row, -1 none.
struct FieldsButtons {
    bool addNew = true, remove = false, property = false, up = false, down = false;
    bool operator==(const FieldsButtons &o) const;
};
FieldsButtons FieldsButtonsFor(int rowCount, int current);

// Toolbar and OK states of the allowed-strings editor; selected -1 none.
struct ConstraintButtons {
    bool add = true, remove = false, up = false, down = false, ok = false;
    bool operator==(const ConstraintButtons &o) const;
};
ConstraintButtons ConstraintButtonsFor(int count, int selected);

// The allowed strings the editor lists for a definition: the non-empty
// parts after its first pilcrow, a trailing "," and marker cut off the last.
QStringList AllowedStringsOf(const QString &tag);
// The strings joined by pilcrows, no pilcrow before the first or after the last.
QString JoinConstraint(const QStringList &strings);

// What the field properties dialog writes. An edit keeps the alignment part
// and increase flag of the definition it replaces (pass it as `previous`);
// a new field passes an empty one. The constraint's empty strings are dropped.
QString WriteFieldTag(const QString &typeName, bool check, bool date, const QString &constraint,
                      const QString &previous = QString());
// The row the field properties dialog writes.
FieldRow FieldRowOf(const QString &name, const QString &typeName, bool check, bool date,
                    const QString &tag, const QString &key = QString());

} // namespace cairn
