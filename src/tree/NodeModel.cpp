/*
 * Turns node keys and tags into the numbers the rest of the program works with, and gives the
 * fixed texts of each node kind. A key's kind comes from its first four characters, and its number
 * from the digits after the full kind word. Tags are read strictly by NodeTag::parse, which gives
 * a whole NodeTag or nothing, and leniently by TagValue, which reads one part at a time and gives
 * 0 for anything unreadable. The kind texts sit in one table indexed by kind.
 */
#include "tree/NodeModel.h"

#include <array>

namespace cairn {

long GetNodeType(const QString &key)
{
    // A key shorter than four characters keeps its whole length here, so it equals none of the
    // four-letter prefixes and reads as KindNone.
    const QStringView prefix = QStringView(key).left(4);
    if (prefix == u"Fold")
        return KindFolder;
    if (prefix == u"Note")
        return KindNote;
    if (prefix == u"List")
        return KindList;
    if (prefix == u"Albu")
        return KindAlbum;
    if (prefix == u"Hype")
        return KindHyper;
    return KindNone;
}

namespace {
struct KindTexts {
    const char *word;
    const char *untitled;
    const char *caption;
    const char *icon;
};
// Row 0 holds empty texts and stands for any kind outside KindFolder..KindHyper; rows 1 to 5
// follow the NodeKind values.
constexpr std::array<KindTexts, 6> kKinds = {{
    {"", "", "", ""},
    {"Folder", "Untitled Folder", "Folder", "Normal"},
    {"Note", "Untitled Note", "Note", "NewNote"},
    {"List", "Untitled List", "List", "NewList"},
    {"Album", "Untitled Album", "Album", "NewAlbum"},
    {"Hyper", "Untitled Hyperlink", "Hyperlink", "NewHyper"},
}};

const KindTexts &texts(long kind)
{
    // An unknown kind such as 0 or 9 gets row 0, so the four text functions return an empty string
    // for it.
    return kKinds[(kind >= KindFolder && kind <= KindHyper) ? size_t(kind) : 0];
}

// These overloads let one template read QString characters and UTF-8 bytes alike; a char is made
// unsigned so that bytes above 127 never compare equal to an ASCII digit or letter.
int unit(QChar c) { return c.unicode(); }
int unit(char c) { return static_cast<unsigned char>(c); }

// Parses a non-negative decimal number made of digits only.
template <class View>
bool parseIndex(View text, int *out)
{
    // Nine digits at most keeps the value within int: 999999999 is the largest accepted.
    if (text.isEmpty() || text.size() > 9)
        return false;
    int value = 0;
    for (const auto c : text) {
        if (unit(c) < '0' || unit(c) > '9')
            return false;
        value = value * 10 + (unit(c) - '0');
    }
    *out = value;
    return true;
}

int unit(QLatin1Char c) { return c.unicode(); }

// Whether text, at least as long as the ASCII word, starts with it.
template <class View>
bool sameStart(View text, QLatin1StringView word)
{
    // The caller must make sure text is at least as long as word, since text is indexed up to
    // word.size() without a check.
    for (qsizetype i = 0; i < word.size(); ++i)
        if (unit(text[i]) != unit(word[i]))
            return false;
    return true;
}

// A tag as text or as its UTF-8 bytes: whatever is not ASCII fails alike.
template <class View>
bool parseTag(View text, NodeTag *out)
{
    // A bare "0" is read as page 0, note box 1.
    if (text.size() == 1 && unit(text[0]) == '0') {
        *out = NodeTag{0, 1, false};
        return true;
    }
    qsizetype commas[2] = {};
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (unit(text[i]) != ',')
            continue;
        // A third comma makes the whole tag fail.
        if (count == 2)
            return false;
        commas[count++] = i;
    }
    if (count == 0)
        return false;
    NodeTag tag;
    // With one comma the note-box part runs to the end of the text; with two it stops at the
    // second comma.
    const qsizetype second = count == 2 ? commas[1] : text.size();
    if (!parseIndex(text.first(commas[0]), &tag.page)
        || !parseIndex(text.sliced(commas[0] + 1, second - commas[0] - 1), &tag.noteBox))
        return false;
    // Only the exact word "low" may follow the second comma: "3,2,low" gives page 3, note box 2,
    // low; "3,2,Low" fails.
    if (count == 2) {
        const View rest = text.sliced(commas[1] + 1);
        if (rest.size() != 3 || unit(rest[0]) != 'l' || unit(rest[1]) != 'o' || unit(rest[2]) != 'w')
            return false;
        tag.low = true;
    }
    *out = tag;
    return true;
}
} // namespace

QString KindWord(long kind) { return QString::fromLatin1(texts(kind).word); }
QString UntitledName(long kind) { return QString::fromLatin1(texts(kind).untitled); }
QString KindCaption(long kind) { return QString::fromLatin1(texts(kind).caption); }
QString NewNodeIcon(long kind) { return QString::fromLatin1(texts(kind).icon); }

QString NodeTag::toString() const
{
    QString text = QString::number(page) + u',' + QString::number(noteBox);
    if (low)
        text += QStringLiteral(",low");
    return text;
}

bool NodeTag::parse(const QString &text, NodeTag *out) { return parseTag(QStringView(text), out); }

bool NodeTag::parse(QByteArrayView utf8, NodeTag *out) { return parseTag(utf8, out); }

int TagValue(int which, const QString &tag)
{
    // Unlike NodeTag::parse, nothing here fails: "12,3,low" gives 12 for TagPage, 3 for TagNoteBox
    // and 1 for TagListMode, and spaces around a number are trimmed away.
    const QString text = tag == u"0" ? QStringLiteral("0,1") : tag;
    if (which == 3)
        return text.endsWith(u"low") ? 1 : 0;
    const qsizetype comma = text.indexOf(u',');
    QStringView part;
    if (which == 2) {
        part = comma < 0 ? QStringView(text) : QStringView(text).left(comma);
    } else if (which == 1) {
        // A tag without a comma has no note-box part and reads as 0.
        if (comma < 0)
            return 0;
        part = QStringView(text).mid(comma + 1);
        const qsizetype next = part.indexOf(u',');
        if (next >= 0)
            part = part.left(next);
    } else {
        // Any number other than 1, 2 or 3 reads as 0.
        return 0;
    }
    bool ok = false;
    const int value = part.trimmed().toInt(&ok);
    return ok ? value : 0;
}

long KeySuffix(QAnyStringView key)
{
    // The lambda is instantiated once for each view type QAnyStringView can hold, which is why
    // unit() has overloads for both characters and bytes.
    return key.visit([](auto view) -> long {
        for (long kind = KindFolder; kind <= KindHyper; ++kind) {
            // The kind is that of the key's first four characters.
            const QLatin1StringView word(texts(kind).word);
            if (view.size() < 4 || !sameStart(view, word.first(4)))
                continue;
            int value = 0;
            // Once the first four characters pick a kind, a mismatch after that ends the search
            // with -1 instead of trying the other kinds: "Note12" gives 12, while "Albu7",
            // "Folder" and "Note1a" each give -1.
            if (view.size() < word.size() || !sameStart(view, word) ||
                !parseIndex(view.sliced(word.size()), &value))
                return -1;
            return value;
        }
        return -1;
    });
}

const QStringList &IconNames()
{
    // Built once on first call and shared by reference afterwards.
    static const QStringList names = {
        "BareFoot", "Bit", "BluePeel", "BlueSplash", "Brief", "Buff", "Camera",
        "Check", "Construction", "Crack", "DogFootstep", "Dropped", "Eight",
        "Flower", "Game", "GreenPeel", "GreenSplash", "Happy", "Hot", "Important",
        "Incoming", "Infinite", "Information", "Jet", "Leaky", "Locked", "Maori",
        "Melting", "Messy", "MissionImpossible", "Money", "Mummified", "Music",
        "Normal", "Nude", "Outgoing", "Questionable", "Recycle", "RedPeel",
        "RedSplash", "Ruler", "Slimy", "Smoke", "Splash", "Steamy", "StickUp",
        "Time", "Unknown", "Valentine", "Wave", "Wounded", "YellowPeel",
        "YellowSplash",
    };
    return names;
}

const QStringList &NewPageIconNames()
{
    static const QStringList names = {"NewNote", "NewList", "NewAlbum", "NewHyper"};
    return names;
}

} // namespace cairn
