// The field-list rules without windows: the cells of a definition, the
// rebuild of a page from its rows at its edges, both toolbar tables, and the
// allowed strings read from and written into a definition. The plain
// rebuild (move, add, delete) is driven through the fields dialog.
#include "list/FieldDefinition.h"
#include "list/FieldRows.h"

#include <QTest>

using namespace cairn;

namespace {
const QString P = QString(FieldSeparator);
const QString M = u',' + CannotChangeMarker();

QList<FieldRow> loaded(const ListBody &b)
{
    QList<FieldRow> rows;
    for (int j = 0; j < b.columns.size(); ++j)
        rows.append(FieldRowOfColumn(b.columns.at(j), j + 1));
    return rows;
}
} // namespace

class TestFieldRows : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void flagTextsAndKeys()
    {
        const QString tag = "Yes / No,right,1,0,1" + P + "x";
        const struct { QString tag; int part; QString text; } cells[] = {
            {tag, 1, "Yes / No"}, {tag, 2, "Yes"}, {tag, 3, "No"}, {tag, 4, "Yes"}, {tag, 5, "Yes"}, {tag, 6, ""},
            {"Number,,0,7,0" + P, 3, "7"}, // numeric, neither 0 nor 1
            // damaged: no pilcrow gives empty cells; a short header empties the missing parts
            {"Number,,0,0,0", 1, ""}, {"Number,,0" + P, 1, "Number"}, {"Number,,0" + P, 3, ""}};
        for (const auto &c : cells)
            QCOMPARE(FieldFlagText(c.tag, c.part), c.text);

        for (const auto &[key, column] : {std::pair{"No3", 3}, {"No12", 12}, {"", 0}, {"X3", 0}})
            QCOMPARE(KeyColumn(key), column);

        // A loaded row keeps its whole definition, once marked, even when damaged.
        const FieldRow odd = FieldRowOfColumn({"Odd", "Number,,0", 1000}, 2);
        QCOMPARE(odd, (FieldRow{"Odd", "", "", "", "Number,,0" + M, "No2"}));
        QCOMPARE(FieldRowOfColumn({"Odd", "Number,,0" + M, 1000}, 2).tag, "Number,,0" + M);
        QCOMPARE(WithoutCannotChange(odd.tag), QString("Number,,0"));
    }

    void rebuildAtItsEdges()
    {
        ListBody page;
        page.columns = {{"A", "Text,,0,0,0" + P, 2000}, {"B", "Number,,0,0,0" + P, 900}};
        page.entries = {{"a1", "b1"}, {"a2", "b2"}};
        // An edited row has lost its marker, but its key still brings its values.
        QList<FieldRow> rows = loaded(page);
        rows[1] = FieldRowOf("Count", "Number", false, false, "Number,,0,0,0" + P, rows[1].key);
        const ListBody edited = ApplyFieldRows(page, rows);
        // Columns take the default width; a loaded row's marker is not written.
        QCOMPARE(edited.columns, (QList<ListColumn>{{"A", "Text,,0,0,0" + P, 1440}, {"Count", "Number,,0,0,0" + P, 1440}}));
        QCOMPARE(edited.entries, page.entries);

        // Everything deleted: no columns, the same entries, each one empty cell.
        const ListBody none = ApplyFieldRows(page, {});
        QVERIFY(none.columns.isEmpty());
        QCOMPARE(none.entries, (QList<QStringList>{{""}, {""}}));

        // Short entries and keys past the old columns give empty cells.
        ListBody ragged = page;
        ragged.entries = {{"only"}};
        rows = loaded(page);
        rows.append(FieldRowOf("E", "Text", false, false, "Text,,0,0,0" + P, "No9"));
        QCOMPARE(ApplyFieldRows(ragged, rows).entries, (QList<QStringList>{{"only", "", ""}}));

        // A damaged definition goes back as it was read.
        ListBody damaged;
        damaged.columns = {{"Odd", "Number,,0", 1000}};
        damaged.entries = {{"v"}};
        const ListBody back = ApplyFieldRows(damaged, loaded(damaged));
        QCOMPARE(back.columns.at(0).definition, QString("Number,,0"));
        QCOMPARE(back.entries, damaged.entries);
    }

    void buttonTables()
    {
        using B = FieldsButtons;
        QCOMPARE(FieldsButtonsFor(0, -1), (B{true, false, false, false, false}));
        QCOMPARE(FieldsButtonsFor(3, -1), (B{true, false, false, false, false}));
        QCOMPARE(FieldsButtonsFor(1, 0), (B{true, true, true, false, false}));
        QCOMPARE(FieldsButtonsFor(3, 0), (B{true, true, true, false, true}));
        QCOMPARE(FieldsButtonsFor(3, 1), (B{true, true, true, true, true}));
        QCOMPARE(FieldsButtonsFor(3, 2), (B{true, true, true, true, false}));

        using C = ConstraintButtons;
        QCOMPARE(ConstraintButtonsFor(0, -1), (C{true, false, false, false, false}));
        QCOMPARE(ConstraintButtonsFor(2, -1), (C{true, false, false, false, true}));
        QCOMPARE(ConstraintButtonsFor(1, 0), (C{true, true, false, false, true}));
        QCOMPARE(ConstraintButtonsFor(3, 0), (C{true, true, false, true, true}));
        QCOMPARE(ConstraintButtonsFor(3, 1), (C{true, true, true, true, true}));
        QCOMPARE(ConstraintButtonsFor(3, 2), (C{true, true, true, false, true}));

        // The row at the removed position, else the new last one.
        for (const auto &[count, removed, current] : {std::tuple{2, 0, 0}, {2, 1, 1}, {2, 2, 1}, {0, 0, -1}})
            QCOMPARE(RowAfterRemoval(count, removed), current);
    }

    void allowedStringsReadAndWritten()
    {
        QCOMPARE(AllowedStringsOf("Text,,0,0,0" + P + "a" + P + "b" + M), (QStringList{"a", "b"}));
        QCOMPARE(AllowedStringsOf("Text,,0,0,0" + P + M), QStringList());
        QCOMPARE(AllowedStringsOf("Text,,0,0,0" + P + "a" + P + P + "b"), (QStringList{"a", "b"}));
        QCOMPARE(AllowedStringsOf("Text,,0,0,0"), QStringList());
        QCOMPARE(JoinConstraint({"a", "b"}), "a" + P + "b");
        QCOMPARE(JoinConstraint({}), QString());

        // A new field: empty alignment, increase 0, one pilcrow when no strings.
        QCOMPARE(WriteFieldTag("Date", false, true, ""), "Date,,0,0,1" + P);
        QCOMPARE(WriteFieldTag("Text", true, false, "red" + P + P + "blue"), "Text,,0,1,0" + P + "red" + P + "blue");
        // An edit keeps the alignment and increase of the marked definition it replaces.
        QCOMPARE(WriteFieldTag("Number", false, false, "", "Number,right,1,0,0" + P + M), "Number,right,1,0,0" + P);
        QCOMPARE(WriteFieldTag("Number", false, false, "", "Number,,0"), "Number,,0,0,0" + P);
    }
};

QTEST_GUILESS_MAIN(TestFieldRows)
#include "test_fieldrows.moc"
