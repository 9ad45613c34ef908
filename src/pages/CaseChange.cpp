#include "pages/CaseChange.h"

#include <QRandomGenerator>

namespace cairn {

namespace {

bool IsWordCode(char32_t c) { return (c >= 48 && c <= 57) || (c >= 65 && c <= 122); }

// Maps one code point, keeping it when the other case has another UTF-16 length.
char32_t MapCase(char32_t c, bool upper)
{
    if (c < 128) {
        if (upper && c >= u'a' && c <= u'z')
            return c - 32;
        if (!upper && c >= u'A' && c <= u'Z')
            return c + 32;
        return c;
    }
    const char32_t mapped = upper ? QChar::toUpper(c) : QChar::toLower(c);
    return QChar::requiresSurrogates(mapped) == QChar::requiresSurrogates(c) ? mapped : c;
}

// Walks the text's code points, writing each one's replacement in place.
template <typename F>
void EachCodePoint(QString &text, F f)
{
    char16_t *data = reinterpret_cast<char16_t *>(text.data());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = data[i];
        if (QChar::isHighSurrogate(unit) && i + 1 < size && QChar::isLowSurrogate(data[i + 1])) {
            const char32_t mapped = f(QChar::surrogateToUcs4(unit, data[i + 1]));
            data[i] = QChar::highSurrogate(mapped);
            data[i + 1] = QChar::lowSurrogate(mapped);
            ++i;
        } else {
            data[i] = char16_t(f(char32_t(unit)));
        }
    }
}

} // namespace

double ProgramDraw()
{
    // Drawn in blocks, as one call to the generator costs far more than a
    // character's conversion.
    static QRandomGenerator64 generator(QRandomGenerator::system()->generate());
    static quint64 block[512];
    static int next = 512;
    if (next == 512) {
        generator.fillRange(block);
        next = 0;
    }
    // The top 53 bits, as a double holds them: uniform in [0, 1).
    return double(block[next++] >> 11) * (1.0 / 9007199254740992.0);
}

QString ChangeCase(const QString &text, long mode, const RandomDraw &draw)
{
    if (mode < CaseLower || mode > CaseRandom)
        return QString();
    QString out = text;
    switch (mode) {
    case CaseLower:
    case CaseUpper: {
        const bool upper = mode == CaseUpper;
        EachCodePoint(out, [upper](char32_t c) { return MapCase(c, upper); });
        break;
    }
    case CaseTitle:
    case CaseToggle: {
        // Word characters are all ASCII, so a word's case is changed in place.
        const bool title = mode == CaseTitle;
        bool first = true;
        EachCodePoint(out, [&](char32_t c) {
            if (!IsWordCode(c)) {
                first = true;
                return c;
            }
            const bool upper = first == title;
            first = false;
            return MapCase(c, upper);
        });
        break;
    }
    case CaseRandom:
        EachCodePoint(out, [&draw](char32_t c) {
            if (c >= u'0' && c <= u'9')
                return c;
            return MapCase(c, draw() < 0.5);
        });
        draw(); // the space that ends the text takes its draw too
        break;
    }
    return out;
}

} // namespace cairn
