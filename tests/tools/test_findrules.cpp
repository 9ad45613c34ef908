// The find rules over plain data: the node pattern, each place's search from
// the start and from a position, the last-row rule, history, not-found texts.
#include "tools/FindRules.h"

#include <QTest>

using namespace cairn;

class TestFindRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void patternMatchesNamesAsTyped()
    {
        const struct { const char *pattern, *name; bool match; } cases[] = {
            {"n?te", "Notes", true}, {"n?te", "Diary", false}, {"NOTES", "my notes", true},
            {"v1.0", "v100", false}, {"v1.0", "v1.0 beta", true}, {"(x)", "a(x)", true}, {"(x)", "x", false},
            {"[^a]", "b", false}, {"[^a]", "^", true}, {"+", "ab", false}, {"a+", "a+b", true},
            {"$", "a$", true}, {"a|b", "a", false}, {"\\d", "5", false}, {"\\d", "\\d", true},
            {"v#", "v7", true}, {"v#", "vx", false}, {"#", "\xD9\xA3", false},
            {"[a-c]x", "Bx", true}, {"[a-c]x", "dx", false}, {"[!a-c]x", "dx", true}, {"[!a-c]x", "ax", false},
            {"[z-a]", "m", false}, {"[!z-a]", "m", true}, {"[ab", "x[abc", true}, {"[ab", "a", false},
            {"a*c", "abbbc", true}, {"a*c", "ab", false}, {"a?b", "a\xF0\x9F\x98\x80" "b", true}, {"a??b", "a\xF0\x9F\x98\x80" "b", false}, {"\xCE\xBA\xCE\xB1\xCE\xBB", "\xCE\x9A\xCE\xB1\xCE\xBB\xCE\xB7", true},
        };
        for (const auto &c : cases)
            QVERIFY2(FindPattern(QString::fromUtf8(c.pattern)).matches(QString::fromUtf8(c.name)) == c.match, c.pattern);
        // A pattern one character longer than the name can never match, even at this length.
        QVERIFY(!FindPattern(QString(10000, u'a')).matches(QString(9999, u'a')));
        // Ten thousand brackets, none of them closed, are all plain text and so match themselves.
        QVERIFY(FindPattern(QString(10000, u'[')).matches(QString(10000, u'[')));
    }

    void nodeSearchesPastTheEndAndWithoutText()
    {
        const QStringList names = {"New Store", "Notes"};
        auto at = [&names](long i) -> const QString & { return names[i - 1]; };
        // Node numbers passed to the lambda start at 1, so node 1 is "New Store" and node 2 is
        // "Notes".
        QCOMPARE(NextNodeName("Notes", 3, 2, at) + FindNodeName("x", 2, at), 0);
        QCOMPARE(NextNodeName("", 2, 2, at), 2); // an empty box steps on
    }

    void pageSearchesFirstAndNext()
    {
        // The note page is searched as plain text, so "n?te" finds only the literal "n?te" at
        // character 8. Counting from 1, "Note" starts at 3 and "NOTE" at 13, so searching for
        // "note" after 3 skips to 13, and searching after 13 gives 0 without wrapping back to 3.
        const PageFindData note{PageFindData::Text, "a\nNote n?te NOTE", {}, -1, false, {}, {}};
        const PageFindData list{PageFindData::Rows, {}, {{"one", "xabcx"}, {"Ab", "-"}, {"Abc", "-"}, {"two", "-", "zab"}, {"ab", "-", "-", "ab"}}, 3, true, {}, {}};
        // This page holds the same rows as the list page and differs from it in one flag. With the
        // flag off, "bc" is found nowhere, though rows 1 and 3 contain it, while "one" still hits
        // row 1.
        const PageFindData links{PageFindData::Rows, {}, list.rows, 3, false, {}, {}};
        const PageFindData thumbs{PageFindData::Thumbs, {}, {}, -1, false,
                                  {{1, "Album1", "Sea"}, {2, "Album2", "Hill"}, {3, "Album2", "Seaside"}, {4, "Album2", "sea"}}, "Album2"};
        // Each row gives the page, the text, the position to search after, the expected hit (0
        // when none) and what PositionAfter should give for that hit.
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
            // PositionAfter returns the hit itself except for the list's row 5, its last row,
            // where it returns 0.
            QCOMPARE(PositionAfter(c.page, found), c.position);
        }
    }

    void historyKeepsTenAndIgnoresCase()
    {
        QStringList history = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
        // A full list of ten takes a new entry by dropping the oldest, "1", from the front and
        // adding the new one at the end.
        QVERIFY(AddToHistory(history, "Eleven"));
        // The same text in other case is refused, and the list stays as it was.
        QVERIFY(!AddToHistory(history, "ELEVEN"));
        QCOMPARE(history.first() + history.last() + QString::number(history.size()), "2Eleven10");
    }

    void notFoundTexts()
    {
        const char *endings[] = {"items.", "nodes.", "note.", "List.", "hyperlink.", "album.", "items."};
        // Modes 0 and 6 both end with "items.".
        for (long mode = 0; mode <= 6; ++mode)
            QCOMPARE(NotFoundText(mode), QStringLiteral("Cairnholder has finished searching the %1 The search item "
                                                        "was not found.").arg(endings[mode]));
    }
};

QTEST_GUILESS_MAIN(TestFindRules)
#include "test_findrules.moc"
