// Header clicks on a list: the mark cycle, empty and unreadable cells, ties
// in their former order, numbers against texts, where the selection stays,
// and the sorted state each kind of sort leaves.
#include "list/FieldDefinition.h"
#include "list/ListPageModel.h"

#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>

using namespace cairn;

namespace {

QString def(const QString &type) { return ComposeFieldTag(type, {}, 0, 0, 0); }

// A list of the given column types with these entries (one string per
// entry, cells separated by "|").
ListBody list(const QStringList &types, const QStringList &entries)
{
    ListBody b;
    for (const QString &t : types)
        b.columns.append({t, def(t), 1440});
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

QList<int> selectedRowsOf(const QTreeView &view)
{
    QList<int> rows;
    for (const QModelIndex &i : view.selectionModel()->selectedRows())
        rows << i.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

void select(QTreeView &view, std::initializer_list<int> rows)
{
    for (int r : rows)
        view.selectionModel()->select(view.model()->index(r, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

} // namespace

class TestListSort : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { QLocale::setDefault(QLocale("en_US")); }

    void dateClicksCycleWithEmptyCellsAtTheStartThenTheEnd()
    {
        ListPageModel m(list({"Date", "Text"}, {"Mar 05,2024|a", "|b", "Jan 01,1999|c", "|d", "12/31/23|e"}));
        QSignalSpy edited(&m, &ListPageModel::edited);
        m.ColumnClick(0);
        QCOMPARE(column(m, 1), QStringList({"b", "d", "c", "e", "a"}));
        QCOMPARE(m.sortMark(0), 1);
        QVERIFY(m.isEdited());
        QCOMPARE(edited.count(), 1);
        m.ColumnClick(0);
        QCOMPARE(column(m, 1), QStringList({"a", "e", "c", "b", "d"}));
        QCOMPARE(m.sortMark(0), 2);
        m.ColumnClick(0);
        QCOMPARE(column(m, 1), QStringList({"b", "d", "c", "e", "a"}));
        QCOMPARE(m.sortMark(0), 1);
        QVERIFY(!m.Sorted());

        // Another column takes the only mark and starts ascending.
        m.ColumnClick(1);
        QCOMPARE(m.sortMark(0), 0);
        QCOMPARE(m.sortMark(1), 1);
        QCOMPARE(column(m, 1), QStringList({"a", "b", "c", "d", "e"}));
        QCOMPARE(column(m, 0).first(), QString("Mar 05,2024")); // whole entries move
    }

    void numbersAgainstTexts()
    {
        ListPageModel asNumber(list({"Number", "Text"}, {"100|100", "9|9", "10|10"}));
        asNumber.ColumnClick(0);
        QCOMPARE(column(asNumber, 0), QStringList({"9", "10", "100"}));
        ListPageModel asCurrency(list({"Currency"}, {"100", "9", "10"}));
        asCurrency.ColumnClick(0);
        QCOMPARE(column(asCurrency, 0), QStringList({"9", "10", "100"}));
        ListPageModel asText(list({"Number", "Text"}, {"100|100", "9|9", "10|10"}));
        asText.ColumnClick(1);
        QCOMPARE(column(asText, 1), QStringList({"10", "100", "9"}));
        asText.ColumnClick(1);
        QCOMPARE(column(asText, 1), QStringList({"9", "100", "10"}));
        QVERIFY(asText.Sorted());
        QCOMPARE(asText.SortKey(), 1);
        QCOMPARE(asText.SortOrder(), Qt::DescendingOrder);
        // A number sort afterwards switches the sorted state off.
        asText.ColumnClick(0);
        QVERIFY(!asText.Sorted());
    }

    void tiesKeepTheirOrderBothWays()
    {
        const QStringList entries = {"2|a", "1|b", "2|c", "1|d", "2|e"};
        ListPageModel m(list({"Number", "Text"}, entries));
        m.ColumnClick(0);
        QCOMPARE(column(m, 1), QStringList({"b", "d", "a", "c", "e"}));
        m.ColumnClick(0);
        QCOMPARE(column(m, 1), QStringList({"a", "c", "e", "b", "d"}));

        // Enough entries that a sort which is not stable shows it.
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

        // One value throughout: nothing moves, and nothing is edited.
        ListPageModel same(list({"Number", "Yes / No", "Text"}, {"5|Yes|a", "5|yes|b", "5|YES|c"}));
        same.ColumnClick(0);
        same.ColumnClick(0);
        same.ColumnClick(1); // case is ignored in a text sort
        same.ColumnClick(1);
        QCOMPARE(column(same, 2), QStringList({"a", "b", "c"}));
        QVERIFY(!same.isEdited());
    }

    void unreadableCellsSortAsEmptyOnes()
    {
        ListPageModel m(list({"Number", "Text"}, {"3|a", "lots|b", "1|c", "|d", "2,5|e"}));
        m.ColumnClick(0);
        QCOMPARE(column(m, 1), QStringList({"b", "d", "e", "c", "a"}));
        m.ColumnClick(0);
        QCOMPARE(column(m, 1), QStringList({"a", "c", "b", "d", "e"}));

        // A damaged definition sorts as text; a page without entries only marks.
        ListBody damaged = list({"Text"}, {"b", "A", "c"});
        damaged.columns[0].definition = "Number,,x";
        ListPageModel d(damaged);
        d.ColumnClick(0);
        QCOMPARE(column(d, 0), QStringList({"A", "b", "c"}));
        ListPageModel empty(list({"Text"}, {}));
        empty.ColumnClick(0);
        QCOMPARE(empty.sortMark(0), 1);
        QVERIFY(!empty.isEdited());
        QVERIFY(!empty.Sorted());
        empty.ColumnClick(5); // no such column
    }

    void selectionStaysByPositionOrMovesWithItsEntries()
    {
        ListPageModel m(list({"Number", "Text"}, {"3|c", "1|a", "2|b", "5|e", "4|d"}));
        QTreeView view;
        view.setSelectionMode(QAbstractItemView::ExtendedSelection);
        view.setSelectionBehavior(QAbstractItemView::SelectRows);
        view.setModel(&m);
        select(view, {1, 3});
        view.selectionModel()->setCurrentIndex(m.index(3, 0), QItemSelectionModel::NoUpdate);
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
