#include "tree/DocumentText.h"

#include "platform/Files.h"

#include <QIODevice>
#include <QLocale>

#include <cmath>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#ifdef __x86_64__
#include <immintrin.h>
#endif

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

namespace {

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// A long text (a note's) searched 32 bytes at a time for all three bytes of
// the mark, where the processor has AVX2: the quotes and dashes that share
// its first byte do not stop the search, and the text is asked from memory a
// few pages ahead. Where the mark starts, or where fewer than 34 bytes are
// left to search.
__attribute__((target("avx2"))) const char *findMarkLong(const char *p, const char *limit)
{
    const __m256i first = _mm256_set1_epi8(Mark[0]), second = _mm256_set1_epi8(Mark[1]),
                  third = _mm256_set1_epi8(Mark[2]);
    for (; limit - p >= 34; p += 32) {
        _mm_prefetch(p + 4096, _MM_HINT_T0);
        const auto *q = reinterpret_cast<const __m256i *>(p);
        const auto *q1 = reinterpret_cast<const __m256i *>(p + 1);
        const auto *q2 = reinterpret_cast<const __m256i *>(p + 2);
        const __m256i hits = _mm256_and_si256(
            _mm256_and_si256(_mm256_cmpeq_epi8(_mm256_loadu_si256(q), first),
                             _mm256_cmpeq_epi8(_mm256_loadu_si256(q1), second)),
            _mm256_cmpeq_epi8(_mm256_loadu_si256(q2), third));
        if (const unsigned mask = unsigned(_mm256_movemask_epi8(hits)))
            return p + qCountTrailingZeroBits(mask);
    }
    return p;
}
#endif

// The first "‡" in [p, limit), or nullptr. Most fields between tokens are
// short: their first 16 bytes are looked through inline.
inline const char *findMark(const char *p, const char *limit)
{
#ifdef __SSE2__
    if (limit - p >= 18) {
        const auto at = [](const char *q) { return _mm_loadu_si128(reinterpret_cast<const __m128i *>(q)); };
        const __m128i hits = _mm_and_si128(
            _mm_and_si128(_mm_cmpeq_epi8(at(p), _mm_set1_epi8(Mark[0])),
                          _mm_cmpeq_epi8(at(p + 1), _mm_set1_epi8(Mark[1]))),
            _mm_cmpeq_epi8(at(p + 2), _mm_set1_epi8(Mark[2])));
        if (const unsigned mask = unsigned(_mm_movemask_epi8(hits)))
            return p + qCountTrailingZeroBits(mask);
        p += 16;
    }
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2) {
        p = findMarkLong(p, limit);
        if (limit - p >= 34)
            return p;
    }
#endif
    while (p < limit) {
        p = static_cast<const char *>(std::memchr(p, Mark[0], size_t(limit - p)));
        if (!p || isMark(p, limit))
            return p;
        ++p;
    }
    return nullptr;
}

} // namespace

Token Scanner::next(const char *from, const char **at) const
{
    const char *p = from;
    while (p < limit) {
        p = findMark(p, limit);
        if (!p)
            break;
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

namespace {
// The value of up to 15 decimal digits (a count, a colour), had without a
// copy.
bool smallInteger(Span span, quint64 *out)
{
    if (span.n == 0 || span.n > 15)
        return false;
    quint64 value = 0;
    for (const char *p = span.p; p < span.p + span.n; ++p) {
        if (*p < '0' || *p > '9')
            return false;
        value = value * 10 + quint64(*p - '0');
    }
    *out = value;
    return true;
}

// A number of at most 15 digits, a decimal point among them or not: the
// digits and the power of ten are exact doubles, so their quotient is the
// correctly rounded value the general conversion gives, had without a copy.
bool smallNumber(Span span, double *out)
{
    if (span.n == 0 || span.n > 16)
        return false;
    quint64 digits = 0;
    int count = 0, decimals = -1;
    for (const char *p = span.p; p < span.p + span.n; ++p) {
        if (*p >= '0' && *p <= '9') {
            digits = digits * 10 + quint64(*p - '0');
            ++count;
            if (decimals >= 0)
                ++decimals;
        } else if ((*p == '.' || *p == ',') && decimals < 0 && count > 0) {
            decimals = 0;
        } else {
            return false;
        }
    }
    if (count > 15 || decimals == 0)
        return false;
    constexpr double Tens[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                               1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    *out = double(digits) / Tens[std::max(decimals, 0)];
    return true;
}
} // namespace

bool parseNumber(Span span, double *out)
{
    if (smallNumber(span, out))
        return true;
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
    // A number of at most 15 digits is written back as those digits, at
    // most: no longer than a number reads.
    if (smallNumber(span, out))
        return true;
    double value = 0;
    if (!parseNumber(span, &value) || FormatNumber(value, "").isEmpty())
        return false;
    *out = value;
    return true;
}

bool parseColour(Span span, quint32 *out)
{
    quint64 value = 0;
    if (span.n > 8 || !smallInteger(span, &value) || value > 0xFFFFFFu)
        return false;
    *out = quint32(value);
    return true;
}

bool parseCount(Span span, int *out)
{
    quint64 value = 0;
    if (span.n > 9 || !smallInteger(span, &value))
        return false;
    *out = int(value);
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

namespace {

// Bit i set where byte i of the 16 at p is not ASCII or is a CR.
inline unsigned specialBytes(const unsigned char *p)
{
#ifdef __SSE2__
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
    return unsigned(_mm_movemask_epi8(_mm_or_si128(v, _mm_cmpeq_epi8(v, _mm_set1_epi8('\r')))));
#else
    unsigned mask = 0;
    for (int i = 0; i < 16; ++i)
        mask |= unsigned(p[i] >= 0x80 || p[i] == '\r') << i;
    return mask;
#endif
}

inline bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the well-formed sequence that starts with the byte *p of
// 0x80 or more, 0 when there is none: the second byte's range rules out
// overlong forms (E0, F0), surrogates (ED) and values past U+10FFFF (F4).
inline int sequenceLength(const unsigned char *p, const unsigned char *end)
{
    const unsigned c = p[0];
    const qsizetype left = end - p;
    if (c < 0xC2)
        return 0;
    if (c < 0xE0)
        return left >= 2 && continuation(p[1]) ? 2 : 0;
    if (c < 0xF0) {
        const unsigned low = c == 0xE0 ? 0xA0 : 0x80, high = c == 0xED ? 0x9F : 0xBF;
        return left >= 3 && p[1] >= low && p[1] <= high && continuation(p[2]) ? 3 : 0;
    }
    if (c < 0xF5) {
        const unsigned low = c == 0xF0 ? 0x90 : 0x80, high = c == 0xF4 ? 0x8F : 0xBF;
        return left >= 4 && p[1] >= low && p[1] <= high && continuation(p[2]) && continuation(p[3])
            ? 4 : 0;
    }
    return 0;
}

// Sequence by sequence, going through ASCII 16 bytes at a time.
bool validBySequence(const unsigned char *p, const unsigned char *end, bool *hasCr)
{
    bool cr = false;
    while (p < end) {
        if (end - p >= 16) {
            const unsigned mask = specialBytes(p);
            if (mask == 0) {
                p += 16;
                continue;
            }
            p += qCountTrailingZeroBits(mask);
        }
        if (*p < 0x80) {
            cr = cr || *p == '\r';
            ++p;
            continue;
        }
        const int n = sequenceLength(p, end);
        if (n == 0)
            return false;
        p += n;
    }
    *hasCr = cr;
    return true;
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define CAIRN_UTF8_BLOCKS 1

// 32 bytes at a time with table lookups, where the processor has AVX2: each
// byte is classified by the high and low half of the byte before it and by
// the high half of its own; the three classes' common bits are the errors
// the pair shows. Error bits of a pair of bytes:
enum : char {
    TooShort = 1 << 0,   // a lead not followed by a continuation
    TooLong = 1 << 1,    // ASCII followed by a continuation
    Overlong3 = 1 << 2,  // E0 80..9F
    TooLarge = 1 << 3,   // F4..FF 90..BF
    Surrogate = 1 << 4,  // ED A0..BF
    Overlong2 = 1 << 5,  // C0 or C1 and a continuation
    TooLarge1000 = 1 << 6, // F5..FF 80..8F; the same bit, with F0:
    Overlong4 = 1 << 6,  // F0 80..8F
    TwoConts = char(1 << 7), // a continuation after a continuation
    Carry = TooShort | TooLong | TwoConts,
    Large = Carry | TooLarge | TooLarge1000,
    Cont = TooLong | Overlong2 | TwoConts,
};

// The classes by the previous byte's high half, its low half, and the
// byte's own high half.
alignas(16) constexpr char PairClasses[3][16] = {
    {TooLong, TooLong, TooLong, TooLong, TooLong, TooLong, TooLong, TooLong,
     TwoConts, TwoConts, TwoConts, TwoConts, TooShort | Overlong2, TooShort,
     TooShort | Overlong3 | Surrogate, TooShort | TooLarge | TooLarge1000 | Overlong4},
    {Carry | Overlong3 | Overlong2 | Overlong4, Carry | Overlong2, Carry, Carry,
     Carry | TooLarge, Large, Large, Large, Large, Large, Large, Large, Large,
     Large | Surrogate, Large, Large},
    {TooShort, TooShort, TooShort, TooShort, TooShort, TooShort, TooShort, TooShort,
     Cont | Overlong3 | TooLarge1000 | Overlong4, Cont | Overlong3 | TooLarge,
     Cont | Surrogate | TooLarge, Cont | Surrogate | TooLarge,
     TooShort, TooShort, TooShort, TooShort},
};

__attribute__((target("avx2"))) inline __m256i classes(int which, __m256i halves)
{
    const __m128i table = _mm_load_si128(reinterpret_cast<const __m128i *>(PairClasses[which]));
    return _mm256_shuffle_epi8(_mm256_broadcastsi128_si256(table), halves);
}

// Non-zero bytes where the 32 bytes of input, after those of prev, break
// the rule.
__attribute__((target("avx2"))) inline __m256i blockErrors(__m256i input, __m256i prev)
{
    const __m256i nibble = _mm256_set1_epi8(0x0F);
    // The bytes 1, 2 and 3 places back: alignr shifts within each 16-byte
    // lane, so each lane is joined with the one before it.
    const __m256i before = _mm256_permute2x128_si256(prev, input, 0x21);
    const __m256i prev1 = _mm256_alignr_epi8(input, before, 15);
    const __m256i pairs = _mm256_and_si256(
        _mm256_and_si256(classes(0, _mm256_and_si256(_mm256_srli_epi16(prev1, 4), nibble)),
                         classes(1, _mm256_and_si256(prev1, nibble))),
        classes(2, _mm256_and_si256(_mm256_srli_epi16(input, 4), nibble)));
    // Two bytes after a lead of three or four, and three after one of four,
    // a continuation must stand (seen as TwoConts); elsewhere TwoConts is an
    // error.
    const __m256i third = _mm256_subs_epu8(_mm256_alignr_epi8(input, before, 14),
                                           _mm256_set1_epi8(char(0xE0 - 0x80)));
    const __m256i fourth = _mm256_subs_epu8(_mm256_alignr_epi8(input, before, 13),
                                            _mm256_set1_epi8(char(0xF0 - 0x80)));
    const __m256i expected = _mm256_and_si256(_mm256_or_si256(third, fourth), _mm256_set1_epi8(char(0x80)));
    return _mm256_xor_si256(pairs, expected);
}

__attribute__((target("avx2"))) bool validByBlocks(const unsigned char *p, const unsigned char *end,
                                                   bool *hasCr)
{
    const __m256i crByte = _mm256_set1_epi8('\r');
    __m256i prev = _mm256_setzero_si256(), error = prev, crs = prev;
    const auto step = [&](__m256i input) __attribute__((target("avx2"))) {
        crs = _mm256_or_si256(crs, _mm256_cmpeq_epi8(input, crByte));
        error = _mm256_or_si256(error, blockErrors(input, prev));
        prev = input;
    };
    // The bytes come from memory faster when asked for a few pages ahead.
    for (; end - p >= 64; p += 64) {
        _mm_prefetch(reinterpret_cast<const char *>(p) + 4096, _MM_HINT_T0);
        step(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(p)));
        step(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(p + 32)));
    }
    for (; end - p >= 32; p += 32)
        step(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(p)));
    // The rest padded with zeros, which also ends a sequence left open.
    alignas(32) unsigned char last[32] = {};
    if (end > p)
        std::memcpy(last, p, size_t(end - p));
    step(_mm256_load_si256(reinterpret_cast<const __m256i *>(last)));
    *hasCr = !_mm256_testz_si256(crs, crs);
    return _mm256_testz_si256(error, error);
}
#endif

} // namespace

bool IsValidUtf8(QByteArrayView bytes, bool *hasCr, bool anyProcessor)
{
    const auto p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto end = p + bytes.size();
#ifdef CAIRN_UTF8_BLOCKS
    static const bool blocks = __builtin_cpu_supports("avx2");
    if (blocks && !anyProcessor)
        return validByBlocks(p, end, hasCr);
#else
    Q_UNUSED(anyProcessor);
#endif
    return validBySequence(p, end, hasCr);
}

QByteArray PrepareDocumentBytes(const QByteArray &bytes, bool *damaged)
{
    QByteArrayView view(bytes);
    const bool bom = view.startsWith("\xEF\xBB\xBF");
    if (bom)
        view = view.sliced(3);
    QByteArray text;
    // The check is strict, so a valid file decodes and encodes back byte for
    // byte; it also tells whether there is a CR to search for.
    bool hasCr = false;
    if (!IsValidUtf8(view, &hasCr)) {
        hasCr = true;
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
    const char *cr = !hasCr || p == end
        ? nullptr : static_cast<const char *>(std::memchr(p, '\r', size_t(end - p)));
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
