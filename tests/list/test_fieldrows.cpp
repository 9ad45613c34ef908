// The field-list rules without windows: loading rows from a page, the
// rebuild of a page from its rows, both toolbar tables, and the allowed
// strings read from and written into a definition.
#include "list/FieldDefinition.h"
#include "list/FieldRows.h"
#include "pages/ListTexts.h"

#include <QTest>

using namespace cairn;

namespace {
const QString P = QString(FieldSeparator);
const QString M = u',' + CannotChangeMarker();

// Three fields A, B, C and two entries.
ListBody abc()
{
    ListBody b;
    b.columns = {{"A", "Text,,0,0,0" + P, 2000}, {"B", "Number,,0,0,0" + P, 900}, {"C", "Date,,0,0,1" + P, 1200}};
    b.entries = {{"a1", "b1", "c1"}, {"a2", "b2", "c2"}};
    return b;
}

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
        QCOMPARE(FieldFlagText(tag, 1), QString("Yes / No"));
        QCOMPARE(FieldFlagText(tag, 2), QString("Yes"));
        QCOMPARE(FieldFlagText(tag, 3), QString("No"));
        QCOMPARE(FieldFlagText(tag, 4), QString("Yes"));
        QCOMPARE(FieldFlagText(tag, 5), QString("Yes"));
        QCOMPARE(FieldFlagText(tag, 6), QString());
        QCOMPARE(FieldFlagText("Number,,0,7,0" + P, 3), QString("7")); // numeric, neither 0 nor 1
        // Damaged: no pilcrow gives empty cells; a short header empties the missing parts.
        QCOMPARE(FieldFlagText("Number,,0,0,0", 1), QString());
        QCOMPARE(FieldFlagText("Number,,0" + P, 1), QString("Number"));
        QCOMPARE(FieldFlagText("Number,,0" + P, 3), QString());

        QCOMPARE(KeyColumn("No3"), 3);
        QCOMPARE(KeyColumn("No12"), 12);
        QCOMPARE(KeyColumn(""), 0);
        QCOMPARE(KeyColumn("X3"), 0);

        // A loaded row keeps its whole definition, once marked, even when damaged.
        const FieldRow odd = FieldRowOfColumn({"Odd", "Number,,0", 1000}, 2);
        QCOMPARE(odd.key, QString("No2"));
        QCOMPARE(odd.tag, "Number,,0" + M);
        QVERIFY(odd.type.isEmpty() && odd.check.isEmpty() && odd.date.isEmpty());
        QCOMPARE(FieldRowOfColumn({"Odd", "Number,,0" + M, 1000}, 2).tag, "Number,,0" + M);
        QCOMPARE(WithoutCannotChange(odd.tag), QString("Number,,0"));
    }

    void rebuildKeepsValuesWithTheirFields()
    {
        const ListBody page = abc();
        QList<FieldRow> rows = loaded(page);
        // C moved to the top, D added, B deleted.
        rows.move(2, 0);
        rows.append(FieldRowOf("D", "Text", false, false, "Text,,0,0,0" + P));
        rows.removeAt(2);
        const ListBody out = ApplyFieldRows(page, rows);
        QCOMPARE(out.columns.size(), 3);
        QCOMPARE(out.columns.at(0).text, QString("C"));
        QCOMPARE(out.columns.at(0).definition, "Date,,0,0,1" + P);
        QCOMPARE(out.columns.at(1).text, QString("A"));
        QCOMPARE(out.columns.at(2).text, QString("D"));
        for (const ListColumn &c : out.columns) {
            QCOMPARE(c.width, 1440);
            QVERIFY(!c.definition.contains(CannotChangeMarker()));
        }
        QCOMPARE(out.entries, (QList<QStringList>{{"c1", "a1", ""}, {"c2", "a2", ""}}));

        // An edited row has lost its marker but its key still brings its values.
        rows = loaded(page);
        rows[1] = FieldRowOf("Count", "Number", false, false, "Number,,0,0,0" + P, rows[1].key);
        const ListBody edited = ApplyFieldRows(page, rows);
        QCOMPARE(edited.columns.at(1).text, QString("Count"));
        QCOMPARE(edited.entries.at(1), (QStringList{"a2", "b2", "c2"}));

        // Everything deleted: no columns, the same entries, each one empty cell.
        const ListBody none = ApplyFieldRows(page, {});
        QVERIFY(none.columns.isEmpty());
        QCOMPARE(none.entries, (QList<QStringList>{{""}, {""}}));

        // Short entries and keys past the old columns give empty cells.
        ListBody ragged = page;
        ragged.entries = {{"only"}};
        rows = loaded(page);
        rows.append(FieldRowOf("E", "Text", false, false, "Text,,0,0,0" + P, "No9"));
        QCOMPARE(ApplyFieldRows(ragged, rows).entries, (QList<QStringList>{{"only", "", "", ""}}));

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

        // The row at the removed position, else the new last one.
        QCOMPARE(RowAfterRemoval(2, 0), 0);
        QCOMPARE(RowAfterRemoval(2, 1), 1);
        QCOMPARE(RowAfterRemoval(2, 2), 1);
        QCOMPARE(RowAfterRemoval(0, 0), -1);

        using C = ConstraintButtons;
        QCOMPARE(ConstraintButtonsFor(0, -1), (C{true, false, false, false, false}));
        QCOMPARE(ConstraintButtonsFor(2, -1), (C{true, false, false, false, true}));
        QCOMPARE(ConstraintButtonsFor(1, 0), (C{true, true, false, false, true}));
        QCOMPARE(ConstraintButtonsFor(3, 0), (C{true, true, false, true, true}));
        QCOMPARE(ConstraintButtonsFor(3, 1), (C{true, true, true, true, true}));
        QCOMPARE(ConstraintButtonsFor(3, 2), (C{true, true, true, false, true}));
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
        const QString written = WriteFieldTag("Number", false, false, "", "Number,right,1,0,0" + P + M);
        QCOMPARE(written, "Number,right,1,0,0" + P);
        QVERIFY(!written.endsWith(CannotChangeMarker()));
        QCOMPARE(WriteFieldTag("Number", false, false, "", "Number,,0"), "Number,,0,0,0" + P);
    }
};

QTEST_GUILESS_MAIN(TestFieldRows)
#include "test_fieldrows.moc"
