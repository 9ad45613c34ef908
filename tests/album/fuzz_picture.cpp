// libFuzzer target for reading a picture (built with -DCAIRN_FUZZ=ON and
// clang): the header checks, the cost of the decode and the decoder itself,
// on bytes that may be anything. Write the seeds (the lying PNG chunks, the
// progressive JPEGs, plain pictures of each format) and run it:
//   CAIRN_FUZZ_SEEDS=seeds fuzz_picture
//   fuzz_picture -max_total_time=60 -malloc_limit_mb=600 -rss_limit_mb=1200 corpus/ seeds/
// Whatever the bytes, the decode stays within the picture budget and gives
// back what it took of it, and a picture it makes fits its box.

#include "album/PictureRead.h"
#include "HostilePictures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QCoreApplication>

#include <cstdint>
#include <cstdlib>

using namespace cairn;
using namespace cairn::test;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    const QString seeds = qEnvironmentVariable("CAIRN_FUZZ_SEEDS");
    if (seeds.isEmpty())
        return 0;
    QDir().mkpath(seeds);
    const QImage plain = Filled(40, 30, Qt::blue);
    const QList<std::pair<const char *, QByteArray>> files = {
        {"deep.jpg", ProgressiveJpeg(40000, 40000)}, {"wide.jpg", ProgressiveJpeg(20000, 20000)},
        {"small.jpg", ProgressiveJpeg(16, 16)},      {"early.png", LyingPng(true)},
        {"late.png", LyingPng(false)},               {"plain.png", Encoded(plain, "png")},
        {"plain.jpg", Encoded(plain, "jpg")},        {"plain.ppm", Encoded(plain, "ppm")},
        {"plain.bmp", Encoded(plain, "bmp")}};
    for (const auto &[name, bytes] : files) {
        QFile file(QDir(seeds).filePath(QString::fromLatin1(name)));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            std::exit(1);
    }
    std::exit(0);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    // The first byte picks the box, so both thumbnails and larger boxes are tried.
    const int box = size ? 16 << (data[0] % 6) : ThumbBox;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const Decoded decoded = DecodePictureFrom(buffer, box);
    if (decoded.broken != decoded.image.isNull() || PictureBudget().inUse() != 0
        || PictureBudget().peak() > PictureBudgetBytes)
        std::abort();
    if (!decoded.broken && (decoded.image.width() > box || decoded.image.height() > box))
        std::abort();
    return 0;
}
