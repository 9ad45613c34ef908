// The list rules without windows: field definitions, cell values in two
// locales, the fields dialog's and the entry editor's rules, and header-click
// sorts. A page's plain rebuild from its fields is driven through the dialog.
#include "list/EntryRules.h"
#include "list/FieldDefinition.h"
#include "list/FieldRows.h"
#include "list/ListPageModel.h"
#include "list/ListValues.h"
#include "pages/ListTexts.h"

#include <QTest>
#include <QItemSelectionModel>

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

// A list of the given column types (or whole definitions, holding a ",")
// with these entries (one string per entry, cells separated by "|").
ListBody list(const QStringList &types, const QStringList &entries)
{
    ListBody b;
    for (const QString &t : types)
        b.columns.append({t, t.contains(u',') ? t : ComposeFieldTag(t, {}, 0, 0, 0), 1440});
    for (const QString &e : entries)
        b.entries.append(e.split(u'|'));
    return b;
}

QStringList column(const ListPageModel &m, int c)
{
    QStringList out;
    for (qsizetype r = 0; r < m.entryCount(); ++r)
        out << m.cell(r, c);
    return out;
}
} // namespace

class TestListRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { QLocale::setDefault(QLocale("en_US")); } // the dates of the sort cases

    void definitionsTypesAndAllowedStrings()
    {
        // the flags in the tag's order: increase, check, date; the allowed strings after them
        const struct { QString tag, type; QList<int> flags; QStringList allowed; } good[] = {
            {"Number,,1,0,1" + P, "Number", {1, 0, 1}, {}},
            {"Text,,0,0,0" + P + "red" + P + "blue", "Text", {0, 0, 0}, {"red", "blue"}},
            {"Text,left,0,1,0" + P + "a, b", "Text", {0, 1, 0}, {"a, b"}}, // a comma in a string
            {"Colour,,0,0,0" + P, "Colour", {0, 0, 0}, {}}};                // a type of no known kind
        for (const auto &g : good) {
            const FieldDefinition d = ParseFieldTag(g.tag);
            QVERIFY(d.ok);
            QCOMPARE(d.typeName, g.type);
            QCOMPARE(QList<int>({d.increase, d.checkFlag, d.dateFlag}), g.flags);
            QCOMPARE(d.allowed(), g.allowed);
            // composed again from its parts, the definition is the one read
            QCOMPARE(ComposeFieldTag(d.typeName, d.align, d.increase, d.checkFlag, d.dateFlag, d.allowed()), g.tag);
        }
        // damaged: refused without a throw, sorted as text
        for (const QString &tag : {QString(), P, QString("Text,,0,0,0"), "Text,,0,0" + P, "Number,,x,0,0" + P, "Date,,0,,0" + P})
            QVERIFY2(!ParseFieldTag(tag).ok && SortKindOf(tag) == SortKind::Text, qPrintable(tag));

        QCOMPARE(FieldTypeCode("yes / no"), FieldUnknown); // names compare exactly
        for (const auto &[type, kind] : {std::pair{"Date", SortKind::Date}, {"Currency", SortKind::Number}, {"Yes / No", SortKind::Text}})
            QCOMPARE(SortKindOf(type + (",,0,0,0" + P)), kind);
        // "Yes" in any letter case, nothing else
        for (const auto &[text, yes] : {std::pair{"Yes", 1}, {"yEs", 1}, {"No", 0}, {" yes", 0}, {"True", 0}, {"", 0}})
            QCOMPARE(IsYes(text), yes);

        QCOMPARE(AllowedStringsOf("Text,,0,0,0" + P + M), QStringList());
        QCOMPARE(AllowedStringsOf("Text,,0,0,0" + P + "a" + P + P + "b"), (QStringList{"a", "b"}));
        QCOMPARE(AllowedStringsOf("Text,,0,0,0"), QStringList());
        QCOMPARE(JoinConstraint({"a", "b"}), "a" + P + "b");

        // Empty strings are dropped; an edit of a damaged definition keeps no flag of it.
        QCOMPARE(WriteFieldTag("Text", true, false, "red" + P + P + "blue"), "Text,,0,1,0" + P + "red" + P + "blue");
        QCOMPARE(WriteFieldTag("Number", false, false, "", "Number,,0"), "Number,,0,0,0" + P);
    }

    void numbers()
    {
        QLocale::setDefault(QLocale("de_DE")); // "." stays the decimal point
        for (const auto &[text, value] : {std::pair{" 2.5 ", 2.5}, {"-1e3", -1000.0}, {".5", 0.5}, {"10", 10.0},
                                          {"1.", 1.0}, {"1E+2", 100.0}})
            QCOMPARE(ReadNumber(text), std::optional<double>(value));
        for (const char *no : {"", "-", ".", "1e", "e5", "1.2.3", "2,5", "1.000.000", "abc", "nan", "inf", "-inf", "1e999", "+3", "1 2", "--1"})
            QVERIFY2(!ReadNumber(no), no);
    }

    void dates()
    {
        // English month names are read in every locale; for an invalid date none of the texts reads.
        // A date left in a box is written in the editor's form, an unreadable one as today.
        const QDate march(2024, 3, 7), october(2024, 10, 5), christmas(2026, 12, 25), today(2026, 3, 4);
        const struct { const char *locale; QStringList texts; QDate date; } cases[] = {
            {"en_US", {"Mar 07,2024", "Mar 7,2024", "mar 7, 2024", "3/7/24", "3/7/2024", "2024-03-07"}, march},
            {"en_US", {"3/7/30"}, QDate(1930, 3, 7)},
            {"en_US", {"3/7/29"}, QDate(2029, 3, 7)},
            {"en_US", {"3/7/00"}, QDate(2000, 3, 7)},
            {"en_US", {"", "Mar 32,2024", "Foo 07,2024", "yesterday", "2024-13-01", "Mar 07 2024", "Mar 7,  2024"}, QDate()},
            {"de_DE", {"Oct 05,2024", "05.10.24", "05.10.2024"}, october},
            {"de_DE", {"05.10.95"}, QDate(1995, 10, 5)},
            {"de_DE", {"10/5/24", "12/25/2026"}, QDate()},
            // the C locale reads its own month-first form
            {"C", {"12/25/2026", "12/25/26", "2026-12-25", "Dec 25,2026"}, christmas},
            {"C", {"25/12/2026"}, QDate()},
            // years 1 to 9999 only
            {"en_US", {"-0001-01-01", "Jan 01,-0001", "1/1/-1", "1/1/10000", "Jan 01,10000"}, QDate()}};
        for (const auto &c : cases) {
            const QLocale locale(c.locale);
            QLocale::setDefault(locale);
            const DateReader r;
            for (const QString &text : c.texts)
                QVERIFY2(r.read(text).value_or(QDate()) == c.date, qPrintable(c.locale + (' ' + text)));
            if (c.date.isValid()) { // the editor's own form and the locale's long form read back
                QCOMPARE(r.read(EditorDateText(c.date)), c.date);
                QCOMPARE(r.read(locale.toString(c.date, QLocale::LongFormat)), c.date);
            }
            QLocale::setDefault(QLocale::c()); // a box is read in the locale it is given
            for (const QString &text : c.texts) {
                const QString left = text.isEmpty() ? QString() : EditorDateText(c.date.isValid() ? c.date : today, locale);
                QCOMPARE(NormalizedDate(text, today, locale), left);
            }
        }
    }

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
        const ListBody marked{{{"Odd", "Text,,0,0,0" + P + M, 1440}}, {}}; // stored so: kept byte for byte
        QCOMPARE(ApplyFieldRows(marked, loaded(marked)).columns, marked.columns);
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
        const ListBody damaged = list({"Number,,0"}, {"v"});
        QCOMPARE(ApplyFieldRows(damaged, loaded(damaged)), damaged);
    }

    void buttonTables() // the dialogs show the states at the ends of their lists
    {
        using B = FieldsButtons;
        QCOMPARE(FieldsButtonsFor(0, -1), (B{true, false, false, false, false}));
        QCOMPARE(FieldsButtonsFor(1, 0), (B{true, true, true, false, false}));
        QCOMPARE(FieldsButtonsFor(3, 1), (B{true, true, true, true, true}));
        QCOMPARE(FieldsButtonsFor(3, 3), (B{true, false, false, false, false})); // past the end
        using C = ConstraintButtons;
        QCOMPARE(ConstraintButtonsFor(0, -1), (C{true, false, false, false, false}));
        QCOMPARE(ConstraintButtonsFor(2, -1), (C{true, false, false, false, true})); // OK without a selection
        QCOMPARE(ConstraintButtonsFor(1, 0), (C{true, true, false, false, true}));
        QCOMPARE(ConstraintButtonsFor(3, 1), (C{true, true, true, true, true}));
    }

    void rowsByTypeAndMode()
    {
        const QStringList entry = {"a", "Dec 01,2020", "YES"};
        // the row of a column: adding (no entry) or modifying one
        const struct { QString tag; int column; const QStringList *entry; FieldType type; bool increase, check, date; std::optional<QString> value; } rows[] = {
            // adding: the flags of each type reach only that type's row
            {"Number,,1,0,0" + P, 0, nullptr, FieldNumber, true, false, false, {}},
            {"Currency,,1,1,1" + P, 1, nullptr, FieldCurrency, false, false, false, {}},
            {"Date,,0,0,1" + P, 0, nullptr, FieldDate, false, false, true, {}},
            {"Yes / No,,0,1,0" + P, 0, nullptr, FieldYesNo, false, true, false, {}},
            {"Yes / No,,0,0,0" + P, 0, nullptr, FieldYesNo, false, false, false, {}},
            // modifying: no start flags, the value is the column's own cell
            {"Date,,0,0,1" + P, 1, &entry, FieldDate, false, false, false, "Dec 01,2020"},
            {"Yes / No,,0,1,0" + P, 2, &entry, FieldYesNo, false, false, false, "YES"},
            {"Text,,0,0,0" + P, 5, &entry, FieldText, false, false, false, ""},
            // a column of no known type, or a damaged one, still gets its row
            {"Colour,,0,0,0" + P, 0, nullptr, FieldText, false, false, false, {}},
            {"Number,,0", 1, &entry, FieldText, false, false, false, "Dec 01,2020"},
        };
        for (const auto &r : rows) {
            const EntryRowPlan planned = EntryRowFor("Caption", r.tag, r.column, r.entry);
            QCOMPARE(planned.type, r.type);
            QCOMPARE(QList<bool>({planned.autoIncrease, planned.autoCheck, planned.autoDate}), QList<bool>({r.increase, r.check, r.date}));
            QCOMPARE(planned.value, r.value);
        }

        // allowed strings only when the first one is not empty
        QCOMPARE(EntryRowFor("T", "Text,,0,0,0" + P + "red" + P + "blue", 0, nullptr).allowed.value(),
                 QStringList({"red", "blue"}));
        for (const QString &none : {"Text,,0,0,0" + P + P + "blue", "Text,,0,0,0" + P, QString("Text,,0,0,0")})
            QVERIFY(!EntryRowFor("T", none, 0, nullptr).allowed);
    }

    void entryEditorBoxes() // the keys a number box takes are pressed in the window tests
    {
        const std::pair<const char *, int> spins[] = {{"", 1}, {"", -1}, {"2.5", 1}, {"0.5", -1}, {"pasted", 1}, {"1", -1}};
        QStringList spun;
        for (const auto &[text, step] : spins)
            spun << SpinNumber(text, step);
        QCOMPARE(spun, QStringList({"1", "-1", "3.5", "-0.5", "1", "0"}));
        QCOMPARE(NumberText(0.1 + 0.2), "0.3");

        QCOMPARE(NumberFallback("12abc") + ' ' + NumberFallback("3.5"), "0 3.5"); // what ReadNumber refuses leaves a box as 0

        QCOMPARE(QStringList({AutoIncreaseStart(std::nullopt), AutoIncreaseStart(QString("41")), AutoIncreaseStart(QString("Dune"))}),
                 QStringList({"1", "42", "1"}));

        // an "@" after the first character and a dot, which may stand before the "@"
        for (const auto &[address, valid] : {std::pair{"a@b.c", true}, {"a.b@c", true}, {"@b.c", false},
                                             {"a@bc", false}, {"ab.c", false}, {"", false}})
            QVERIFY2(EmailValid(address) == valid, address);

        const auto oneEach = [](const QString &s) { return int(s.size()); };
        const QString fits(75, u'a'), wide = fits + "bc";
        const FittedLabel whole = FitLabel(fits, oneEach), cut = FitLabel(wide, oneEach);
        QCOMPARE(QStringList({whole.text, whole.toolTip, cut.text, cut.toolTip}), QStringList({fits, "", fits + "b...", wide}));

        // a bar only for a sheet taller than its viewport, and at most as far as a bar goes
        QVERIFY(!EditorScrollFor(100, 100).shown);
        QCOMPARE(EditorScrollFor(100000, 10).maximum, 32767);
    }

    void clicks()
    {
        const QStringList dates = {"Mar 05,2024|a", "|b", "Jan 01,1999|c", "|d", "12/31/23|e"};
        const QStringList ambiguous = {"100|100", "9|9", "10|10"};
        const QStringList unreadable = {"3|a", "lots|b", "1|c", "|d", "2,5|e"};
        const QStringList dt = {"Date", "Text"}, nt = {"Number", "Text"};
        // after the clicks: the cells of column `shown`, every column's sort mark, then S when
        // sorted (only a text sort leaves that state on) and E when edited
        const struct { QStringList types, entries; QList<int> clicks; int shown; const char *state; } cases[] = {
            // empty cells come first ascending and last descending; the third click ascends again
            {dt, dates, {0}, 1, "b|d|c|e|a 10 -E"},
            {dt, dates, {0, 0}, 1, "a|e|c|b|d 20 -E"},
            {dt, dates, {0, 0, 0}, 1, "b|d|c|e|a 10 -E"},
            // another column takes the only mark and starts ascending; whole entries move
            {dt, dates, {0, 0, 0, 1}, 0, "Mar 05,2024||Jan 01,1999||12/31/23 01 SE"},
            {nt, ambiguous, {0}, 0, "9|10|100 10 -E"},
            {{"Currency"}, {"100", "9", "10"}, {0}, 0, "9|10|100 1 -E"},
            {nt, ambiguous, {1}, 1, "10|100|9 01 SE"}, // digits as text
            {nt, ambiguous, {1, 1}, 1, "9|100|10 02 SE"},
            {nt, ambiguous, {1, 1, 0}, 0, "9|10|100 10 -E"},
            // one value throughout (case is ignored in a text sort): nothing moves, nothing is edited
            {{"Number", "Yes / No", "Text"}, {"5|Yes|a", "5|yes|b", "5|YES|c"}, {0, 0, 1, 1}, 2, "a|b|c 020 S-"},
            // cells that are no number sort as empty ones
            {nt, unreadable, {0}, 1, "b|d|e|c|a 10 -E"},
            {nt, unreadable, {0, 0}, 1, "a|c|b|d|e 20 -E"},
            {{"Number,,x"}, {"b", "A", "c"}, {0}, 0, "A|b|c 1 SE"}, // damaged: as text
            // no entries: the mark only; a click past the columns is nothing
            {{"Text"}, {}, {0, 5}, 0, " 1 --"}};
        for (const auto &c : cases) {
            ListPageModel m(list(c.types, c.entries));
            for (int k : c.clicks)
                m.ColumnClick(k);
            QString marks;
            for (int k = 0; k < c.types.size(); ++k)
                marks += QString::number(m.sortMark(k));
            QCOMPARE(column(m, c.shown).join('|') + ' ' + marks + ' ' + (m.Sorted() ? 'S' : '-') + (m.isEdited() ? 'E' : '-'),
                     QString(c.state));
            if (m.Sorted()) { // new entries go by the marked column, its way
                const int key = int(std::max(marks.indexOf(u'1'), marks.indexOf(u'2')));
                QCOMPARE(m.SortKey(), key);
                QCOMPARE(m.SortOrder(), marks.at(key) == u'2' ? Qt::DescendingOrder : Qt::AscendingOrder);
            }
        }
    }

    void aStableSortAmongManyTies() // ties keep their former order both ways
    {
        QStringList many;
        for (int i = 0; i < 200; ++i)
            many << QString::number((i * 7) % 3) + '|' + QString::number(i).rightJustified(3, u'0');
        ListPageModel big(list({"Number", "Text"}, many));
        for (int click = 0; click < 2; ++click) {
            big.ColumnClick(0);
            for (qsizetype r = 1; r < big.entryCount(); ++r)
                QVERIFY(big.cell(r, 0) != big.cell(r - 1, 0) || big.cell(r, 1) > big.cell(r - 1, 1));
        }
    }

    void placingEntries() // a written entry: where it lands
    {
        // unsorted: at the end, and in place
        ListPageModel plain(list({"Text", "Number"}, {"b|0", "a|0"}));
        QCOMPARE(plain.placeEntry(-1, {"0", "1"}), 2);
        QCOMPARE(plain.placeEntry(0, {"z", "1"}), 0);
        QCOMPARE(column(plain, 0), QStringList({"z", "a", "0"}));
        QVERIFY(plain.isEdited());

        // text-sorted: a new entry after its equals, a changed one where a
        // stable re-sort puts it
        ListPageModel sorted(list({"Text", "Number"}, {"b|0", "d|0", "a|0", "b|0"}));
        sorted.ColumnClick(0);
        QVERIFY(sorted.Sorted());
        QCOMPARE(column(sorted, 0), QStringList({"a", "b", "b", "d"}));
        sorted.placeEntry(-1, {"B", "new"});
        QCOMPARE(sorted.cell(3, 1), "new");
        QCOMPARE(sorted.placeEntry(0, {"c", "x"}), 3);
        QCOMPARE(column(sorted, 0), QStringList({"b", "b", "B", "c", "d"}));
        QCOMPARE(sorted.placeEntry(4, {"B", "y"}), 3); // among equals before it: after them
        QCOMPARE(sorted.placeEntry(0, {"b", "0"}), 0);  // still in order: stays

        sorted.ColumnClick(0); // descending
        QCOMPARE(column(sorted, 0), QStringList({"c", "b", "b", "B", "B"}));
        QCOMPARE(sorted.placeEntry(-1, {"bb", "z"}), 1);
    }

    void selectionStaysByPositionOrMovesWithItsEntries()
    {
        ListPageModel m(list({"Number", "Text"}, {"3|c", "1|a", "2|b", "5|e", "4|d"}));
        QItemSelectionModel selection(&m);
        for (int r : {1, 3})
            selection.select(m.index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        selection.setCurrentIndex(m.index(3, 0), QItemSelectionModel::NoUpdate);
        // the rows selected, and the current entry's text
        const auto selected = [&] {
            QString rows;
            for (int r = 0; r < 5; ++r)
                rows += selection.isRowSelected(r) ? u'1' : u'0';
            return rows + ' ' + m.cell(selection.currentIndex().row(), 1);
        };
        m.ColumnClick(0); // a number sort: the selection keeps its positions
        QCOMPARE(column(m, 1), QStringList({"a", "b", "c", "d", "e"}));
        QCOMPARE(selected(), "01010 d");
        m.ColumnClick(1); // a text sort, descending the next time
        m.ColumnClick(1);
        QCOMPARE(column(m, 1), QStringList({"e", "d", "c", "b", "a"}));
        QCOMPARE(selected(), "01010 d"); // "b" and "d" went to 3 and 1
        m.ColumnClick(1);
        QCOMPARE(selected(), "01010 d");
    }
};

QTEST_MAIN(TestListRules)
#include "test_listrules.moc"
