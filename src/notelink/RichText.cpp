/*
 * Converts between RTF bytes and the note's RichText form, which is the text plus styled runs
 * given by length, and also decodes and encodes plain text. RtfReader makes one pass over the
 * bytes. It keeps a stack of group states that carry the style and the destination, records each
 * point where the style changes, and decodes 8-bit bytes through a cache of decoders keyed by code
 * page. At the end it resolves raw font, size and colour numbers against the tables it read.
 * RtfWriter goes the other way: it builds the font and colour tables as each run's style first
 * appears, then puts them in front of the body. LooksLikeRtf and ReadRtf share RtfStart to find
 * the document's group.
 */
#include "notelink/RichText.h"

#include "platform/FontSizes.h"

#include <QHash>
#include <QStringDecoder>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace cairn {

// Empty text adds nothing. Text in the same style as the last run lengthens that run, so two
// appends in one style leave a single run.
void RichText::append(const QString &more, const RichStyle &style)
{
    if (more.isEmpty())
        return;
    text += more;
    if (!runs.isEmpty() && runs.last().style == style)
        runs.last().length += int(more.size());
    else
        runs.append({int(more.size()), style});
}

namespace {

// Windows-1252 from 0x80 to 0x9f; the five bytes it leaves undefined keep
// their own code points.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QChar Cp1252Char(uchar byte)
{
    // Bytes 0x80 to 0x9f go through the table, and every other byte maps to the code point of the
    // same value.
    return byte >= 0x80 && byte < 0xa0 ? QChar(Cp1252High[byte - 0x80]) : QChar(byte);
}

// The Windows-1252 byte of a character, -1 when it has none.
int Cp1252Byte(char16_t c)
{
    // ASCII and 0xa0 to 0xff have the same value in both encodings. Only the 32 table entries need
    // a search, and any other character gives -1.
    if (c < 0x80 || (c >= 0xa0 && c <= 0xff))
        return c;
    for (int i = 0; i < 32; ++i) {
        if (Cp1252High[i] == c)
            return 0x80 + i;
    }
    return -1;
}

// Any charset not listed, including the -1 of a font with no \fcharset, falls back to the
// document's ANSI code page.
int CodePageOfCharset(int charset, int ansi)
{
    switch (charset) {
    case 77: return 10000;
    case 128: return 932;
    case 129: return 949;
    case 130: return 1361;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    case 255: return 437;
    default: return ansi; // ANSI, default and symbol fonts
    }
}

// Decoders by code page, made once each.
class CodePages {
public:
    void decode(int codePage, const QByteArray &bytes, QString *out)
    {
        // Code page 1252 and any code page with no usable decoder are mapped byte by byte through
        // Cp1252Char. The decoder's state is reset on each call, so a half pair left by an earlier
        // call cannot join this one.
        if (codePage != 1252) {
            if (QStringDecoder *decoder = decoderFor(codePage)) {
                decoder->resetState();
                *out += decoder->decode(bytes);
                return;
            }
        }
        for (char b : bytes)
            out->append(Cp1252Char(uchar(b)));
    }

private:
    // Each code page is looked up once. A decoder Qt cannot build is stored as null, so later
    // calls return null at once without retrying. Code pages not named in the switch are tried as
    // "windows-N".
    QStringDecoder *decoderFor(int codePage)
    {
        auto it = m_decoders.find(codePage);
        if (it == m_decoders.end()) {
            QByteArray name;
            switch (codePage) {
            case 437: name = "IBM437"; break;
            case 850: name = "IBM850"; break;
            case 932: name = "Shift_JIS"; break;
            case 936: name = "GBK"; break;
            case 949: name = "windows-949"; break;
            case 950: name = "Big5"; break;
            case 1361: name = "johab"; break;
            case 10000: name = "macintosh"; break;
            case 65001: name = "UTF-8"; break;
            default: name = "windows-" + QByteArray::number(codePage); break;
            }
            auto decoder = std::make_unique<QStringDecoder>(name.constData());
            if (!decoder->isValid())
                decoder.reset();
            it = m_decoders.emplace(codePage, std::move(decoder)).first;
        }
        return it->second.get();
    }

    std::map<int, std::unique_ptr<QStringDecoder>> m_decoders;
};

// Where the current group's content goes: the document, nowhere, the font table's names, or the
// colour table's entries.
enum class Dest : unsigned char { Text, Skip, FontTable, ColourTable };

enum : unsigned char { Bold = 1, Italic = 2, Underline = 4, Strike = 8 };

// The character state as the file sets it, resolved into a style at the end.
struct RawStyle {
    int font = -1; // -1: the default font
    // Half points, as \fs gives them, so 24 is 12 points.
    int halfPoints = 24;
    int colour = 0; // colour table index, 0 the automatic colour
    unsigned char flags = 0;
    bool operator==(const RawStyle &o) const
    {
        return font == o.font && halfPoints == o.halfPoints && colour == o.colour && flags == o.flags;
    }
    bool operator!=(const RawStyle &o) const { return !(*this == o); }
};

struct GroupState {
    // Copied into each nested group when '{' pushes it, so changes made inside a group are undone
    // when '}' pops it.
    RawStyle style;
    Dest dest = Dest::Text;
    int uc = 1; // fallback characters after \uN
};

struct FontEntry {
    QString name;
    // Stays -1 until \fcharset sets it, and CodePageOfCharset then uses the ANSI code page.
    int charset = -1;
};

// Control words that open a destination holding no text of the document.
char16_t NamedCharacter(const QByteArray &word)
{
    static const QHash<QByteArray, char16_t> names = {
        {"lquote", 0x2018},  {"rquote", 0x2019},  {"ldblquote", 0x201c}, {"rdblquote", 0x201d},
        {"emdash", 0x2014},  {"endash", 0x2013},  {"bullet", 0x2022},    {"emspace", 0x2003},
        {"enspace", 0x2002}, {"qmspace", 0x2005}, {"zwj", 0x200d},       {"zwnj", 0x200c}};
    // Any other word gives 0, which the caller's condition treats as no match.
    return names.value(word, 0);
}

bool IsSkippedDestination(const char *word, int length)
{
    // Built once by a lambda called in place. The lookup wraps the word's bytes without copying
    // them.
    static const QHash<QByteArray, bool> words = [] {
        QHash<QByteArray, bool> h;
        for (const char *w :
             {"stylesheet", "info", "pict", "object", "objdata", "header", "headerl", "headerr",
              "headerf", "footer", "footerl", "footerr", "footerf", "footnote", "listtable",
              "listoverridetable", "fldinst", "themedata", "colorschememapping", "datastore",
              "latentstyles", "xmlnstbl", "rsidtbl", "generator", "revtbl", "filetbl",
              "annotation", "atnid", "atnauthor", "shpinst", "nonshppict", "shppict", "private",
              "pgdsctbl", "mmathPr", "bkmkstart", "bkmkend", "template", "comment", "title",
              "author", "operator", "subject", "keywords", "doccomm", "userprops", "xe", "tc",
              "txe", "pn", "pntext", "pntxta", "pntxtb", "listtext", "fchars", "lchars"})
            h.insert(QByteArray(w), true);
        return h;
    }();
    return words.contains(QByteArray::fromRawData(word, length));
}

// read() dispatches on each byte: control() takes backslash sequences and textFrom() takes literal
// text. Bytes above 0x7f and bytes from \'hh wait in m_pending until flush() decodes them with the
// current code page. Every step that changes the group or the destination calls flush first, so
// pending bytes are decoded under the state they were read in.
class RtfReader {
public:
    // Reads from the group's opening brace on.
    explicit RtfReader(QByteArrayView bytes) : m_data(bytes.data()), m_size(bytes.size())
    {
        // Reserves half the byte count for the text.
        m_text.reserve(m_size / 2);
    }

    RichText read()
    {
        // This base state stands outside the document's group; the document's own '{' pushes a
        // copy of it.
        m_stack.push_back(GroupState());
        qsizetype i = 0;
        while (i < m_size) {
            const char c = m_data[i];
            if (m_stack.back().dest == Dest::Skip) {
                // A group marked Skip is consumed by skipFrom, which returns the position where
                // normal reading resumes.
                i = skipFrom(i);
                continue;
            }
            if (c == '{') {
                flush();
                m_skip = 0;
                m_stack.push_back(m_stack.back());
                ++i;
            } else if (c == '}') {
                flush();
                m_skip = 0;
                closeGroup();
                ++i;
                if (m_stack.size() <= 1)
                    break; // what follows the document's group is not read
            } else if (c == '\\') {
                i = control(i + 1);
            } else if (c == '\r' || c == '\n') {
                ++i;
            } else {
                i = textFrom(i);
            }
        }
        flush();
        return finish();
    }

private:
    GroupState &state() { return m_stack.back(); }

    void closeGroup()
    {
        // A font name closed by the group's brace instead of ';' is still stored.
        if (state().dest == Dest::FontTable)
            endFontName();
        m_stack.pop_back();
    }

    // Inside a skipped destination only braces and \bin matter.
    qsizetype skipFrom(qsizetype i)
    {
        while (i < m_size) {
            const char c = m_data[i];
            // Nested groups are pushed as copies of the Skip state, so each '}' pops back to the
            // right depth.
            if (c == '{') {
                m_stack.push_back(m_stack.back());
                ++i;
            } else if (c == '}') {
                m_stack.pop_back();
                ++i;
                if (m_stack.size() <= 1)
                    return m_size; // the document's group is closed
                // Normal reading resumes only once the group that set Skip has been popped.
                if (m_stack.back().dest != Dest::Skip)
                    return i;
            } else if (c == '\\') {
                ++i;
                // \binN must be parsed even here, because its N raw bytes may hold braces that
                // would upset the depth count.
                if (i + 3 < m_size && std::memcmp(m_data + i, "bin", 3) == 0 && m_data[i + 3] >= '0'
                    && m_data[i + 3] <= '9') {
                    i = control(i);
                } else {
                    ++i; // an escaped brace or backslash is no group
                }
            } else {
                // Any other bytes are jumped over up to the next brace or backslash.
                const char *p = m_data + i;
                const char *end = m_data + m_size;
                while (p < end && *p != '{' && *p != '}' && *p != '\\')
                    ++p;
                i = p - m_data;
            }
        }
        return i;
    }

    qsizetype textFrom(qsizetype i)
    {
        if (m_skip > 0) {
            --m_skip;
            return i + 1;
        }
        const uchar c = uchar(m_data[i]);
        // High bytes wait for flush(), so the two bytes of a double-byte character are decoded
        // together.
        if (c >= 0x80) {
            m_pending.append(char(c));
            return i + 1;
        }
        // In the font table, plain bytes gather in m_pending like high bytes, and ';' ends the
        // current font's name.
        if (state().dest == Dest::FontTable) {
            if (c == ';')
                endFontName();
            else
                m_pending.append(char(c));
            return i + 1;
        }
        // Waiting high bytes are decoded first, so the text keeps its order.
        flush();
        if (state().dest == Dest::ColourTable) {
            if (c == ';') {
                // Each ';' closes one colour entry, packed as 0xBBGGRR. An entry with no \red,
                // \green or \blue stays 0, and resolve() never reads index 0.
                m_colours.push_back(m_colourSet ? m_colour : 0);
                m_colour = 0;
                m_colourSet = false;
            }
            return i + 1;
        }
        if (c == '\t') {
            putChar(u'\t');
            return i + 1;
        }
        // Other control characters are dropped.
        if (c < 0x20)
            return i + 1;
        // Copies the longest stretch of printable ASCII in one step; Latin-1 is exact for bytes
        // below 0x80.
        qsizetype end = i;
        while (end < m_size) {
            const uchar d = uchar(m_data[end]);
            if (d < 0x20 || d >= 0x80 || d == '\\' || d == '{' || d == '}')
                break;
            ++end;
        }
        beforeText();
        m_text.append(QLatin1String(m_data + i, end - i));
        return end;
    }

    // The text's run takes the current style; a cell ended before is joined
    // with a tab.
    void beforeText()
    {
        // Example: text "a", then \cell, then text "b" gives "a\tb". The tab is written only when
        // more text follows, so \row after a last cell adds no trailing tab.
        if (m_cellPending) {
            m_cellPending = false;
            noteStyle();
            m_text.append(u'\t');
        }
        noteStyle();
    }

    void noteStyle()
    {
        // A change point is recorded only when the style differs from the last one. If no text
        // came since the last point, that point is overwritten, so no empty run is left.
        if (m_runs.empty() || m_runs.back().second != state().style) {
            if (!m_runs.empty() && m_runs.back().first == m_text.size())
                m_runs.back().second = state().style;
            else
                m_runs.emplace_back(m_text.size(), state().style);
        }
    }

    void putChar(char16_t c)
    {
        // NUL and U+FFFC are never added.
        if (c == 0 || c == 0xfffc)
            return;
        if (state().dest == Dest::FontTable) {
            m_fontNameText.append(QChar(c));
            return;
        }
        // Characters that reach the colour table or a skipped group are dropped.
        if (state().dest != Dest::Text)
            return;
        beforeText();
        m_text.append(QChar(c));
    }

    int codePage()
    {
        // In the font table the font being defined picks the code page, so its \fcharset decodes
        // its own name. Elsewhere the run's font is used, or the \deff font when the run has none.
        int font = state().style.font;
        if (state().dest == Dest::FontTable)
            font = m_fontNumber;
        else if (font < 0)
            font = m_defaultFont;
        const auto it = m_fonts.find(font);
        return CodePageOfCharset(it == m_fonts.end() ? -1 : it->second.charset, m_ansi);
    }

    // Decodes the bytes given by \'hh or as 8-bit text, together so that a
    // double-byte code page sees its pairs.
    void flush()
    {
        if (m_pending.isEmpty())
            return;
        QString decoded;
        m_codePages.decode(codePage(), m_pending, &decoded);
        m_pending.clear();
        if (state().dest == Dest::FontTable) {
            m_fontNameText += decoded;
            return;
        }
        if (state().dest != Dest::Text)
            return;
        // Decoding can produce the same characters putChar refuses, so they are removed here.
        decoded.remove(QChar(0));
        decoded.remove(QChar(0xfffc));
        if (decoded.isEmpty())
            return;
        beforeText();
        m_text += decoded;
    }

    void endFontName()
    {
        flush();
        m_fontNameText.remove(QChar(0));
        // A name with no \f number, or an empty name, is not stored. Whitespace around a stored
        // name is trimmed.
        if (m_fontNumber >= 0 && !m_fontNameText.isEmpty())
            m_fonts[m_fontNumber].name = m_fontNameText.trimmed();
        m_fontNameText.clear();
    }

    // A control word or symbol after its backslash at i; returns the next
    // position.
    qsizetype control(qsizetype i)
    {
        // A backslash at the very end of the data is ignored.
        if (i >= m_size)
            return i;
        const char c = m_data[i];
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!letter)
            return symbol(i);
        const qsizetype start = i;
        while (i < m_size && ((m_data[i] >= 'a' && m_data[i] <= 'z') || (m_data[i] >= 'A' && m_data[i] <= 'Z')))
            ++i;
        const int length = int(i - start);
        bool hasParam = false;
        bool negative = false;
        long long param = 0;
        if (i < m_size && m_data[i] == '-') {
            negative = true;
            ++i;
        }
        while (i < m_size && m_data[i] >= '0' && m_data[i] <= '9') {
            hasParam = true;
            // Once the value reaches 100000000, further digits are consumed but not added. This
            // keeps the value below 10^9, so the int conversion later cannot overflow.
            if (param < 100000000)
                param = param * 10 + (m_data[i] - '0');
            ++i;
        }
        if (negative)
            param = -param;
        // One space after a control word is its delimiter and is consumed with it.
        if (i < m_size && m_data[i] == ' ')
            ++i;
        const char *word = m_data + start;
        if (length == 3 && std::memcmp(word, "bin", 3) == 0) {
            flush();
            // Binary data: the bytes are skipped whatever they hold.
            return param > 0 ? std::min<qsizetype>(m_size, i + qsizetype(param)) : i;
        }
        if (length == 1 && word[0] == 'u') {
            flush();
            if (m_skip > 0)
                m_skip = 0;
            long long n = param;
            if (n < 0)
                n += 65536;
            if (n >= 0 && n <= 0xffff)
                putChar(char16_t(n));
            m_skip = state().uc;
            return i;
        }
        // While fallback characters are being skipped, a whole control word counts as one of them.
        if (m_skip > 0 && state().dest != Dest::Skip) {
            --m_skip;
            return i;
        }
        flush();
        controlWord(word, length, hasParam, int(param));
        return i;
    }

    qsizetype symbol(qsizetype i)
    {
        const char c = m_data[i];
        if (c == '\'') {
            // With fewer than two hex digits left, reading stops at the end of the data.
            if (i + 2 >= m_size)
                return m_size;
            int value = 0;
            // A character that is not a hex digit adds 0 in its place, so \'4z reads as 0x40.
            for (int k = 1; k <= 2 && i + k < m_size; ++k) {
                const char h = m_data[i + k];
                value <<= 4;
                if (h >= '0' && h <= '9')
                    value |= h - '0';
                else if (h >= 'a' && h <= 'f')
                    value |= h - 'a' + 10;
                else if (h >= 'A' && h <= 'F')
                    value |= h - 'A' + 10;
            }
            const qsizetype next = std::min<qsizetype>(m_size, i + 3);
            if (m_skip > 0) {
                --m_skip;
                return next;
            }
            if (state().dest == Dest::Text || state().dest == Dest::FontTable)
                m_pending.append(char(value));
            return next;
        }
        if (c == '*') {
            flush();
            // \* marks the whole group as skipped, whether or not the word after it is known.
            state().dest = Dest::Skip;
            return i + 1;
        }
        if (m_skip > 0) {
            --m_skip;
            return i + 1;
        }
        flush();
        switch (c) {
        case '\\':
        case '{':
        case '}':
            // In the font table an escaped brace or backslash belongs to the name, and it joins
            // m_pending to keep the byte order.
            if (state().dest == Dest::FontTable)
                m_pending.append(c);
            else
                putChar(char16_t(c));
            break;
        // \~ is a no-break space, \_ a non-breaking hyphen and \- a soft hyphen.
        case '~': putChar(0x00a0); break;
        case '_': putChar(0x2011); break;
        case '-': putChar(0x00ad); break;
        case '\r':
        case '\n': putChar(u'\n'); break;
        case '\t': putChar(u'\t'); break;
        default: break;
        }
        return i + 1;
    }

    void controlWord(const char *word, int length, bool hasParam, int param)
    {
        const QByteArray w = QByteArray::fromRawData(word, length);
        GroupState &s = state();
        RawStyle &style = s.style;
        // A word with no parameter, or with a nonzero one, turns its flag on, so \b sets bold and
        // \b0 clears it.
        const bool on = !hasParam || param != 0;
        auto setFlag = [&style, on](unsigned char flag) {
            style.flags = on ? (style.flags | flag) : (style.flags & ~flag);
        };
        if (s.dest == Dest::ColourTable) {
            // Red goes in the low byte and blue in the high byte of 0xBBGGRR, each clamped to 0 to
            // 255.
            const quint32 v = quint32(std::clamp(param, 0, 255));
            if (w == "red")
                m_colour = (m_colour & 0xffff00) | v;
            else if (w == "green")
                m_colour = (m_colour & 0xff00ff) | (v << 8);
            else if (w == "blue")
                m_colour = (m_colour & 0x00ffff) | (v << 16);
            else
                return;
            m_colourSet = true;
            return;
        }
        if (s.dest == Dest::FontTable) {
            if (w == "f") {
                // \fN first stores the previous font's name and then starts entry N.
                endFontName();
                m_fontNumber = param;
                // operator[] creates the entry even when no name or charset follows.
                m_fonts[param];
            } else if (w == "fcharset") {
                m_fonts[m_fontNumber].charset = param;
            } else if (IsSkippedDestination(word, length)) {
                s.dest = Dest::Skip;
            }
            return;
        }
        // The words of every run come first.
        if (w == "f") {
            style.font = param;
        } else if (w == "fs") {
            // \fs0 or a negative size falls back to 24 half points.
            style.halfPoints = param > 0 ? param : 24;
        } else if (w == "b") {
            setFlag(Bold);
        } else if (w == "i") {
            setFlag(Italic);
        } else if (w == "cf") {
            style.colour = std::max(0, param);
        } else if (w == "par" || w == "line" || w == "sect" || w == "page") {
            putChar(u'\n');
        } else if (w == "plain") {
            style = RawStyle();
        } else if (w == "strike") {
            setFlag(Strike);
        } else if (w == "ulnone") {
            style.flags &= ~Underline;
        } else if (w.startsWith("ul") && w != "ulc") {
            setFlag(Underline);
        } else if (w == "tab") {
            putChar(u'\t');
        } else if (w == "cell" || w == "nestcell") {
            if (m_cellPending) {
                m_cellPending = false;
                putChar(u'\t');
            }
            m_cellPending = true;
        } else if (w == "row" || w == "nestrow") {
            m_cellPending = false;
            putChar(u'\n');
        } else if (w == "uc") {
            s.uc = std::max(0, param);
        } else if (const char16_t named = NamedCharacter(w)) {
            putChar(named);
        } else if (w == "fonttbl") {
            s.dest = Dest::FontTable;
            // Reset so that bytes before the first \f are not stored as a name.
            m_fontNumber = -1;
        } else if (w == "colortbl") {
            s.dest = Dest::ColourTable;
        } else if (w == "deff") {
            m_defaultFont = param;
        } else if (w == "ansicpg") {
            // \ansicpg0 keeps the current code page.
            if (param > 0)
                m_ansi = param;
        } else if (w == "ansi") {
            m_ansi = 1252;
        } else if (w == "mac") {
            m_ansi = 10000;
        } else if (w == "pc") {
            m_ansi = 437;
        } else if (w == "pca") {
            m_ansi = 850;
        } else if (IsSkippedDestination(word, length)) {
            s.dest = Dest::Skip;
        }
    }

    RichStyle resolve(const RawStyle &raw) const
    {
        RichStyle style;
        const auto font = m_fonts.find(raw.font < 0 ? m_defaultFont : raw.font);
        if (font != m_fonts.end())
            style.family = font->second.name;
        // A size past the font dialog's would reopen as rows of boxes.
        style.size = std::clamp(raw.halfPoints / 2.0, FontSizeMin, FontSizeMax);
        style.bold = raw.flags & Bold;
        style.italic = raw.flags & Italic;
        style.underline = raw.flags & Underline;
        style.strikethrough = raw.flags & Strike;
        // \cf0 and any index outside the table leave RichStyle's default colour.
        if (raw.colour > 0 && raw.colour < int(m_colours.size()))
            style.colour = m_colours[size_t(raw.colour)];
        return style;
    }

    RichText finish()
    {
        // A paragraph mark ends the last line; no empty line follows it.
        if (m_text.endsWith(u'\n'))
            m_text.chop(1);
        RichText form;
        form.text = m_text;
        // Change points become lengths, with each run ending where the next one starts.
        // Zero-length runs are dropped. Neighbours merge when their raw styles resolve to the same
        // RichStyle.
        for (size_t r = 0; r < m_runs.size(); ++r) {
            const qsizetype start = m_runs[r].first;
            const qsizetype end = r + 1 < m_runs.size() ? m_runs[r + 1].first : m_text.size();
            // After the chop, a run's end can lie one past the text, so it is clamped to the text
            // size.
            const int length = int(std::min(end, m_text.size()) - start);
            if (length <= 0)
                continue;
            const RichStyle style = resolve(m_runs[r].second);
            if (!form.runs.isEmpty() && form.runs.last().style == style)
                form.runs.last().length += length;
            else
                form.runs.append({length, style});
        }
        return form;
    }

    const char *m_data;
    qsizetype m_size;
    std::vector<GroupState> m_stack;
    QString m_text;
    std::vector<std::pair<qsizetype, RawStyle>> m_runs;
    QByteArray m_pending;
    CodePages m_codePages;
    int m_ansi = 1252;
    int m_defaultFont = 0;
    int m_skip = 0;
    bool m_cellPending = false;
    std::map<int, FontEntry> m_fonts;
    int m_fontNumber = -1;
    QString m_fontNameText;
    std::vector<quint32> m_colours; // the colour table; \\cf0 is always black
    quint32 m_colour = 0;
    bool m_colourSet = false;
};

// ---------------------------------------------------------------------------
// Writing

class RtfWriter {
public:
    // Each run states all of its properties again, so nothing set for one run carries over into
    // the next.
    QByteArray write(const RichText &form)
    {
        QByteArray body;
        body.reserve(form.text.size() + form.text.size() / 4 + 64);
        qsizetype at = 0;
        for (const RichRun &run : form.runs) {
            const qsizetype end = std::min(form.text.size(), at + run.length);
            // Font and colour numbers are handed out in order of first use, and the header below
            // writes the tables they index.
            body += "\\f" + QByteArray::number(fontIndex(run.style.family));
            // Sizes are written in half points, so 10.5 points gives \fs21.
            body += "\\fs" + QByteArray::number(qRound(run.style.size * 2));
            body += run.style.bold ? "\\b" : "\\b0";
            body += run.style.italic ? "\\i" : "\\i0";
            body += run.style.underline ? "\\ul" : "\\ulnone";
            body += run.style.strikethrough ? "\\strike" : "\\strike0";
            body += "\\cf" + QByteArray::number(colourIndex(run.style.colour));
            // The space ends the last control word, so text starting with a digit or letter is not
            // read as part of it.
            body += ' ';
            escape(QStringView(form.text).mid(at, end - at), &body, true);
            at = end;
        }
        // Text no run covers is written in the first style.
        if (at < form.text.size())
            escape(QStringView(form.text).mid(at), &body, true);
        body += "\\par\n}\n";

        QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
        for (int i = 0; i < int(m_fonts.size()); ++i) {
            out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 ";
            escape(m_fonts[size_t(i)], &out, false);
            out += ";}";
        }
        // The empty entry before the first ';' makes index 0 the automatic colour, which is why
        // colourIndex counts from 1.
        out += "}\n{\\colortbl;";
        for (quint32 c : m_colours) {
            // Unpacks the same 0xBBGGRR layout the reader builds.
            out += "\\red" + QByteArray::number(c & 0xff) + "\\green" + QByteArray::number((c >> 8) & 0xff)
                + "\\blue" + QByteArray::number((c >> 16) & 0xff) + ';';
        }
        out += "}\n";
        out += body;
        return out;
    }

private:
    int fontIndex(const QString &family)
    {
        for (size_t i = 0; i < m_fonts.size(); ++i) {
            if (m_fonts[i] == family)
                return int(i);
        }
        m_fonts.push_back(family);
        return int(m_fonts.size()) - 1;
    }

    int colourIndex(quint32 colour)
    {
        // Only the low 24 bits count, so colours that differ only above them share one entry.
        colour &= 0xffffff;
        for (size_t i = 0; i < m_colours.size(); ++i) {
            if (m_colours[i] == colour)
                return int(i) + 1;
        }
        m_colours.push_back(colour);
        return int(m_colours.size());
    }

    static void hex(int byte, QByteArray *out)
    {
        static const char digits[] = "0123456789abcdef";
        out->append("\\'");
        out->append(digits[(byte >> 4) & 0xf]);
        out->append(digits[byte & 0xf]);
    }

    static bool isPlain(char16_t c) { return c >= 0x20 && c < 0x7f && c != '\\' && c != '{' && c != '}'; }

    static void escape(QStringView text, QByteArray *out, bool body)
    {
        const qsizetype n = text.size();
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t c = text[i].unicode();
            if (isPlain(c)) {
                // A stretch of plain characters is copied in one go.
                qsizetype end = i + 1;
                while (end < n && isPlain(text[end].unicode()))
                    ++end;
                const qsizetype at = out->size();
                out->resize(at + (end - i));
                char *to = out->data() + at;
                for (qsizetype k = i; k < end; ++k)
                    *to++ = char(text[k].unicode());
                i = end - 1;
            } else if (c >= 0x20 && c < 0x7f) {
                // Reached only for a backslash or a brace, each of which needs a backslash in
                // front.
                if (c == '\\' || c == '{' || c == '}')
                    out->append('\\');
                out->append(char(c));
            } else if (c == u'\n' && body) {
                out->append("\\par\n");
            } else if (c == u'\t' && body) {
                out->append("\\tab ");
            } else if (c == 0x00a0) {
                out->append("\\~");
            } else if (c == 0) {
                // NUL never enters a note.
            } else {
                out->append("\\u");
                out->append(QByteArray::number(c > 32767 ? int(c) - 65536 : int(c)));
                // Surrogates are written one unit at a time, each with '?' as its fallback. Other
                // characters fall back to their code page 1252 byte as \'hh, or to '?' when they
                // have none.
                const int byte = QChar::isSurrogate(c) ? -1 : Cp1252Byte(c);
                if (byte < 0)
                    out->append('?');
                else
                    hex(byte, out);
            }
        }
    }

    std::vector<QString> m_fonts;
    std::vector<quint32> m_colours;
};

} // namespace

namespace {

// Where the document's group opens, -1 when the bytes are not rich text.
qsizetype RtfStart(const QByteArray &bytes)
{
    qsizetype i = 0;
    // Leading whitespace is allowed, and after it the bytes must start with "{\rtf".
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n'))
        ++i;
    return QByteArrayView(bytes).sliced(i).startsWith("{\\rtf") ? i : -1;
}

} // namespace

bool LooksLikeRtf(const QByteArray &bytes) { return RtfStart(bytes) >= 0; }

bool ReadRtf(const QByteArray &bytes, RichText *form)
{
    const qsizetype start = RtfStart(bytes);
    if (start < 0)
        return false;
    *form = RtfReader(QByteArrayView(bytes).sliced(start)).read();
    return true;
}

QByteArray WriteRtf(const RichText &form) { return RtfWriter().write(form); }

QString DecodePlainText(const QByteArray &bytes)
{
    QString text;
    // A UTF-16 byte order mark picks that byte order. Otherwise the input is tried as UTF-8, with
    // its mark removed when present.
    if (bytes.startsWith("\xff\xfe") || bytes.startsWith("\xfe\xff")) {
        QStringDecoder decoder(bytes.startsWith("\xff\xfe") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        text = decoder.decode(QByteArrayView(bytes).sliced(2));
    } else {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QByteArrayView view = bytes.startsWith("\xef\xbb\xbf") ? QByteArrayView(bytes).sliced(3) : QByteArrayView(bytes);
        text = utf8.decode(view);
        // If the UTF-8 has any error, the whole input is read again as code page 1252, and the
        // bytes of any UTF-8 mark are read with it.
        if (utf8.hasError()) {
            text.clear();
            text.reserve(bytes.size());
            for (char b : bytes)
                text.append(Cp1252Char(uchar(b)));
        }
    }
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        // CR LF and a lone CR each become one LF, and NUL characters are dropped.
        if (c == u'\r') {
            out.append(u'\n');
            if (i + 1 < n && text[i + 1] == u'\n')
                ++i;
        } else if (c != QChar(0)) {
            out.append(c);
        }
    }
    return out;
}

// Written as UTF-8 with no byte order mark.
QByteArray EncodePlainText(const QString &text) { return text.toUtf8(); }

} // namespace cairn
