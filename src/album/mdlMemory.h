#pragma once
// How much of the machine's physical memory is free, in whole percent.
//
// Album thumbnails stay loaded, so the program watches this figure while it
// builds them and falls back to list mode when it runs low.

#include <QByteArray>
#include <QtGlobal>

namespace cairn {

// Free physical memory in whole percent, 0 to 100. The figures come from, in
// this order: figures set with SetMemoryFigures(), the file named by the
// environment variable CAIRNHOLDER_MEMINFO, /proc/meminfo. When no figures can
// be had it returns 100, so an unknown machine is never treated as full.
int FreeMemoryPercent();

// Nearest whole number, halves to the even neighbour (2.5 gives 2, 3.5 gives
// 4). The memory figures and the picture sizes in pixels round this way.
double roundHalfEven(double value);

// The percentage for the given byte counts: each count is turned into
// megabytes rounded to the nearest whole number (halves to the even
// neighbour), and the quotient free * 100 / total is rounded the same way.
// A total that rounds to 0 megabytes gives 100; the result never exceeds 100.
int FreeMemoryPercentOf(quint64 availableBytes, quint64 totalBytes);

// Reads the available and total byte counts out of meminfo text
// ("MemTotal:  16318412 kB" lines). Available is MemAvailable, else MemFree.
// Returns false when either figure is missing.
bool ParseMemInfo(const QByteArray &text, quint64 *availableBytes, quint64 *totalBytes);

// Makes FreeMemoryPercent() use these figures (for tests), until cleared.
void SetMemoryFigures(quint64 availableBytes, quint64 totalBytes);
void ClearMemoryFigures();

} // namespace cairn
