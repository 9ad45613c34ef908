/*
 * Converts between a list page's columns and the fields dialog's rows. FieldRowOfColumn marks each
 * loaded field with a comma and the cannot-change marker and keys it "No" plus its 1-based column;
 * WriteFieldTag and FieldRowOf build edited rows; ApplyFieldRows rebuilds the page, taking one
 * marker off each tag and copying every entry's cells from the column each key names.
 */
#include "list/FieldRows.h"

#include "list/FieldDefinition.h"

namespace cairn {

bool FieldRow::operator==(const FieldRow &o) const
{
    return text == o.text && type == o.type && check == o.check && date == o.date && tag == o.tag &&
           key == o.key;
}

bool FieldsButtons::operator==(const FieldsButtons &o) const
{
    return addNew == o.addNew && remove == o.remove && property == o.property && up == o.up && down == o.down;
}

bool ConstraintButtons::operator==(const ConstraintButtons &o) const
{
    return add == o.add && remove == o.remove && up == o.up && down == o.down && ok == o.ok;
}

QString FieldFlagText(const QString &tag, int n)
{
    // Flags are read from the header before the first pilcrow; a tag without one gives an empty
    // text.
    const qsizetype cut = tag.indexOf(FieldSeparator);
    if (cut < 0)
        return QString();
    const QStringList header = tag.left(cut).split(u',');
    int part = 0;
    // n 1 is the type name, 2 the increase, 3 the check flag, and 4 and 5 both the date flag.
    switch (n) {
    case 1: part = 0; break;
    case 2: part = 2; break;
    case 3: part = 3; break;
    case 4:
    case 5: part = 4; break;
    default: return QString();
    }
    if (part >= header.size())
        return QString();
    const QString &text = header.at(part);
    bool numeric = false;
    const double value = text.trimmed().toDouble(&numeric);
    // Numeric 0 and 1 show as "No" and "Yes", other parts as written; e.g. on the header
    // "Number,Left,1,0,1", n 3 gives "No" and n 1 gives "Number".
    if (numeric && value == 0)
        return QStringLiteral("No");
    if (numeric && value == 1)
        return QStringLiteral("Yes");
    return text;
}

bool HasCannotChange(const QString &tag) { return tag.endsWith(CannotChangeMarker()); }

QString WithoutCannotChange(const QString &tag)
{
    const QString tail = u',' + CannotChangeMarker();
    return tag.endsWith(tail) ? tag.chopped(tail.size()) : tag;
}

FieldRow FieldRowOfColumn(const ListColumn &column, int j)
{
    FieldRow row;
    row.key = QStringLiteral("No") + QString::number(j);
    row.text = column.text;
    row.type = FieldFlagText(column.definition, 1);
    row.check = FieldFlagText(column.definition, 3);
    row.date = FieldFlagText(column.definition, 4);
    // Marked even when the stored definition already ends with the marker:
    // OK takes one marker off, so an untouched field keeps its definition.
    row.tag = column.definition + u',' + CannotChangeMarker();
    return row;
}

int KeyColumn(const QString &key)
{
    // Reads the number after the first "o": "No3" gives 3; a key without "o", without a number or
    // with one below 1 gives 0, which ApplyFieldRows treats as a new field.
    const qsizetype o = key.indexOf(u'o');
    if (o < 0)
        return 0;
    bool ok = false;
    const int j = key.mid(o + 1).toInt(&ok);
    return ok && j > 0 ? j : 0;
}

ListBody ApplyFieldRows(const ListBody &page, const QList<FieldRow> &rows)
{
    ListBody out;
    out.columns.reserve(rows.size());
    QList<int> sources; // 0-based source column per new column, -1 none
    sources.reserve(rows.size());
    for (const FieldRow &row : rows) {
        ListColumn column;
        column.text = row.text;
        column.definition = WithoutCannotChange(row.tag);
        out.columns.append(column);
        sources.append(KeyColumn(row.key) - 1);
    }
    // Each entry keeps at least one cell, even when no fields remain.
    const qsizetype cells = std::max<qsizetype>(1, rows.size());
    out.entries.reserve(page.entries.size());
    for (const QStringList &entry : page.entries) {
        QStringList values;
        values.reserve(cells);
        for (qsizetype f = 0; f < cells; ++f) {
            const int j = f < sources.size() ? sources.at(f) : -1;
            // A new field or a source column past the entry's end gives an empty cell; e.g. keys
            // "No2" and "" turn an entry a, b, c into b and an empty cell.
            values.append(j >= 0 && j < entry.size() ? entry.at(j) : QString());
        }
        out.entries.append(std::move(values));
    }
    return out;
}

FieldsButtons FieldsButtonsFor(int rowCount, int current)
{
    FieldsButtons b;
    // Without a valid current row the struct's defaults stand; remove and property need a row, and
    // up and down also need a neighbour.
    if (rowCount <= 0 || current < 0 || current >= rowCount)
        return b;
    b.remove = b.property = true;
    b.up = current > 0;
    b.down = current < rowCount - 1;
    return b;
}

ConstraintButtons ConstraintButtonsFor(int count, int selected)
{
    ConstraintButtons b;
    // OK needs at least one string, whether or not one is selected.
    b.ok = count > 0;
    if (selected < 0 || selected >= count)
        return b;
    b.remove = true;
    b.up = selected > 0;
    b.down = selected < count - 1;
    return b;
}

QStringList AllowedStringsOf(const QString &tag)
{
    QStringList out;
    const QString marker = CannotChangeMarker();
    const QStringList parts = tag.split(FieldSeparator);
    for (qsizetype i = 1; i < parts.size(); ++i) {
        QString s = parts.at(i);
        // The marker goes with the comma before it, so a marked last part comes back as the bare
        // string; empty parts are dropped.
        if (s.endsWith(marker))
            s.chop(std::min<qsizetype>(s.size(), marker.size() + 1));
        if (!s.isEmpty())
            out.append(s);
    }
    return out;
}

QString JoinConstraint(const QStringList &strings) { return strings.join(FieldSeparator); }

QString WriteFieldTag(const QString &typeName, bool check, bool date, const QString &constraint,
                      const QString &previous)
{
    QString align;
    int increase = 0;
    // Alignment and increase are not parameters, so they come from the previous definition, read
    // without its marker.
    if (!previous.isEmpty()) {
        const FieldDefinition old = ParseFieldTag(WithoutCannotChange(previous));
        if (old.ok) {
            align = old.align;
            increase = old.increase;
        }
    }
    QStringList allowed = constraint.split(FieldSeparator);
    // Empty strings are dropped; with none left, ComposeFieldTag ends the tag in a single pilcrow.
    allowed.removeAll(QString());
    const QString tag = ComposeFieldTag(typeName, align, increase, check ? 1 : 0, date ? 1 : 0, allowed);
    // A field that holds data stays locked when its properties change, so
    // deleting it still asks and its type stays fixed.
    return HasCannotChange(previous) ? tag + u',' + CannotChangeMarker() : tag;
}

FieldRow FieldRowOf(const QString &name, const QString &typeName, bool check, bool date, const QString &tag,
                    const QString &key)
{
    return {name, typeName, FieldFlagText(check ? 1 : 0), FieldFlagText(date ? 1 : 0), tag, key};
}

} // namespace cairn
