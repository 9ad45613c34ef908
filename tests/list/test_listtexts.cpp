// The entry-count text and the address check the list and link pages share.
#include "pages/ListTexts.h"

#include <QTest>

using namespace cairn;

class TestListTexts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void countTakesTheSingularUpToOne()
    {
        QCOMPARE(EntryCountText("List (", 0), QString("List (0 entry)"));
        QCOMPARE(EntryCountText("List (", 1), QString("List (1 entry)"));
        QCOMPARE(EntryCountText("Hyperlink (", 2), QString("Hyperlink (2 entries)"));
        QCOMPARE(EntryCountText("List (", 100000), QString("List (100000 entries)"));
    }
    void addressNeedsAnAtAfterTheFirstCharacterAndADot()
    {
        QVERIFY(EmailValid("a@b.c"));
        QVERIFY(EmailValid("a.b@c")); // the dot may stand before the "@"
        QVERIFY(!EmailValid("@b.c"));
        QVERIFY(!EmailValid("a@bc"));
        QVERIFY(!EmailValid("ab.c"));
        QVERIFY(!EmailValid(""));
    }
};

QTEST_APPLESS_MAIN(TestListTexts)
#include "test_listtexts.moc"
