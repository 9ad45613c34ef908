/*
 * Runs Find's matching without windows. FindPattern turns the node search text into tokens once,
 * lower-casing code points and keeping every bracket list's ranges in one shared array. Names are
 * then matched by a scan that backtracks only to the last star. Each place search (text, rows or
 * thumbnails) takes a 1-based `after` and returns a 1-based hit, and FindOnPage picks one by the
 * page's form. PositionAfter turns a hit into the next start, and AddToHistory maintains the
 * dialog's list of search texts.
 */
#include "tools/FindRules.h"

namespace cairn {

namespace {

// The character at i of s, a surrogate pair read as one; *length gets its
// length in UTF-16 units.
char32_t CharAt(QStringView s, qsizetype i, int *length)
{
    // A lone surrogate is read as one unit of its own.
    const char16_t high = s[i].unicode();
    if (QChar::isHighSurrogate(high) && i + 1 < s.size() && QChar::isLowSurrogate(s[i + 1].unicode())) {
        *length = 2;
        return QChar::surrogateToUcs4(high, s[i + 1].unicode());
    }
    *length = 1;
    return high;
}

char32_t Lower(char32_t c)
{
    // ASCII is lowered directly; other code points go through QChar::toLower.
    if (c < 0x80)
        return c >= 'A' && c <= 'Z' ? c + 32 : c;
    return QChar::toLower(c);
}

} // namespace

// Mode values 1 to 5 are kept; any other value becomes FindItems.
long EffectiveFindMode(long mode) { return mode >= FindNodes && mode <= FindAlbum ? mode : FindItems; }

QString NotFoundText(long mode)
{
    // The endings follow mode order, with mode 1 at index 0 and the items ending last.
    static const char *const endings[] = {"nodes.", "note.", "List.", "hyperlink.", "album.", "items."};
    return QStringLiteral("Cairnholder has finished searching the ") +
           QLatin1String(endings[EffectiveFindMode(mode) - 1]) + QStringLiteral(" The search item was not found.");
}

FindPattern::FindPattern(const QString &text)
{
    // The whole text is lowered by code point first, so list ranges and literals are compared in
    // lower case.
    QList<char32_t> p;
    for (qsizetype i = 0; i < text.size();) {
        int length;
        p.append(Lower(CharAt(text, i, &length)));
        i += length;
    }
    // The pattern is the text with a star on either side.
    m_tokens.append({Op::Star});
    for (qsizetype i = 0; i < p.size(); ++i) {
        const char32_t c = p[i];
        if (c == '*') {
            // Runs of stars merge, so "a**b" gives the same tokens as "a*b".
            if (m_tokens.last().op != Op::Star)
                m_tokens.append({Op::Star});
        } else if (c == '?') {
            m_tokens.append({Op::Any});
        } else if (c == '#') {
            m_tokens.append({Op::Digit});
        } else if (c == '[') {
            qsizetype start = i + 1;
            const bool negated = start < p.size() && p[start] == '!';
            if (negated)
                ++start;
            // The search starts after any "!". That makes "[]" an empty list that matches nothing,
            // and "[!]" a list that matches any character.
            const qsizetype close = p.indexOf(U']', start);
            if (close < 0) {
                // A "[" with no closing bracket is a literal, and the characters after it are read
                // normally.
                m_tokens.append({Op::Char, false, c});
                continue;
            }
            Token list{Op::List, negated};
            list.first = int(m_ranges.size());
            for (qsizetype k = start; k < close;) {
                // A range needs both ends before the bracket, so "[a-]" holds 'a' and '-'.
                if (k + 2 < close && p[k + 1] == '-') {
                    m_ranges.append({p[k], p[k + 2]});
                    k += 3;
                } else {
                    m_ranges.append({p[k], p[k]});
                    ++k;
                }
            }
            list.count = int(m_ranges.size()) - list.first;
            m_tokens.append(list);
            i = close;
        } else {
            m_tokens.append({Op::Char, false, c});
        }
    }
    if (m_tokens.last().op != Op::Star)
        m_tokens.append({Op::Star});
}

bool FindPattern::matchesOne(const Token &token, char32_t c) const
{
    switch (token.op) {
    case Op::Char: return Lower(c) == token.c;
    case Op::Any: return true;
    // Only ASCII digits count.
    case Op::Digit: return c >= '0' && c <= '9';
    case Op::List: {
        const char32_t lower = Lower(c);
        bool in = false;
        for (int r = token.first; r < token.first + token.count && !in; ++r)
            in = m_ranges[r].low <= lower && lower <= m_ranges[r].high;
        // Membership is flipped for a negated list.
        return in != token.negated;
    }
    case Op::Star: break;
    }
    return false;
}

bool FindPattern::matches(QStringView name) const
{
    // Every token but a star takes exactly one character, so a greedy match
    // that goes back to the last star on a mismatch finds any match there is.
    const qsizetype n = name.size();
    const qsizetype tokens = m_tokens.size();
    qsizetype s = 0, t = 0;
    qsizetype afterStar = -1, starText = 0;
    // On a mismatch, the text resumes one character past where the last star began, and the tokens
    // resume after that star. For example, "*ab*" against "aab" fails at the second 'a', restarts
    // at index 1, and then matches "ab".
    while (s < n) {
        if (t < tokens && m_tokens[t].op == Op::Star) {
            afterStar = ++t;
            starText = s;
            continue;
        }
        int length;
        if (t < tokens && matchesOne(m_tokens[t], CharAt(name, s, &length))) {
            s += length;
            ++t;
            continue;
        }
        if (afterStar < 0)
            return false;
        // The step is a whole character, so a surrogate pair is never split.
        CharAt(name, starText, &length);
        starText += length;
        s = starText;
        t = afterStar;
    }
    // Trailing stars match the empty rest.
    while (t < tokens && m_tokens[t].op == Op::Star)
        ++t;
    return t == tokens;
}

long FindInText(const QString &text, const QString &what, long after)
{
    // An `after` outside 0 to the length gives 0.
    if (after < 0 || after > text.size())
        return 0;
    // indexOf's -1 becomes 0. Otherwise the 0-based index becomes 1-based: "Hello" with "L" after
    // 0 gives 3.
    return long(text.indexOf(what, after, Qt::CaseInsensitive) + 1);
}

long FindRow(const QList<QStringList> &rows, int columns, const QString &what, long after, bool otherColumns)
{
    const qsizetype count = rows.size();
    // `after` is the 1-based row last found, so using it as a 0-based index starts at the next
    // row.
    const qsizetype from = std::max(after, 0L);
    if (columns == 0)
        return 0;
    // Every row's first cell is tried before any other column.
    for (qsizetype r = from; r < count; ++r)
        if (!rows[r].isEmpty() && rows[r].first().startsWith(what, Qt::CaseInsensitive))
            return long(r + 1);
    if (!otherColumns)
        return 0;
    for (qsizetype r = from; r < count; ++r) {
        const QStringList &row = rows[r];
        // A negative column count searches every cell; the first cell is skipped because the loop
        // above already tried it.
        const qsizetype cells = columns < 0 ? row.size() : std::min<qsizetype>(row.size(), columns);
        for (qsizetype c = 1; c < cells; ++c)
            if (row[c].contains(what, Qt::CaseInsensitive))
                return long(r + 1);
    }
    return 0;
}

long FindThumbnail(const QList<FindThumb> &thumbs, const QString &album, const QString &what, long after)
{
    // The first thumbnail in list order with an index above `after` wins, not the lowest index.
    for (const FindThumb &thumb : thumbs)
        if (thumb.index > after && thumb.album == album && thumb.caption.contains(what, Qt::CaseInsensitive))
            return thumb.index;
    return 0;
}

long FindOnPage(const PageFindData &page, const QString &what, long after)
{
    switch (page.form) {
    case PageFindData::Text: return FindInText(page.text, what, after);
    case PageFindData::Rows: return FindRow(page.rows, page.columns, what, after, page.otherColumns);
    case PageFindData::Thumbs: return FindThumbnail(page.thumbs, page.album, what, after);
    case PageFindData::Nothing: break;
    }
    return 0;
}

long PositionAfter(const PageFindData &page, long found)
{
    // A hit on the last row resets the position to 0, so the next search starts again at the first
    // row.
    if (page.form == PageFindData::Rows && found == page.rows.size())
        return 0;
    return found;
}

bool AddToHistory(QStringList &history, const QString &text)
{
    const QString lower = text.toLower();
    bool changed = false;
    // The comparison ignores case. A matching entry stays where it is and keeps its own spelling.
    if (std::none_of(history.cbegin(), history.cend(), [&lower](const QString &entry) { return entry.toLower() == lower; })) {
        history.append(text);
        changed = true;
    }
    // Only one entry goes per call: ten entries plus a new one make eleven, and the oldest is
    // removed.
    if (history.size() >= 11) {
        history.removeFirst();
        changed = true;
    }
    return changed;
}

} // namespace cairn
