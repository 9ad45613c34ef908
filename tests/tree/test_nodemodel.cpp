#include "tree/NodeModel.h"

#include <QTest>

using namespace cairn;

class TestNodeModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A key's kind comes from its first four letters; its number follows the
    // kind's whole word.
    void keys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<long>("kind");
        QTest::addColumn<long>("number");
        QTest::newRow("root") << "FolderMain" << long(KindFolder) << -1L;
        QTest::newRow("note") << "Note12" << long(KindNote) << 12L;
        QTest::newRow("album") << "Album7" << long(KindAlbum) << 7L;
        QTest::newRow("album without a number") << "Album" << long(KindAlbum) << -1L;
        QTest::newRow("short album prefix") << "Albu" << long(KindAlbum) << -1L;
        QTest::newRow("short prefix and a number") << "Albu5" << long(KindAlbum) << -1L;
        QTest::newRow("lower case") << "note1" << long(KindNone) << -1L;
        QTest::newRow("too short") << "Not" << long(KindNone) << -1L;
        QTest::newRow("empty") << "" << long(KindNone) << -1L;
        QTest::newRow("list row key") << "LI4" << long(KindNone) << -1L;
    }
    void keys()
    {
        QFETCH(QString, key);
        QFETCH(long, kind);
        QFETCH(long, number);
        QCOMPARE(GetNodeType(key), kind);
        QCOMPARE(KeySuffix(key), number);
    }

    void tags_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("noteBox");
        QTest::addColumn<bool>("low");
        QTest::addColumn<QString>("written");
        QTest::newRow("page and box") << "4,9" << true << 4 << 9 << false << "4,9";
        QTest::newRow("low") << "12,30,low" << true << 12 << 30 << true << "12,30,low";
        // A bare "0" is the root's old form of "0,1".
        QTest::newRow("old root") << "0" << true << 0 << 1 << false << "0,1";
        for (const char *bad : {"", "1", "1,", ",1", "a,1", "1,2,high", "1,2,low,x", "-1,2", "1, 2"})
            QTest::addRow("'%s'", bad) << bad << false << -5 << -5 << false << ""; // left alone
    }
    void tags()
    {
        QFETCH(QString, tag);
        QFETCH(bool, valid);
        QFETCH(int, page);
        QFETCH(int, noteBox);
        QFETCH(bool, low);
        QFETCH(QString, written);
        NodeTag parsed{-5, -5, false};
        QCOMPARE(NodeTag::parse(tag, &parsed), valid);
        QCOMPARE(parsed.page, page);
        QCOMPARE(parsed.noteBox, noteBox);
        QCOMPARE(parsed.low, low);
        if (!valid)
            return;
        QCOMPARE(parsed.toString(), written);
        QCOMPARE(TagValue(2, tag), page);
        QCOMPARE(TagValue(1, tag), noteBox);
        QCOMPARE(TagValue(3, tag), int(low));
    }
};

QTEST_GUILESS_MAIN(TestNodeModel)
#include "test_nodemodel.moc"
