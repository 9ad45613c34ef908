#include "tree/NodeModel.h"

#include <QTest>

using namespace cairn;

class TestNodeModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A key's kind comes from its first four letters; its number follows the
    // kind's whole word.
    void keys()
    {
        const struct { const char *key; long kind, number; } keys[] = {
            {"FolderMain", KindFolder, -1}, {"Note12", KindNote, 12}, {"Album7", KindAlbum, 7},
            {"Album", KindAlbum, -1}, {"Albu", KindAlbum, -1}, {"Albu5", KindAlbum, -1}, // short or no number
            {"note1", KindNone, -1}, {"Not", KindNone, -1}, {"", KindNone, -1},
            {"LI4", KindNone, -1}, // a list row's key
            {"Note\xD9\xA1", KindNote, -1}, // a digit that is not ASCII
        };
        // The number is the same from the key's text and from its bytes.
        for (const auto &k : keys)
            QCOMPARE(QList<long>({GetNodeType(QString::fromUtf8(k.key)), KeySuffix(QString::fromUtf8(k.key)),
                                  KeySuffix(QLatin1StringView(k.key))}),
                     QList<long>({k.kind, k.number, k.number}));
    }

    void tags()
    {
        const struct { const char *tag; int page, noteBox; bool low; const char *written; } valid[] = {
            {"4,9", 4, 9, false, "4,9"}, {"12,30,low", 12, 30, true, "12,30,low"},
            {"0", 0, 1, false, "0,1"}, // the root's old form
        };
        for (const auto &t : valid) {
            NodeTag parsed{-5, -5, false};
            QVERIFY2(NodeTag::parse(QString(t.tag), &parsed) && parsed.toString() == t.written, t.tag);
            QVERIFY2(NodeTag::parse(QByteArrayView(t.tag), &parsed) && parsed.toString() == t.written, t.tag);
            QCOMPARE(QList<int>({TagValue(2, t.tag), TagValue(1, t.tag), TagValue(3, t.tag)}),
                     QList<int>({t.page, t.noteBox, int(t.low)}));
        }
        for (const char *bad : {"", "1", "1,", ",1", "a,1", "1,2,high", "1,2,low,x", "-1,2", "1, 2",
                                "\xD9\xA1,2", "1,2,l\xC3\xB3w"}) {
            NodeTag parsed{-5, -5, true};
            QVERIFY2(!NodeTag::parse(QString::fromUtf8(bad), &parsed) && !NodeTag::parse(QByteArrayView(bad), &parsed), bad);
            QVERIFY2(parsed.page == -5 && parsed.noteBox == -5 && parsed.low, bad); // left alone
        }
    }
};

QTEST_GUILESS_MAIN(TestNodeModel)
#include "test_nodemodel.moc"
