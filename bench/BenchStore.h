#pragma once
// What the benchmarks share: a generated store of a given size and the
// process's memory figures.

#include "tree/Document.h"

#include <QImage>

namespace cairn::bench {

// A store of `count` nodes: 60 % notes of about 5 KB of words, 36 % folders,
// 1 % lists of 200 entries, 1 % albums of 100 pictures, 2 % link pages of 20
// links (about 3.6 KB a node on the average). The same count gives the same store.
Document GenerateStore(int count);
// A chain of `levels` folders below the root, each holding five notes of
// about 1 KB before the next folder, so that tree order goes down a level
// every six nodes.
Document GenerateDeepStore(int levels);

// A photo-like picture, the same for the same n: a gradient of its own
// colours with grain, so each compresses to a few megabytes as a JPEG.
QImage BenchPhoto(int n, int width = 4000, int height = 3000);

// Peak and current resident memory of this process, in bytes (-1 when unknown).
qint64 peakMemory();
qint64 currentMemory();

// Lets every pending event, paint included, run once.
void settle();
// Nanoseconds as milliseconds.
inline double ms(qint64 ns) { return double(ns) / 1e6; }

} // namespace cairn::bench
