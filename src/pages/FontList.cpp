/*
 * Cleans and de-duplicates font family names, estimates the reading time left in batches, sorts
 * names for display and splits a packed colour. ScreenFontFamilies feeds the platform's families
 * through PageFontNames. FontReadEstimate is called once per name read, and it keeps its batch
 * counter and batch start time between calls.
 */
#include "pages/FontList.h"

#include <QFontDatabase>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace cairn {

namespace {
constexpr int BatchSize = 120;
}

QStringList ScreenFontFamilies()
{
    QStringList names;
    const QStringList families = QFontDatabase::families();
    for (const QString &family : families)
        if (!QFontDatabase::isPrivateFamily(family))
            names << family;
    return PageFontNames(names);
}

QStringList PageFontNames(const QStringList &families)
{
    // Strips a trailing bracketed part together with the spaces before it, so "Courier [Adobe]"
    // becomes "Courier".
    static const QRegularExpression foundry(QStringLiteral("\\s*\\[[^\\]]*\\]$"));
    QStringList names;
    QSet<QString> seen;
    for (const QString &family : families) {
        const QString name = QString(family).remove(foundry).trimmed();
        // Names are compared case-folded, so "Arial" and "arial" keep only the first spelling.
        // Names that are empty after stripping are dropped.
        if (!name.isEmpty() && !seen.contains(name.toCaseFolded())) {
            seen.insert(name.toCaseFolded());
            names << name;
        }
    }
    return names;
}

FontReadEstimate::FontReadEstimate(int count, double now) : m_count(count), m_start(std::round(now)) {}

QString FontReadEstimate::after(int i, double now)
{
    if (++m_batch < BatchSize)
        return {};
    m_batch = 1;
    // Half to the even neighbour; the batch's start is rounded to a whole
    // second, so a short batch may seem to end before it began: no less than 0.
    const double estimate = std::nearbyint((now - m_start) * (m_count - i) / BatchSize);
    m_start = std::round(now);
    return QStringLiteral("Remaining: ") + QString::number(std::max(0.0, estimate), 'f', 0)
        + QStringLiteral(" seconds");
}

QStringList ListedFontNames(const QStringList &fontNames)
{
    // mid(1) drops the empty element 0. stable_sort keeps names that differ only in case in their
    // incoming order.
    QStringList names = fontNames.mid(1);
    std::stable_sort(names.begin(), names.end(),
                     [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}

bool FontNamesKnown(const QStringList &fontNames) { return fontNames.size() > 2; }

void ColorToRGB(quint32 colour, int &red, int &green, int &blue)
{
    // Example: 0x123456 gives blue 0x12 by the division, green 0x34 from the remainder 0x3456, and
    // red 0x56.
    blue = int(colour / 65536);
    green = int((colour - quint32(blue) * 65536) / 256);
    red = int(colour - quint32(blue) * 65536 - quint32(green) * 256);
}

} // namespace cairn
