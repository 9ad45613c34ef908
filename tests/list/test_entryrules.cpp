// The entry editor's rules without windows: the row each column gets, the
// number box, dates, labels and scrolling, where written entries land, and
// the entry count and address check the list and link pages share.
#include "list/EntryRules.h"
#include "list/ListPageModel.h"
#include "list/ListValues.h"
#include "pages/ListTexts.h"

#include <QSignalSpy>
#include <QTest>

using namespace cairn;

namespace {
const QString P = QString(FieldSeparator);

// Types keys into a number box the way the filter lets them through.
QString typeNumber(const QString &keys)
{
    QString text;
    for (const QChar c : keys) {
        if (!NumberKeyAccepted(text, c))
            continue;
        if (c == u'\b')
            text.chop(1);
        else
            text += c;
    }
    return text;
}

ListBody titled(const QStringList &titles)
{
    ListBody body;
    body.columns = {{"Title", "Text,,0,0,0" + P, 1440}, {"N", "Number,,0,0,0" + P, 1440}};
    for (const QString &t : titles)
        body.entries.append({t, "0"});
    return body;
}

QStringList firstCells(const ListPageModel &m)
{
    QStringList out;
    for (qsizetype r = 0; r < m.entryCount(); ++r)
        out << m.cell(r, 0);
    return out;
}
} // namespace

class TestEntryRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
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
            const EntryRowSpec spec = EntryRowFor("Caption", r.tag, r.column, r.entry);
            QCOMPARE(spec.type, r.type);
            QCOMPARE(QList<bool>({spec.autoIncrease, spec.autoCheck, spec.autoDate}), QList<bool>({r.increase, r.check, r.date}));
            QCOMPARE(spec.value, r.value);
        }

        // allowed strings only when the first one is not empty
        QCOMPARE(EntryRowFor("T", "Text,,0,0,0" + P + "red" + P + "blue", 0, nullptr).allowed.value(),
                 QStringList({"red", "blue"}));
        for (const QString &none : {"Text,,0,0,0" + P + P + "blue", "Text,,0,0,0" + P, QString("Text,,0,0,0")})
            QVERIFY(!EntryRowFor("T", none, 0, nullptr).allowed);
    }

    void numberBox()
    {
        QCOMPARE(typeNumber("1.5.a\b"), "1.");
        QCOMPARE(typeNumber(".7"), "7");
        QCOMPARE(typeNumber("-3,000"), "3000");

        const std::pair<const char *, int> spins[] = {{"", 1}, {"", -1}, {"2.5", 1}, {"0.5", -1}, {"pasted", 1}, {"1", -1}};
        QStringList spun;
        for (const auto &[text, step] : spins)
            spun << SpinNumber(text, step);
        QCOMPARE(spun, QStringList({"1", "-1", "3.5", "-0.5", "1", "0"}));
        QCOMPARE(NumberText(0.1 + 0.2), "0.3");

        for (const char *bad : {"", "nan", "inf", "-inf", "12abc", "1e999", "hello"})
            QCOMPARE(NumberFallback(bad), "0");
        QCOMPARE(NumberFallback("3.5"), "3.5");

        QCOMPARE(AutoIncreaseStart(std::nullopt), "1");
        QCOMPARE(AutoIncreaseStart(QString("41")), "42");
        QCOMPARE(AutoIncreaseStart(QString("Dune")), "1");
    }

    void dates()
    {
        const QDate today(2026, 3, 4);
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        QCOMPARE(NormalizedDate("12/25/2026", today, us), "Dec 25,2026");
        QCOMPARE(NormalizedDate("Dec 25,2026", today, us), "Dec 25,2026");
        QCOMPARE(NormalizedDate("hello", today, us), "Mar 04,2026");
        QCOMPARE(NormalizedDate("", today, us), "");
        const QLocale de(QLocale::German, QLocale::Germany);
        const QString christmas = EditorDateText(QDate(2026, 12, 25), de);
        QCOMPARE(NormalizedDate("25.12.2026", today, de), christmas);
        QCOMPARE(NormalizedDate(christmas, today, de), christmas);
        QCOMPARE(NormalizedDate("12/25/2026", today, de), EditorDateText(today, de));
    }

    void labelsAndScrolling()
    {
        const auto oneEach = [](const QString &s) { return int(s.size()); };
        const QString fits(75, u'a');
        QCOMPARE(FitLabel(fits, oneEach).text, fits);
        QVERIFY(FitLabel(fits, oneEach).toolTip.isEmpty());
        const QString wide = QString(75, u'a') + "bc";
        const FittedLabel cut = FitLabel(wide, oneEach);
        QCOMPARE(cut.text, QString(75, u'a') + "b...");
        QCOMPARE(cut.toolTip, wide);

        // the scroll bar only for a sheet taller than its viewport, at most as far as a bar goes
        QVERIFY(!EditorScrollFor(100, 100).shown);
        QCOMPARE(EditorScrollFor(103, 100).maximum, 3);
        QCOMPARE(EditorScrollFor(100000, 10).maximum, 32767);
    }

    void placingEntries()
    {
        // unsorted: at the end, and in place
        ListPageModel plain(titled({"b", "a"}));
        QSignalSpy edits(&plain, &ListPageModel::edited);
        QCOMPARE(plain.placeEntry(-1, {"0", "1"}), 2);
        QCOMPARE(plain.placeEntry(0, {"z", "1"}), 0);
        QCOMPARE(firstCells(plain), QStringList({"z", "a", "0"}));
        QCOMPARE(edits.count(), 2);
        QVERIFY(plain.isEdited());

        // text-sorted: a new entry after its equals, a changed one where a
        // stable re-sort puts it
        ListPageModel sorted(titled({"b", "d", "a", "b"}));
        sorted.ColumnClick(0);
        QVERIFY(sorted.Sorted());
        QCOMPARE(firstCells(sorted), QStringList({"a", "b", "b", "d"}));
        sorted.placeEntry(-1, {"B", "new"});
        QCOMPARE(sorted.cell(3, 1), "new");
        QCOMPARE(sorted.placeEntry(0, {"c", "x"}), 3);
        QCOMPARE(firstCells(sorted), QStringList({"b", "b", "B", "c", "d"}));
        QCOMPARE(sorted.placeEntry(4, {"B", "y"}), 3); // among equals before it: after them
        QCOMPARE(sorted.placeEntry(0, {"b", "0"}), 0);  // still in order: stays

        sorted.ColumnClick(0); // descending
        QCOMPARE(firstCells(sorted), QStringList({"c", "b", "b", "B", "B"}));
        QCOMPARE(sorted.placeEntry(-1, {"bb", "z"}), 1);
    }

    void countAndAddress()
    {
        QCOMPARE(EntryCountText("List (", 0), QString("List (0 entry)")); // the singular up to one
        QCOMPARE(EntryCountText("Hyperlink (", 2), QString("Hyperlink (2 entries)"));
        // an "@" after the first character and a dot, which may stand before the "@"
        for (const auto &[address, valid] : {std::pair{"a@b.c", true}, {"a.b@c", true}, {"@b.c", false},
                                             {"a@bc", false}, {"ab.c", false}, {"", false}})
            QVERIFY2(EmailValid(address) == valid, address);
    }
};

QTEST_GUILESS_MAIN(TestEntryRules)
#include "test_entryrules.moc"
