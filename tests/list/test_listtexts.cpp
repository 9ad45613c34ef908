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
        // the dot may stand before the "@"
        for (const auto &[address, valid] : {std::pair{"a@b.c", true}, {"a.b@c", true}, {"@b.c", false},
                                             {"a@bc", false}, {"ab.c", false}, {"", false}})
            QVERIFY2(EmailValid(address) == valid, address);
    }
};

QTEST_APPLESS_MAIN(TestListTexts)
#include "test_listtexts.moc"
