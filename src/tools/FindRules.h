#pragma once
// The rules of Find and Find Next, window-free: the node search's pattern,
// the search of each place over plain data, the last-row rule, the history
// of search texts and the not-found texts. Positions and indexes count from
// 1; 0 means none.

#include "pages/PageFind.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace cairn {

// The place a mode searches: any value other than 1 to 5 is the folder page.
long EffectiveFindMode(long mode);

// The not-found message of a mode and its title.
QString NotFoundText(long mode);
inline const QString NotFoundTitle = QStringLiteral("Not found");

// The node search's pattern: a name matches when, lower-cased, it holds the
// lower-cased search text somewhere, where "?" is any one character (a
// character outside the Basic Multilingual Plane counts as one), "*" any run
// of characters, "#" one digit 0 to 9, "[list]" one character of the list
// and "[!list]" one character not in it. A list holds characters and ranges
// such as "a-z"; a reversed range matches no character. An opening bracket
// without its closing one stands for itself, as does every other character.
class FindPattern {
public:
    explicit FindPattern(const QString &text);
    bool matches(QStringView name) const;

private:
    enum class Op : quint8 { Char, Any, Digit, List, Star };
    struct Token {
        Op op;
        bool negated = false;
        char32_t c = 0;
        int first = 0; // List: its ranges in m_ranges
        int count = 0;
    };
    struct Range {
        char32_t low, high;
    };
    bool matchesOne(const Token &token, char32_t c) const;

    QList<Token> m_tokens;
    QList<Range> m_ranges;
};

// Find A Node: the first of count names (nameAt(1) to nameAt(count), in
// the node collection's order) that matches the pattern of text.
template <typename NameAt>
long FindNodeName(const QString &text, long count, NameAt nameAt)
{
    const FindPattern pattern(text);
    for (long i = 1; i <= count; ++i)
        if (pattern.matches(nameAt(i)))
            return i;
    return 0;
}

// Find Next Node: from index `from` on, the first name that holds text
// exactly as it is written: case counts and no character is a pattern.
template <typename NameAt>
long NextNodeName(const QString &text, long from, long count, NameAt nameAt)
{
    for (long i = std::max(from, 1L); i <= count; ++i)
        if (QStringView(nameAt(i)).contains(text, Qt::CaseSensitive))
            return i;
    return 0;
}

// NodeFindPos after a node search: the index after the node found.
inline long NodePositionAfter(long found) { return found ? found + 1 : 0; }

// The 1-based position of the first occurrence of what in text at or after
// character after + 1, case ignored.
long FindInText(const QString &text, const QString &what, long after);
// The first row after row `after` whose first cell begins with what, case
// ignored; with otherColumns, when there is none, the first such row with a
// cell of another of the shown columns that contains what.
long FindRow(const QList<QStringList> &rows, int columns, const QString &what, long after, bool otherColumns);
// The first thumbnail of album, in element order, numbered above `after`,
// whose title contains what, case ignored.
long FindThumbnail(const QList<FindThumb> &thumbs, const QString &album, const QString &what, long after);
// The search of a page's contents from the kind's position `after` (0 for
// the find dialog's first search).
long FindOnPage(const PageFindData &page, const QString &what, long after);
// The kind's position after a search of its page: what was found, except
// that a page of rows ends the search on its last row.
long PositionAfter(const PageFindData &page, long found);

// The find dialog's history after a search for text: text joins at the end
// unless an entry differs from it at most in case; the oldest goes when
// there are more than ten. True when the history changed.
bool AddToHistory(QStringList &history, const QString &text);

} // namespace cairn
