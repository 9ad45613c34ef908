// Header clicks on a list: the mark cycle, empty and unreadable cells, ties
// in their former order, numbers against texts, the sorted state each kind
// of sort leaves, where written entries land, and where the selection stays.
#include "list/FieldDefinition.h"
#include "list/ListPageModel.h"

#include <QItemSelectionModel>
#include <QTest>
#include <QTreeView>

using namespace cairn;

namespace {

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

class TestListSort : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { QLocale::setDefault(QLocale("en_US")); }

    void clicks_data()
    {
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<int>("shown");           // the column whose cells are compared
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QList<int>>("marks");    // every column's sort mark afterwards
        QTest::addColumn<bool>("sorted");         // only a text sort leaves the sorted state on
        QTest::addColumn<bool>("edited");
        const QStringList dates = {"Mar 05,2024|a", "|b", "Jan 01,1999|c", "|d", "12/31/23|e"};
        const QStringList ambiguous = {"100|100", "9|9", "10|10"};
        const QStringList ties = {"2|a", "1|b", "2|c", "1|d", "2|e"};
        const QStringList unreadable = {"3|a", "lots|b", "1|c", "|d", "2,5|e"};
        const QStringList dt = {"Date", "Text"}, nt = {"Number", "Text"};
        using L = QList<int>;
        using S = QStringList;
        // empty cells come first ascending and last descending; the third click ascends again
        QTest::newRow("date up") << dt << dates << L{0} << 1 << S{"b", "d", "c", "e", "a"} << L{1, 0} << false << true;
        QTest::newRow("date down") << dt << dates << L{0, 0} << 1 << S{"a", "e", "c", "b", "d"} << L{2, 0} << false << true;
        QTest::newRow("date up again") << dt << dates << L{0, 0, 0} << 1 << S{"b", "d", "c", "e", "a"} << L{1, 0} << false << true;
        // another column takes the only mark and starts ascending; whole entries move
        QTest::newRow("then text") << dt << dates << L{0, 0, 0, 1} << 0 << S{"Mar 05,2024", "", "Jan 01,1999", "", "12/31/23"}
                                   << L{0, 1} << true << true;
        QTest::newRow("number") << nt << ambiguous << L{0} << 0 << S{"9", "10", "100"} << L{1, 0} << false << true;
        QTest::newRow("currency") << S{"Currency"} << S{"100", "9", "10"} << L{0} << 0 << S{"9", "10", "100"} << L{1} << false << true;
        QTest::newRow("digits as text") << nt << ambiguous << L{1} << 1 << S{"10", "100", "9"} << L{0, 1} << true << true;
        QTest::newRow("digits as text down") << nt << ambiguous << L{1, 1} << 1 << S{"9", "100", "10"} << L{0, 2} << true << true;
        QTest::newRow("number after text") << nt << ambiguous << L{1, 1, 0} << 0 << S{"9", "10", "100"} << L{1, 0} << false << true;
        // ties keep their former order both ways
        QTest::newRow("ties up") << nt << ties << L{0} << 1 << S{"b", "d", "a", "c", "e"} << L{1, 0} << false << true;
        QTest::newRow("ties down") << nt << ties << L{0, 0} << 1 << S{"a", "c", "e", "b", "d"} << L{2, 0} << false << true;
        // one value throughout (case is ignored in a text sort): nothing moves, nothing is edited
        QTest::newRow("one value") << S{"Number", "Yes / No", "Text"} << S{"5|Yes|a", "5|yes|b", "5|YES|c"} << L{0, 0, 1, 1} << 2
                                   << S{"a", "b", "c"} << L{0, 2, 0} << true << false;
        // cells that are no number sort as empty ones
        QTest::newRow("unreadable up") << nt << unreadable << L{0} << 1 << S{"b", "d", "e", "c", "a"} << L{1, 0} << false << true;
        QTest::newRow("unreadable down") << nt << unreadable << L{0, 0} << 1 << S{"a", "c", "b", "d", "e"} << L{2, 0} << false << true;
        QTest::newRow("damaged as text") << S{"Number,,x"} << S{"b", "A", "c"} << L{0} << 0 << S{"A", "b", "c"} << L{1} << true << true;
        // no entries: the mark only; a click past the columns is nothing
        QTest::newRow("no entries") << S{"Text"} << S{} << L{0, 5} << 0 << S{} << L{1} << false << false;
    }
    void clicks()
    {
        QFETCH(QStringList, types);
        QFETCH(QStringList, entries);
        QFETCH(QList<int>, clicks);
        QFETCH(int, shown);
        QFETCH(QList<int>, marks);
        ListPageModel m(list(types, entries));
        for (int c : clicks)
            m.ColumnClick(c);
        QTEST(column(m, shown), "expected");
        QList<int> shownMarks;
        for (int c = 0; c < types.size(); ++c)
            shownMarks << m.sortMark(c);
        QCOMPARE(shownMarks, marks);
        QTEST(m.Sorted(), "sorted");
        QTEST(m.isEdited(), "edited");
        if (m.Sorted()) { // new entries go by the marked column, its way
            int key = 0;
            while (marks.at(key) == 0)
                ++key;
            QCOMPARE(m.SortKey(), key);
            QCOMPARE(m.SortOrder(), marks.at(key) == 2 ? Qt::DescendingOrder : Qt::AscendingOrder);
        }
    }

    void aStableSortAmongManyTies()
    {
        QStringList many;
        for (int i = 0; i < 200; ++i)
            many << QString::number((i * 7) % 3) + '|' + QString::number(i).rightJustified(3, u'0');
        ListPageModel big(list({"Number", "Text"}, many));
        for (int click = 0; click < 2; ++click) {
            big.ColumnClick(0);
            for (qsizetype r = 1; r < big.entryCount(); ++r) {
                if (big.cell(r, 0) == big.cell(r - 1, 0))
                    QVERIFY(big.cell(r, 1) > big.cell(r - 1, 1));
            }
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
        QTreeView view;
        view.setSelectionMode(QAbstractItemView::ExtendedSelection);
        view.setSelectionBehavior(QAbstractItemView::SelectRows);
        view.setModel(&m);
        for (int r : {1, 3})
            view.selectionModel()->select(m.index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        view.selectionModel()->setCurrentIndex(m.index(3, 0), QItemSelectionModel::NoUpdate);
        const auto selectedRowsOf = [](const QTreeView &v) {
            QList<int> rows;
            for (const QModelIndex &i : v.selectionModel()->selectedRows())
                rows << i.row();
            std::sort(rows.begin(), rows.end());
            return rows;
        };
        m.ColumnClick(0); // a number sort: the selection keeps its positions
        QCOMPARE(column(m, 1), QStringList({"a", "b", "c", "d", "e"}));
        QCOMPARE(selectedRowsOf(view), QList<int>({1, 3}));
        m.ColumnClick(1); // a text sort, descending the next time
        m.ColumnClick(1);
        QCOMPARE(column(m, 1), QStringList({"e", "d", "c", "b", "a"}));
        QCOMPARE(selectedRowsOf(view), QList<int>({1, 3})); // "b" and "d" went to 3 and 1
        QCOMPARE(m.cell(view.currentIndex().row(), 1), QString("d"));
        m.ColumnClick(1);
        QCOMPARE(selectedRowsOf(view), QList<int>({1, 3}));
        QCOMPARE(m.cell(view.currentIndex().row(), 1), QString("d"));
    }
};

QTEST_MAIN(TestListSort)
#include "test_listsort.moc"
