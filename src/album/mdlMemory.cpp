/*
 * Works out what share of physical memory is free. The figures come from a test override or from a
 * meminfo-style file, and ParseMemInfo pulls byte counts out of its lines. FreeMemoryPercentOf
 * turns them into whole megabytes and then a percent, each step rounded halves to even. Every
 * failure gives 100.
 */
#include "album/mdlMemory.h"

#include <QFile>

#include <cmath>
#include <optional>
#include <utility>

namespace cairn {

namespace {
// Test figures as (available, total), set by SetMemoryFigures; while present they bypass the file
// entirely.
std::optional<std::pair<quint64, quint64>> g_figures;

double megabytes(quint64 bytes)
{
    // Rounds before the percent is taken: 1.5 MiB becomes 2 and 2.5 MiB also becomes 2.
    return roundHalfEven(double(bytes) / 1024 / 1024);
}
} // namespace

double roundHalfEven(double value)
{
    // The default floating-point rounding mode is to nearest, ties to even.
    return std::nearbyint(value);
}

int FreeMemoryPercentOf(quint64 availableBytes, quint64 totalBytes)
{
    const double total = megabytes(totalBytes);
    if (total <= 0)
        return 100;
    // Worked: 3 MiB available of 8 MiB gives 300 / 8 = 37.5, which rounds to the even 38.
    const double percent = roundHalfEven(megabytes(availableBytes) * 100 / total);
    // Clamped at 100 for when the available figure is larger than the total.
    return percent > 100 ? 100 : int(percent);
}

bool ParseMemInfo(const QByteArray &text, quint64 *availableBytes, quint64 *totalBytes)
{
    std::optional<quint64> available, free, total;
    for (const QByteArray &line : text.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        // Skips lines with no colon, or with nothing before it.
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon).trimmed();
        const QList<QByteArray> words = line.mid(colon + 1).simplified().split(' ');
        bool ok = false;
        quint64 value = words.value(0).toULongLong(&ok);
        if (!ok)
            continue;
        // Only a kB unit is scaled, by 1024; a bare number is taken as bytes.
        if (words.value(1).compare("kB", Qt::CaseInsensitive) == 0)
            value *= 1024;
        if (name == "MemAvailable")
            available = value;
        else if (name == "MemFree")
            free = value;
        else if (name == "MemTotal")
            total = value;
    }
    // MemFree stands in only when there is no MemAvailable line.
    if (!available)
        available = free;
    if (!available || !total)
        return false;
    *availableBytes = *available;
    *totalBytes = *total;
    return true;
}

void SetMemoryFigures(quint64 availableBytes, quint64 totalBytes)
{
    g_figures = std::make_pair(availableBytes, totalBytes);
}

void ClearMemoryFigures()
{
    g_figures.reset();
}

int FreeMemoryPercent()
{
    if (g_figures)
        return FreeMemoryPercentOf(g_figures->first, g_figures->second);
    const QByteArray override = qgetenv("CAIRNHOLDER_MEMINFO");
    // A non-empty CAIRNHOLDER_MEMINFO names the file to read instead of /proc/meminfo.
    QFile file(override.isEmpty() ? QStringLiteral("/proc/meminfo")
                                  : QString::fromLocal8Bit(override));
    if (!file.open(QIODevice::ReadOnly))
        return 100;
    quint64 available = 0, total = 0;
    if (!ParseMemInfo(file.readAll(), &available, &total))
        return 100;
    return FreeMemoryPercentOf(available, total);
}

} // namespace cairn
