// What the albums keep outside their page (the free-memory figure, the
// decode budget and cache), the picture dialog's preview placement and file checks,
// the full-size window's size, place and caption, worked out in twips on a
// 1280 x 1024 pixel screen and checked in pixels (to a pixel either way); and
// pictures from real files: what loads, what is broken, the desktop's shared
// thumbnail cache.
#include "album/AddPicture.h"
#include "album/FullSize.h"
#include "album/PictureService.h"
#include "album/mdlMemory.h"
#include "HostilePictures.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <cstdlib>
#include <optional>
#include <thread>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace cairn;
using namespace cairn::test;

namespace {
constexpr quint64 MB = 1024 * 1024;
constexpr double Px = 15; // twips to a pixel
constexpr double ScreenW = 1280 * Px, ScreenH = 1024 * Px;

void expectRect(const FullSizeLayout &got, int left, int top, int width, int height)
{
    const int actual[] = {TwipsToPixelsEven(got.windowLeft), TwipsToPixelsEven(got.windowTop),
                          TwipsToPixelsEven(got.windowWidth), TwipsToPixelsEven(got.windowHeight)};
    const int wanted[] = {left, top, width, height};
    for (int i = 0; i < 4; ++i)
        QVERIFY2(std::abs(actual[i] - wanted[i]) <= 1,
                 qPrintable(QStringLiteral("measure %1: %2, wanted %3").arg(i).arg(actual[i]).arg(wanted[i])));
}
void Write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A JPEG whose EXIF says "turn a quarter clockwise to stand upright".
QByteArray RotatedJpeg(const QImage &stored)
{
    QByteArray jpeg = Encoded(stored, "jpg");
    const QByteArray tiff = QByteArray("II*\0\x08\0\0\0\x01\0\x12\x01\x03\0\x01\0\0\0\x06\0\0\0\0\0\0\0", 26);
    QByteArray app1 = "Exif" + QByteArray(2, '\0') + tiff;
    const int length = app1.size() + 2;
    app1.prepend(char(length & 0xff)).prepend(char(length >> 8)).prepend("\xff\xe1");
    return jpeg.insert(2, app1);
}

// A PNG whose header claims 30,000 by 30,000 pixels.
QByteArray HugePng()
{
    QByteArray png = Encoded(Filled(1, 1, Qt::red), "png");
    const char size[] = {0, 0, 0x75, 0x30};
    png.replace(16, 4, size, 4).replace(20, 4, size, 4);
    // The header chunk's CRC-32 over its type and data.
    quint32 c = 0xffffffffu;
    for (char byte : png.mid(12, 17)) {
        c ^= quint8(byte);
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1)));
    }
    c ^= 0xffffffffu;
    const char crcBytes[] = {char(c >> 24), char(c >> 16), char(c >> 8), char(c)};
    return png.replace(29, 4, crcBytes, 4);
}

// While it lives, the process may map no more than 1 GiB beyond what it
// maps now, so that a decoder that takes what a header claims fails the
// test at once. Not under AddressSanitizer, which maps terabytes.
struct AddressSpaceBound {
    rlimit old{};
    AddressSpaceBound()
    {
        getrlimit(RLIMIT_AS, &old);
#if !defined(__SANITIZE_ADDRESS__) && !(defined(__has_feature) && __has_feature(address_sanitizer))
        QFile status("/proc/self/statm"); // the first figure: pages mapped
        const qint64 mapped = status.open(QIODevice::ReadOnly) ? status.readLine().split(' ').value(0).toLongLong() : 0;
        const rlimit bound{rlim_t(mapped * ::getpagesize() + (qint64(1) << 30)), old.rlim_max};
        if (mapped > 0)
            setrlimit(RLIMIT_AS, &bound);
#endif
    }
    ~AddressSpaceBound() { setrlimit(RLIMIT_AS, &old); }
};

// A file of bytes followed by nothing to size, taking no room on the disk.
void Sparse(const QString &path, const QByteArray &bytes, qint64 size)
{
    Write(path, bytes);
    QVERIFY(::truncate(QFile::encodeName(path).constData(), size) == 0);
}

} // namespace

class TestAlbum : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString at(const QString &name) const { return dir.filePath(name); }

private Q_SLOTS:
    void initTestCase() { qputenv("XDG_CACHE_HOME", QFile::encodeName(at("cache"))); }

    void cleanup()
    {
        ClearMemoryFigures();
        qunsetenv("CAIRNHOLDER_MEMINFO");
    }

    // The free share of memory, from figures set in the process or read
    // from a meminfo text; plenty when there are none.
    void freeMemory()
    {
        const struct { quint64 available, total; int percent; } cases[] = {
            {400 * MB, 512 * MB, 78},
            {2621440, 100 * MB, 2}, {3670016, 100 * MB, 4}, // 2.5 and 3.5 MB free round to even
            {1 * MB, 8 * MB, 12}, {3 * MB, 8 * MB, 38},     // so do quotients of 12.5 and 37.5
            {48 * 1024 * MB, 64 * 1024 * MB, 75},           // beyond 32 bits
            {0, 512 * MB, 0}, {600 * MB, 512 * MB, 100},    // nothing free, more free than there is
            {600 * MB, 0, 100}, {1000, 500000, 100},        // no total, one under half a MB
        };
        for (const auto &c : cases)
            QCOMPARE(FreeMemoryPercentOf(c.available, c.total), c.percent);
        quint64 available = 0, total = 0;
        QVERIFY(ParseMemInfo("MemTotal:        524288 kB\nMemFree:          10240 kB\n"
                             "MemAvailable:     409600 kB\nBuffers: 12 kB\n",
                             &available, &total));
        QCOMPARE(std::make_pair(available, total), std::make_pair(400 * MB, 512 * MB));
        // Older kernels have no MemAvailable line.
        QVERIFY(ParseMemInfo("MemTotal: 65536 kB\nMemFree: 2048 kB\n", &available, &total));
        QCOMPARE(available, 2 * MB);
        for (const char *bad : {"MemFree: 2048 kB\n", "", "MemTotal: lots\nMemFree: 2 kB\n"})
            QVERIFY2(!ParseMemInfo(bad, &available, &total), bad);

        // The environment names a file; figures set in the process win over it.
        Write(at("meminfo"), "MemTotal: 65536 kB\nMemFree: 1024 kB\nMemAvailable: 2048 kB\n");
        qputenv("CAIRNHOLDER_MEMINFO", QFile::encodeName(at("meminfo")));
        QCOMPARE(FreeMemoryPercent(), 3);
        SetMemoryFigures(400 * MB, 512 * MB);
        QCOMPARE(FreeMemoryPercent(), 78);
        ClearMemoryFigures();
        // A file that cannot be read reports plenty.
        qputenv("CAIRNHOLDER_MEMINFO", QFile::encodeName(at("missing")));
        QCOMPARE(FreeMemoryPercent(), 100);
    }

    // The picture dialog's preview and the full-size window fitted to a picture.
    void fitsPictures()
    {
        QCOMPARE(LoadPicRect(QSize(640, 480) * 15), QRect(0, 221, 2010, 1508));
        QCOMPARE(LoadPicRect(QSize(480, 640) * 15), QRect(274, 0, 1462, 1950));
        QCOMPARE(LoadPicRect(QSize(300, 300) * 15), QRect(30, 0, 1950, 1950));
        // Picture size in pixels; the reference size, -1 for the picture's
        // own; the window wanted; the caption wanted ("" for the title alone).
        const struct { int w, h; double ref; int left, top, width, height; const char *percent; } cases[] = {
            {640, 480, -1, 320, 272, 640, 480, ""},
            {50, 40, -1, 583, 455, 113, 113, ""},            // small: the minimum window
            {30, 60, -1, 583, 455, 113, 113, ""},            // small and tall
            {1000, 3000, -1, 492, 67, 297, 891, "30"},       // tall: screen height less 2000 twips
            {2560, 1024, -1, 17, 263, 1247, 499, "49"},      // wide: screen width less 500 twips
            {2560, 1024, 0, 57, 279, 1167, 467, "46"},       // no reference: only the screen limit
            // Under 1700 twips high: the minimum height, the width plus 100,
            // kept even though the screen limit then shrinks the picture.
            {1260, 100, 0, 7, 455, 1267, 113, "93"},
        };
        for (const auto &c : cases) {
            FullSizeInput in;
            in.realWidth = c.w * Px, in.realHeight = c.h * Px, in.screenWidth = ScreenW, in.screenHeight = ScreenH;
            in.reference = c.ref < 0 ? (c.w >= c.h ? in.realWidth : in.realHeight) : c.ref;
            const FullSizeLayout got = FullSizeFit(in);
            expectRect(got, c.left, c.top, c.width, c.height);
            // The picture sits in the middle of the window.
            QVERIFY(std::abs(got.imageLeft * 2 + got.imageWidth - got.windowWidth) < 1
                    && std::abs(got.imageTop * 2 + got.imageHeight - got.windowHeight) < 1);
            const SizeInfo info = ShowSizeInfo(in.realWidth, in.realHeight, got.imageWidth, got.imageHeight, "T");
            const QString percent = QString::fromLatin1(c.percent);
            QCOMPARE(info.caption, percent.isEmpty()
                         ? QStringLiteral("T - Tamrick Cairnholder")
                         : QStringLiteral("T  (%1% of the real size) - Tamrick Cairnholder").arg(percent));
            QCOMPARE(info.showLabel, !percent.isEmpty());
        }
        // A picture that failed to load gets the window's fixed size.
        expectRect(FullSizeFailed(ScreenW, ScreenH), 383, 336, 514, 352);
        QCOMPARE(ShowSizeInfo(640 * Px, 480 * Px, 512 * Px, 384 * Px, "T").label,
                 QString("80% of the real size\nReal size: 640x480 pixels\nCurrent size: 512x384 pixels"));
        // Twips become pixels rounded, halves to the even neighbour.
        const struct { double twips; int pixels; } rounding[] = {{100, 7}, {97, 6}, {22.5, 2}, {37.5, 2}};
        for (const auto &r : rounding)
            QCOMPARE(TwipsToPixelsEven(r.twips), r.pixels);
        // The file name after the last "/"; a backslash is a letter of it.
        const struct { const char *path, *name; } names[] = {
            {"/a/b\\c.jpg", "b\\c.jpg"}, {"C:\\x/y\\z.png", "y\\z.png"}, {"a\\b/c.gif", "c.gif"}, {"plain.jpg", "plain.jpg"}};
        for (const auto &n : names)
            QCOMPARE(FileNameOf(QString::fromLatin1(n.path)), QString::fromLatin1(n.name));
    }

    void filesLoadOrAreBroken()
    {
        const QImage photo = Filled(400, 300, Qt::blue);
        const QList<std::pair<const char *, QByteArray>> files = {
            {"empty.jpg", {}}, {"text.jpg", "not a picture at all\n"}, {"cut.jpg", Encoded(photo, "jpg").left(60)},
            {"locked.jpg", Encoded(photo, "jpg")}, {"huge.png", HugePng()}, {"bitmap.dib", Encoded(photo, "bmp")},
            {"png.jpg", Encoded(photo, "png")}, {"big.jpg", Encoded(Filled(7744, 5808, Qt::green), "jpg")},
            {"rotated.jpg", RotatedJpeg(Filled(200, 100, Qt::red))}};
        for (const auto &[name, bytes] : files)
            Write(at(name), bytes);
        ::chmod(QFile::encodeName(at("locked.jpg")).constData(), 0);
        Write(at("deep.jpg"), ProgressiveJpeg(40000, 40000));
        Write(at("wide.jpg"), ProgressiveJpeg(4000, 3000));
        Write(at("lying.png"), LyingPng(false));
        Write(at("early.png"), LyingPng(true));
        Sparse(at("padded.jpg"), Encoded(Filled(64, 48, Qt::red), "jpg"), qint64(2) << 30);
        Sparse(at("large.jpg"), "not a picture", qint64(3) << 30);
        // An animated WebP, whose decoder reads the whole file to find its size.
        Sparse(at("large.webp"), QByteArray("RIFF\xf8\xff\xff\xbfWEBPVP8X\x0a\0\0\0\x02\0\0\0\x0f\0\0\x0f\0\0", 30),
               qint64(3) << 30);
        QVERIFY(::mkfifo(QFile::encodeName(at("fifo.jpg")).constData(), 0600) == 0);
        // The size fitted in the box (empty: broken) and why the picture dialog gives no preview.
        const bool root = getuid() == 0;
        using F = PictureFailure;
        const struct { const char *name; QSize fitted; F preview; } cases[] = {
            {"missing.jpg", {}, F::FileNotFound}, {"gone/a.png", {}, F::PathNotFound}, {".", {}, F::Access},
            {"/dev/zero", {}, F::Access}, {"empty.jpg", {}, F::Invalid}, {"text.jpg", {}, F::Invalid}, {"cut.jpg", {}, F::Invalid},
            {"locked.jpg", root ? QSize(128, 96) : QSize(), root ? F::None : F::Access}, {"fifo.jpg", {}, F::Access},
            {"huge.png", {}, F::None}, {"bitmap.dib", {128, 96}, F::None}, {"png.jpg", {128, 96}, F::None},
            {"big.jpg", {128, 96}, F::None}, {"rotated.jpg", {64, 128}, F::None},
            // Refused before anything is allocated or read whole; the
            // padding after a picture is never read.
            {"deep.jpg", {}, F::None}, {"wide.jpg", {128, 96}, F::None}, {"lying.png", {}, F::Invalid},
            {"early.png", {}, F::Invalid}, {"padded.jpg", {64, 48}, F::None}, {"large.jpg", {}, F::Invalid},
            {"large.webp", {}, F::Invalid},
        };
        // No decoder runs short of memory or meets a chunk too large for it.
        static QStringList complaints;
        const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) {
            if (text.contains(QRegularExpression("memory|too large|allocation limit", QRegularExpression::CaseInsensitiveOption)))
                complaints << text;
        });
        std::optional<AddressSpaceBound> bound(std::in_place);
        for (const auto &c : cases) {
            const QString path = QDir(dir.path()).filePath(c.name); // "/dev/zero" as it is
            const Decoded decoded = DecodePicture(path, ThumbBox);
            QVERIFY2(PictureBudget().peak() < (qint64(64) << 20), c.name);
            QVERIFY2(decoded.broken == c.fitted.isEmpty(), c.name);
            QCOMPARE(decoded.image.size(), c.fitted.isEmpty() ? QSize(0, 0) : c.fitted);
            QSize size;
            QCOMPARE(ReadPictureFile(path, &size), c.preview);
        }
        bound.reset();
        qInstallMessageHandler(previous);
        QCOMPARE(complaints, QStringList());
        QCOMPARE(ProbePicture(at("rotated.jpg")).size, QSize(100, 200));
        // A one-bit palette picture keeps its colour when it is fitted.
        QImage mono(300, 300, QImage::Format_Mono);
        mono.setColorTable({qRgb(255, 165, 0), qRgb(255, 165, 0)});
        mono.fill(0);
        Write(at("mono.png"), Encoded(mono, "png"));
        QCOMPARE(DecodePicture(at("mono.png"), ThumbBox).image.pixel(5, 5), qRgb(255, 165, 0));
        ThumbHolder holder;
        QVERIFY(holder.OpenPicture(at("big.jpg")));
        QCOMPARE(holder.Path, at("big.jpg"));
        QVERIFY(!holder.OpenPicture(at("fifo.jpg")));
    }

    void sharedCacheIsReadWhileValidAndWrittenPrivately()
    {
        const QString photo = at("photo.jpg");
        Write(photo, Encoded(Filled(400, 300, Qt::blue), "jpg"));
        const QString cached = SharedThumbPath(photo, ThumbBox);
        QVERIFY(cached.startsWith(at("cache/thumbnails/normal/")));
        QVERIFY(!DecodeThumb(photo, ThumbBox).broken);
        const QImage written(cached);
        QCOMPARE(written.size(), QSize(128, 96));
        QCOMPARE(QStringList({written.text("Thumb::URI"), written.text("Thumb::Image::Width"), written.text("Thumb::Image::Height"),
                              written.text("Thumb::Size"), written.text("Software")}),
                 QStringList({QUrl::fromLocalFile(photo).toString(QUrl::FullyEncoded), "400", "300",
                              QString::number(QFileInfo(photo).size()), "Tamrick Cairnholder"}));
        struct stat file, folder;
        QVERIFY(::stat(QFile::encodeName(cached).constData(), &file) == 0
                && ::stat(QFile::encodeName(at("cache/thumbnails/normal")).constData(), &folder) == 0);
        QCOMPARE(QString::number(file.st_mode & 0777, 8) + QString::number(folder.st_mode & 0777, 8), "600700");

        // A cached thumbnail of the same keys is taken as it is...
        QImage marked = Filled(10, 10, Qt::red);
        for (const QString &key : written.textKeys())
            marked.setText(key, written.text(key));
        QVERIFY(marked.save(cached, "png"));
        QCOMPARE(DecodeThumb(photo, ThumbBox).image.size(), QSize(10, 10));
        // ...until the picture changes: its time, or its size within the same second.
        const QDateTime later = QDateTime::currentDateTime().addSecs(60);
        QFile changed(photo);
        QVERIFY(changed.open(QIODevice::ReadWrite) && changed.setFileTime(later, QFileDevice::FileModificationTime));
        changed.close();
        QCOMPARE(DecodeThumb(photo, ThumbBox).image.size(), QSize(128, 96));
        Write(photo, Encoded(Filled(400, 200, Qt::blue), "jpg"));
        QVERIFY(changed.open(QIODevice::ReadWrite) && changed.setFileTime(later, QFileDevice::FileModificationTime));
        QCOMPARE(DecodeThumb(photo, ThumbBox).image.size(), QSize(128, 64));
    }

    // Decodes at once share one budget.
    void decodeBudgetAndCacheBound()
    {
        DecodeBudget budget(100);
        QVERIFY(!budget.take(101));
        std::vector<std::thread> decodes;
        for (int i = 0; i < 8; ++i)
            decodes.emplace_back([&budget] {
                for (int k = 0; k < 200; ++k)
                    if (budget.take(60))
                        budget.give(60);
            });
        for (std::thread &decode : decodes)
            decode.join();
        QCOMPARE(budget.peak(), 60);
        QCOMPARE(budget.inUse(), 0);
        // The cache of decoded pictures keeps within its bound.
        PictureService service([](const QString &, int) {
            return Decoded{Filled(1000, 1000, Qt::gray), false, QSize(1000, 1000)};
        });
        QList<PictureKey> keys;
        for (int i = 0; i < 40; ++i)
            keys.append(PictureKey{QString::number(i), ThumbBox, service.generation()});
        service.want(keys);
        QTRY_VERIFY(!service.busy());
        QCoreApplication::processEvents();
        QCOMPARE(service.decodesStarted(), 40);
        QVERIFY(service.cachedBytes() <= PictureService::CacheBytes && service.cachedBytes() > PictureService::CacheBytes / 2);
    }
};

QTEST_GUILESS_MAIN(TestAlbum)
#include "test_album.moc"
