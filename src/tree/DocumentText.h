#pragma once
// The byte level of the document file: tokens, the scanner the reader walks
// the bytes with, text escaping, numbers, and the buffered output the writer
// fills. Private to the document file (Document.cpp and its tests).

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstring>

class QIODevice;

namespace cairn::doctext {

// "‡" (U+2021) and U+2060 WORD JOINER in UTF-8. The writer follows every "‡"
// of a text with a word joiner, so no token can start inside a text.
inline constexpr char Mark[] = "\xE2\x80\xA1";
inline constexpr char Joiner[] = "\xE2\x81\xA0";

enum class Token { None, Splitter, Related, End };

// The token's bytes, "‡information splitter‡" and so on.
QByteArrayView tokenBytes(Token token);

// A run of bytes inside the document.
struct Span {
    const char *p = nullptr;
    qsizetype n = 0;

    bool operator==(const char *text) const
    {
        const size_t len = std::strlen(text);
        return size_t(n) == len && std::memcmp(p, text, len) == 0;
    }
};

// Walks document bytes in [pos, limit). Tokens are found by their leading
// "‡"; a "‡" that starts no token (an escaped one, or a stray one in a file
// written elsewhere) is text. A body being decoded on its own ends at limit,
// which counts as its end-of-package token.
class Scanner {
public:
    Scanner(const char *begin, const char *end) : pos(begin), limit(end) {}

    // The first token at or after from; *at is where it starts (limit when
    // there is none).
    Token next(const char *from, const char **at) const;
    // A field: the text up to the next token, which must be a splitter.
    bool field(Span *out);
    // A note's text: everything up to the end of the body; fails when another
    // token comes first.
    bool bodyText(Span *out);
    bool newline();
    // Consumes the token if it stands at pos.
    bool token(Token token);
    bool atBodyEnd() const;

    const char *pos;
    const char *limit;
};

// A text field as a string: the word joiner after every "‡" is dropped.
QString decodeText(Span span);

// "10", "10.5" (a "," is taken for the point too): digits, optionally a
// decimal point and more digits.
bool parseNumber(Span span, double *out);
// A number as parseNumber reads it, refused when its value is one the writer
// could not write back (see FormatNumber).
bool parseWritableNumber(Span span, double *out);
// A decimal colour number of at most 24 bits.
bool parseColour(Span span, quint32 *out);
// A count of columns or entries: decimal digits.
bool parseCount(Span span, int *out);
// A number as the writer writes it: no exponent, "." as the point; fallback
// for a value that would not read back (negative, not finite, too long).
QByteArray FormatNumber(double value, const char *fallback);

// Windows-1252 bytes as UTF-8; the five unassigned bytes become the C1
// controls of the same number.
QByteArray Windows1252ToUtf8(QByteArrayView bytes);

// Whether bytes are UTF-8 as strict as QByteArrayView::isValidUtf8 (no
// overlong forms, surrogates or values past U+10FFFF); *hasCr tells whether a
// valid text holds a CR. One pass, 32 bytes at a time where the processor
// can; anyProcessor takes the way used where it cannot.
bool IsValidUtf8(QByteArrayView bytes, bool *hasCr, bool anyProcessor = false);

// The bytes the reader walks: a leading UTF-8 byte order mark dropped, CR LF
// and lone CR made LF. A file that is not valid UTF-8 is taken as
// Windows-1252 (older files), unless it holds the UTF-8 tokens: then each
// invalid sequence becomes U+FFFD and *damaged is set. Shares the input when
// nothing has to change and it owns its data.
QByteArray PrepareDocumentBytes(const QByteArray &bytes, bool *damaged = nullptr);

// The writer's output: into memory, or through a buffer into a device.
class Output {
public:
    explicit Output(QIODevice *device) : m_device(device) {}

    void reserve(qsizetype size) { m_buf.reserve(size); }
    void put(const char *data, qsizetype size);
    void put(const char *text) { put(text, qsizetype(std::strlen(text))); }
    void put(const QByteArray &bytes) { put(bytes.constData(), bytes.size()); }
    void token(Token token);
    void newline() { put("\n", 1); }
    // A user text: escaped, line breaks as LF.
    void text(const QString &text);
    void field(const QString &text)
    {
        this->text(text);
        token(Token::Splitter);
    }
    // Bytes already in file form (a raw body).
    void raw(QByteArrayView bytes);

    // Writes what is buffered to the device; false when any write failed.
    bool finish();
    QByteArray take() { return std::move(m_buf); }

private:
    void spill();
    void escaped(const char *data, qsizetype size);

    QByteArray m_buf;
    QIODevice *m_device;
    bool m_failed = false;
};

} // namespace cairn::doctext
