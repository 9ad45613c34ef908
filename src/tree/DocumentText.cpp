#include "tree/DocumentText.h"

#include "platform/Files.h"

#include <QIODevice>
#include <QLocale>

#include <cmath>

namespace cairn::doctext {

namespace {

constexpr char SplitterBytes[] = "\xE2\x80\xA1information splitter\xE2\x80\xA1";
constexpr char RelatedBytes[] = "\xE2\x80\xA1information related to the node\xE2\x80\xA1";
constexpr char EndBytes[] = "\xE2\x80\xA1" "end of package\xE2\x80\xA1";
constexpr qsizetype SplitterSize = sizeof(SplitterBytes) - 1;
constexpr qsizetype RelatedSize = sizeof(RelatedBytes) - 1;
constexpr qsizetype EndSize = sizeof(EndBytes) - 1;

bool isMark(const char *p, const char *limit)
{
    return limit - p >= 3 && p[0] == '\xE2' && p[1] == '\x80' && p[2] == '\xA1';
}

bool startsWith(const char *p, const char *limit, const char *bytes, qsizetype size)
{
    return limit - p >= size && std::memcmp(p, bytes, size_t(size)) == 0;
}

// Output buffer size before it is handed to the device, and the size from
// which a raw body goes to the device directly.
constexpr qsizetype SpillSize = 1 << 20;
constexpr qsizetype DirectSize = 1 << 18;

} // namespace

QByteArrayView tokenBytes(Token token)
{
    switch (token) {
    case Token::Splitter:
        return QByteArrayView(SplitterBytes, SplitterSize);
    case Token::Related:
        return QByteArrayView(RelatedBytes, RelatedSize);
    case Token::End:
        return QByteArrayView(EndBytes, EndSize);
    case Token::None:
        break;
    }
    return {};
}

Token Scanner::next(const char *from, const char **at) const
{
    const char *p = from;
    while (p < limit) {
        p = static_cast<const char *>(std::memchr(p, 0xE2, size_t(limit - p)));
        if (!p)
            break;
        if (!isMark(p, limit)) {
            ++p;
            continue;
        }
        const char c = limit - p > 3 ? p[3] : 0;
        if (c == 'i') {
            if (startsWith(p, limit, SplitterBytes, SplitterSize)) {
                *at = p;
                return Token::Splitter;
            }
            if (startsWith(p, limit, RelatedBytes, RelatedSize)) {
                *at = p;
                return Token::Related;
            }
        } else if (c == 'e' && startsWith(p, limit, EndBytes, EndSize)) {
            *at = p;
            return Token::End;
        }
        p += 3;
    }
    *at = limit;
    return Token::None;
}

bool Scanner::field(Span *out)
{
    const char *at = nullptr;
    if (next(pos, &at) != Token::Splitter)
        return false;
    *out = Span{pos, at - pos};
    pos = at + SplitterSize;
    return true;
}

bool Scanner::bodyText(Span *out)
{
    const char *at = nullptr;
    const Token t = next(pos, &at);
    if (t == Token::Splitter || t == Token::Related)
        return false;
    *out = Span{pos, at - pos};
    pos = at;
    return true;
}

bool Scanner::newline()
{
    if (pos < limit && *pos == '\n') {
        ++pos;
        return true;
    }
    return false;
}

bool Scanner::token(Token token)
{
    const QByteArrayView bytes = tokenBytes(token);
    if (bytes.isEmpty() || !startsWith(pos, limit, bytes.data(), bytes.size()))
        return false;
    pos += bytes.size();
    return true;
}

bool Scanner::atBodyEnd() const
{
    return pos == limit || startsWith(pos, limit, EndBytes, EndSize);
}

namespace {
// The first "‡" followed by a word joiner in [p, end), or nullptr.
const char *findEscapedMark(const char *p, const char *end)
{
    while (p < end) {
        p = static_cast<const char *>(std::memchr(p, 0xE2, size_t(end - p)));
        if (!p)
            return nullptr;
        if (isMark(p, end) && startsWith(p + 3, end, Joiner, 3))
            return p;
        ++p;
    }
    return nullptr;
}
} // namespace

QString decodeText(Span span)
{
    const char *p = span.p;
    const char *const end = span.p + span.n;
    const char *mark = findEscapedMark(p, end);
    if (!mark)
        return QString::fromUtf8(p, span.n);
    QByteArray bytes;
    bytes.reserve(span.n);
    while (mark) {
        bytes.append(p, mark + 3 - p); // the mark without its joiner
        p = mark + 6;
        mark = findEscapedMark(p, end);
    }
    bytes.append(p, end - p);
    return QString::fromUtf8(bytes);
}

namespace {
bool allDigits(const char *p, const char *end)
{
    if (p == end)
        return false;
    for (; p < end; ++p)
        if (*p < '0' || *p > '9')
            return false;
    return true;
}
} // namespace

bool parseNumber(Span span, double *out)
{
    if (span.n == 0 || span.n > 40)
        return false;
    const char *end = span.p + span.n;
    const char *point = span.p;
    while (point < end && *point != '.' && *point != ',')
        ++point;
    if (!allDigits(span.p, point) || (point < end && !allDigits(point + 1, end)))
        return false;
    QByteArray text(span.p, span.n);
    if (point < end)
        text[qsizetype(point - span.p)] = '.';
    bool ok = false;
    *out = text.toDouble(&ok);
    return ok;
}

bool parseWritableNumber(Span span, double *out)
{
    double value = 0;
    if (!parseNumber(span, &value) || FormatNumber(value, "").isEmpty())
        return false;
    *out = value;
    return true;
}

bool parseColour(Span span, quint32 *out)
{
    if (span.n > 8 || !allDigits(span.p, span.p + span.n))
        return false;
    const quint32 value = QByteArray(span.p, span.n).toUInt();
    if (value > 0xFFFFFFu)
        return false;
    *out = value;
    return true;
}

bool parseCount(Span span, int *out)
{
    if (span.n > 9 || !allDigits(span.p, span.p + span.n))
        return false;
    *out = QByteArray(span.p, span.n).toInt();
    return true;
}

QByteArray FormatNumber(double value, const char *fallback)
{
    if (!std::isfinite(value) || value < 0)
        return fallback;
    if (value == 0)
        return "0";
    const QByteArray text = QByteArray::number(value, 'f', QLocale::FloatingPointShortest);
    double check = 0;
    if (!parseNumber(Span{text.constData(), text.size()}, &check))
        return fallback;
    return text;
}

namespace {
// Code points of the bytes 0x80 to 0x9F in Windows-1252.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t cp1252(unsigned char c)
{
    return (c >= 0x80 && c <= 0x9F) ? Cp1252High[c - 0x80] : c;
}
} // namespace

QByteArray Windows1252ToUtf8(QByteArrayView bytes)
{
    qsizetype size = 0;
    for (char ch : bytes) {
        const char32_t u = cp1252(static_cast<unsigned char>(ch));
        size += u < 0x80 ? 1 : u < 0x800 ? 2 : 3;
    }
    QByteArray out(size, Qt::Uninitialized);
    char *o = out.data();
    for (char ch : bytes) {
        const char32_t u = cp1252(static_cast<unsigned char>(ch));
        if (u < 0x80) {
            *o++ = char(u);
        } else if (u < 0x800) {
            *o++ = char(0xC0 | (u >> 6));
            *o++ = char(0x80 | (u & 0x3F));
        } else {
            *o++ = char(0xE0 | (u >> 12));
            *o++ = char(0x80 | ((u >> 6) & 0x3F));
            *o++ = char(0x80 | (u & 0x3F));
        }
    }
    return out;
}

QByteArray PrepareDocumentBytes(const QByteArray &bytes, bool *damaged)
{
    QByteArrayView view(bytes);
    const bool bom = view.startsWith("\xEF\xBB\xBF");
    if (bom)
        view = view.sliced(3);
    QByteArray text;
    // Qt's check is strict: no overlong forms, surrogates or values past
    // U+10FFFF, so a valid file decodes and encodes back byte for byte.
    if (!view.isValidUtf8()) {
        // A file this program wrote with a few damaged bytes is still read
        // as UTF-8; only a file without its tokens is an older one.
        if (view.contains(tokenBytes(Token::Splitter))) {
            text = QString::fromUtf8(view).toUtf8();
            if (damaged)
                *damaged = true;
        } else {
            text = Windows1252ToUtf8(view);
        }
        view = text;
    }
    const char *p = view.data();
    const char *const end = p + view.size();
    // An empty file has no data pointer to search.
    const char *cr = p == end ? nullptr
                              : static_cast<const char *>(std::memchr(p, '\r', size_t(end - p)));
    if (!cr) {
        if (!text.isNull())
            return text;
        if (bom || !const_cast<QByteArray &>(bytes).data_ptr().isMutable())
            return view.toByteArray(); // a copy the document can keep
        return bytes;
    }
    // CR LF and a lone CR become LF, in the converted bytes themselves or
    // in the one copy.
    if (text.isNull())
        text = QByteArray(view.size(), Qt::Uninitialized);
    char *o = text.data();
    while (cr) {
        std::memmove(o, p, size_t(cr - p));
        o += cr - p;
        *o++ = '\n';
        p = cr + 1;
        if (p < end && *p == '\n')
            ++p;
        cr = static_cast<const char *>(std::memchr(p, '\r', size_t(end - p)));
    }
    std::memmove(o, p, size_t(end - p));
    o += end - p;
    text.truncate(o - text.constData());
    return text;
}

void Output::put(const char *data, qsizetype size)
{
    m_buf.append(data, size);
    if (m_device && m_buf.size() >= SpillSize)
        spill();
}

void Output::token(Token token)
{
    const QByteArrayView bytes = tokenBytes(token);
    put(bytes.data(), bytes.size());
}

void Output::text(const QString &text)
{
    if (text.isEmpty())
        return;
    const QByteArray utf8 = text.toUtf8();
    escaped(utf8.constData(), utf8.size());
}

void Output::escaped(const char *p, qsizetype size)
{
    const char *const end = p + size;
    const auto find = [&](const char *from, char c) {
        const void *hit = std::memchr(from, c, size_t(end - from));
        return hit ? static_cast<const char *>(hit) : end;
    };
    const char *e2 = find(p, '\xE2');
    const char *cr = find(p, '\r');
    while (true) {
        const char *special = std::min(e2, cr);
        put(p, special - p);
        if (special == end)
            return;
        if (special == cr) {
            put("\n", 1);
            p = cr + 1;
            if (p < end && *p == '\n')
                ++p;
            cr = find(p, '\r');
        } else {
            if (isMark(e2, end)) {
                put(Mark, 3);
                put(Joiner, 3);
                p = e2 + 3;
            } else {
                put(e2, 1);
                p = e2 + 1;
            }
            e2 = find(p, '\xE2');
        }
        if (e2 < p)
            e2 = find(p, '\xE2');
    }
}

void Output::raw(QByteArrayView bytes)
{
    if (m_device && bytes.size() >= DirectSize) {
        spill();
        if (!m_failed && !WriteAll(*m_device, bytes.data(), bytes.size()))
            m_failed = true;
        return;
    }
    put(bytes.data(), bytes.size());
}

void Output::spill()
{
    if (!m_device || m_buf.isEmpty())
        return;
    if (!m_failed && !WriteAll(*m_device, m_buf.constData(), m_buf.size()))
        m_failed = true;
    m_buf.resize(0);
}

bool Output::finish()
{
    spill();
    return !m_failed;
}

} // namespace cairn::doctext
