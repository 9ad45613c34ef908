#include "tree/NodeModel.h"

#include <QTest>

using namespace cairn;

class TestNodeModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void kindsComeFromTheFirstFourLetters_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<long>("kind");
        QTest::newRow("root") << "FolderMain" << long(KindFolder);
        QTest::newRow("album") << "Album7" << long(KindAlbum);
        QTest::newRow("short album prefix") << "Albu" << long(KindAlbum);
        QTest::newRow("lower case") << "note1" << long(KindNone);
        QTest::newRow("too short") << "Not" << long(KindNone);
        QTest::newRow("empty") << "" << long(KindNone);
        QTest::newRow("list row key") << "LI4" << long(KindNone);
    }
    void kindsComeFromTheFirstFourLetters()
    {
        QFETCH(QString, key);
        QFETCH(long, kind);
        QCOMPARE(GetNodeType(key), kind);
    }

    void tagValues()
    {
        QCOMPARE(TagValue(2, "4,9"), 4);
        QCOMPARE(TagValue(1, "4,9"), 9);
        QCOMPARE(TagValue(3, "4,9"), 0);
        QCOMPARE(TagValue(1, "4,9,low"), 9);
        QCOMPARE(TagValue(2, "4,9,low"), 4);
        QCOMPARE(TagValue(3, "4,9,low"), 1);
        // A bare "0" is the root's old form of "0,1".
        QCOMPARE(TagValue(2, "0"), 0);
        QCOMPARE(TagValue(1, "0"), 1);
    }

    void tagsParseStrictly()
    {
        NodeTag tag;
        QVERIFY(NodeTag::parse("12,30,low", &tag));
        QCOMPARE(tag.page, 12);
        QCOMPARE(tag.noteBox, 30);
        QVERIFY(tag.low);
        QCOMPARE(tag.toString(), QString("12,30,low"));
        QVERIFY(NodeTag::parse("0", &tag));
        QCOMPARE(tag.toString(), QString("0,1"));
        for (const char *bad : {"", "1", "1,", ",1", "a,1", "1,2,high", "1,2,low,x", "-1,2", "1, 2"})
            QVERIFY2(!NodeTag::parse(bad, &tag), bad);
    }

    void keySuffixes()
    {
        QCOMPARE(KeySuffix("Note12"), 12L);
        QCOMPARE(KeySuffix("FolderMain"), -1L);
        QCOMPARE(KeySuffix("Album"), -1L);
        QCOMPARE(KeySuffix("Albu5"), -1L); // an album key starts with "Album"
        QCOMPARE(CountBackslash("New Store\\a\\b"), 2L);
    }

    void iconIndexesSkipTwentyOne()
    {
        QCOMPARE(GetIconIndex("BareFoot"), 1);
        QCOMPARE(GetIconIndex("Important"), 20);
        QCOMPARE(GetIconIndex("Incoming"), 22);
        QCOMPARE(GetIconIndex("NewNote"), 0);
        QCOMPARE(GetIconIndex("normal"), 0);
        QSet<int> seen;
        for (const QString &name : IconNames())
            seen.insert(GetIconIndex(name));
        QCOMPARE(seen.size(), IconNames().size());
        QVERIFY(!seen.contains(21));
    }
};

QTEST_GUILESS_MAIN(TestNodeModel)
#include "test_nodemodel.moc"
