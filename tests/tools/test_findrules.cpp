// The find rules over plain data: the node pattern, each place's search
// from the start and from a position, the last-row rule, the history and
// the not-found texts.
#include "tools/FindRules.h"

#include <QTest>

using namespace cairn;

class TestFindRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void patternMatchesNamesAsTyped()
    {
        const QString emoji = QString::fromUtf8("a\xF0\x9F\x98\x80" "b");
        const struct { const char *pattern, *name; bool match; } cases[] = {
            {"n?te", "Notes", true}, {"n?te", "Diary", false}, {"NOTES", "my notes", true},
            {"v1.0", "v100", false}, {"v1.0", "v1.0 beta", true}, {"(x)", "a(x)", true}, {"(x)", "x", false},
            {"[^a]", "b", false}, {"[^a]", "^", true}, {"+", "ab", false}, {"a+", "a+b", true},
            {"$", "a$", true}, {"a|b", "a", false}, {"\\d", "5", false}, {"\\d", "\\d", true},
            {"v#", "v7", true}, {"v#", "vx", false}, {"#", "\xD9\xA3", false},
            {"[a-c]x", "Bx", true}, {"[a-c]x", "dx", false}, {"[!a-c]x", "dx", true}, {"[!a-c]x", "ax", false},
            {"[z-a]", "m", false}, {"[!z-a]", "m", true}, {"[ab", "x[abc", true}, {"[ab", "a", false},
            {"a*c", "abbbc", true}, {"a*c", "ab", false}, {"\xCE\xBA\xCE\xB1\xCE\xBB", "\xCE\x9A\xCE\xB1\xCE\xBB\xCE\xB7", true},
        };
        for (const auto &c : cases)
            QVERIFY2(FindPattern(QString::fromUtf8(c.pattern)).matches(QString::fromUtf8(c.name)) == c.match, c.pattern);
        QVERIFY(FindPattern("a?b").matches(emoji));
        QVERIFY(!FindPattern("a??b").matches(emoji));
        QVERIFY(!FindPattern(QString(10000, u'a')).matches(QString(9999, u'a')));
        QVERIFY(FindPattern(QString(10000, u'[')).matches(QString(10000, u'[')));
    }

    void nodeSearches()
    {
        const QStringList names = {"New Store", "Diary", "My notes", "Notes", "notes list"};
        auto at = [&names](long i) -> const QString & { return names[i - 1]; };
        QCOMPARE(FindNodeName("n?te", 5, at), 3);
        QCOMPARE(FindNodeName("zebra", 5, at), 0);
        QCOMPARE(NextNodeName("notes", NodePositionAfter(3), 5, at), 5); // "Notes" differs in case
        QCOMPARE(NextNodeName("n?te", 1, 5, at), 0);                      // no pattern here
        QCOMPARE(NextNodeName("notes", 6, 5, at), 0);                     // past the last node
        QCOMPARE(NextNodeName("", 2, 5, at), 2);                          // an empty box steps on
    }

    void pageSearchesFirstAndNext()
    {
        PageFindData note;
        note.form = PageFindData::Text;
        note.text = "a\nNote n?te NOTE";
        PageFindData list;
        list.form = PageFindData::Rows;
        list.rows = {{"one", "xabcx"}, {"Ab", "-"}, {"Abc", "-"}, {"two", "-", "zab"}, {"ab", "-", "-", "ab"}};
        list.columns = 3;
        list.otherColumns = true;
        PageFindData links = list;
        links.otherColumns = false;
        PageFindData thumbs;
        thumbs.form = PageFindData::Thumbs;
        thumbs.album = "Album2";
        thumbs.thumbs = {{1, "Album1", "Sea"}, {2, "Album2", "Hill"}, {3, "Album2", "Seaside"}, {4, "Album2", "sea"}};
        const struct { const PageFindData &page; const char *what; long after, found, position; } cases[] = {
            {note, "n?te", 0, 8, 8}, {note, "note", 0, 3, 3}, {note, "note", 3, 13, 13}, {note, "note", 13, 0, 0},
            {note, "", 5, 6, 6}, {note, "a", 99, 0, 0},
            {list, "ab", 0, 2, 2}, {list, "bc", 0, 1, 1}, {list, "ab", 2, 3, 3}, {list, "ab", 3, 5, 0},
            {list, "zab", 0, 4, 4}, {list, "zab", 4, 0, 0}, {list, "", 1, 2, 2}, {list, "ab", 50, 0, 0},
            {links, "bc", 0, 0, 0}, {links, "one", 0, 1, 1},
            {thumbs, "sea", 0, 3, 3}, {thumbs, "SEA", 3, 4, 4}, {thumbs, "sea", 4, 0, 0}, {thumbs, "sea", 70, 0, 0},
        };
        for (const auto &c : cases) {
            const long found = FindOnPage(c.page, c.what, c.after);
            QCOMPARE(found, c.found);
            QCOMPARE(PositionAfter(c.page, found), c.position);
        }
    }

    void historyKeepsTenAndIgnoresCase()
    {
        QStringList history;
        for (int i = 1; i <= 10; ++i)
            QVERIFY(AddToHistory(history, QString::number(i)));
        QVERIFY(AddToHistory(history, "Eleven"));
        QCOMPARE(history.first(), "2");
        QCOMPARE(history.last(), "Eleven");
        QVERIFY(!AddToHistory(history, "ELEVEN"));
        QCOMPARE(history.size(), 10);
    }

    void notFoundTexts()
    {
        const char *endings[] = {"items.", "nodes.", "note.", "List.", "hyperlink.", "album.", "items."};
        for (long mode = 0; mode <= 6; ++mode)
            QCOMPARE(NotFoundText(mode), QStringLiteral("Cairnholder has finished searching the %1 The search item "
                                                        "was not found.").arg(endings[mode]));
    }
};

QTEST_GUILESS_MAIN(TestFindRules)
#include "test_findrules.moc"
