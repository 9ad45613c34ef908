// What the albums keep outside their page (the free-memory figure, the store
// of their pictures), the picture dialog's preview placement and file checks,
// and the full-size window's size, place and caption, worked out in twips on
// a 1280 x 1024 pixel screen and checked in pixels (to a pixel either way).
#include "album/AddPicture.h"
#include "album/AlbumStore.h"
#include "album/FullSize.h"
#include "album/mdlMemory.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <sys/stat.h>

using namespace cairn;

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
} // namespace

class TestAlbum : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        ClearMemoryFigures();
        qunsetenv("CAIRNHOLDER_MEMINFO");
    }

    void percentages()
    {
        const struct { quint64 available, total; int percent; } cases[] = {
            {400 * MB, 512 * MB, 78},
            {2621440, 100 * MB, 2}, {3670016, 100 * MB, 4}, // 2.5 and 3.5 MB free round to even
            {1 * MB, 8 * MB, 12}, {3 * MB, 8 * MB, 38},     // so do quotients of 12.5 and 37.5
            {48 * 1024 * MB, 64 * 1024 * MB, 75},           // beyond 32 bits
            {0, 512 * MB, 0}, {600 * MB, 512 * MB, 100},    // nothing free, more free than there is
            {600 * MB, 0, 100}, {1000, 500000, 100},        // no total, one under half a MB
        };
        for (const auto &c : cases) {
            QCOMPARE(FreeMemoryPercentOf(c.available, c.total), c.percent);
            SetMemoryFigures(c.available, c.total);
            QCOMPARE(FreeMemoryPercent(), c.percent);
        }
    }

    void figuresFromMeminfoText()
    {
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
        QTemporaryDir dir;
        QFile file(dir.filePath("meminfo"));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("MemTotal: 65536 kB\nMemFree: 1024 kB\nMemAvailable: 2048 kB\n") > 0);
        file.close();
        qputenv("CAIRNHOLDER_MEMINFO", file.fileName().toLocal8Bit());
        QCOMPARE(FreeMemoryPercent(), 3);
        SetMemoryFigures(400 * MB, 512 * MB);
        QCOMPARE(FreeMemoryPercent(), 78);
        ClearMemoryFigures();
        // A file that cannot be read reports plenty.
        qputenv("CAIRNHOLDER_MEMINFO", dir.filePath("missing").toLocal8Bit());
        QCOMPARE(FreeMemoryPercent(), 100);
    }

    void theStoreKeepsCreationOrderAndDropsOrphans()
    {
        AlbumStore albums;
        albums.setBody("Album2", AlbumBody{{{"/a.jpg", "a"}, {"/b.jpg", "b"}}}, false);
        albums.setBody("Album1", AlbumBody{{{"/c.jpg", "c"}}}, true);
        QCOMPARE(albums.keys(), QStringList({"Album2", "Album1"}));
        QCOMPARE(albums.CountThumbs("Album2"), 2);
        QCOMPARE(albums.CountThumbs("Album1"), 0); // list mode has rows, not thumbnails
        QVERIFY(!albums.hasSelection("Album2"));
        albums.album("Album2").selected.insert(1);
        QVERIFY(albums.hasSelection("Album2"));
        QCOMPARE(albums.body("Album2").pictures.at(1).title, QString("b"));
        albums.removeOrphans({"Album1"});
        QCOMPARE(albums.keys(), QStringList({"Album1"}));
    }

    void previewPlacementInTwips()
    {
        QCOMPARE(LoadPicRect(QSize(640, 480) * 15), QRect(0, 221, 2010, 1508));
        QCOMPARE(LoadPicRect(QSize(480, 640) * 15), QRect(274, 0, 1462, 1950));
        QCOMPARE(LoadPicRect(QSize(300, 300) * 15), QRect(30, 0, 1950, 1950));
    }

    void whyAFileGivesNoPreview()
    {
        QTemporaryDir dir;
        QImage(40, 20, QImage::Format_RGB32).save(dir.filePath("wide.png"));
        QFile wide(dir.filePath("wide.png"));
        const QByteArray png = wide.open(QIODevice::ReadOnly) ? wide.readAll() : QByteArray();
        const auto file = [&](const char *name, const QByteArray &bytes) {
            QFile f(dir.filePath(name));
            return f.open(QIODevice::WriteOnly) && f.write(bytes) >= 0 ? f.fileName() : QString();
        };
        QVERIFY(::mkfifo(QFile::encodeName(dir.filePath("fifo")).constData(), 0600) == 0);
        using F = PictureFailure;
        const QList<QPair<QString, F>> cases = {
            {wide.fileName(), F::None}, {dir.filePath("gone/a.png"), F::PathNotFound},
            {dir.filePath("a.png"), F::FileNotFound}, {dir.filePath("fifo"), F::Access}, {dir.path(), F::Access},
            {"/dev/zero", F::Access}, {file("empty.png", ""), F::Invalid}, {file("text.png", "words"), F::Invalid},
            {file("cut.png", png.left(20)), F::Invalid}};
        for (const auto &[path, failure] : cases) {
            QByteArray bytes;
            QSize size;
            QCOMPARE(ReadPictureFile(path, &bytes, &size), failure);
        }
    }

    void fitsPictures()
    {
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
        // A picture that failed to load gets the window's design size.
        expectRect(FullSizeFailed(ScreenW, ScreenH), 383, 336, 514, 352);
    }

    void sizeLabelInPixels()
    {
        QCOMPARE(ShowSizeInfo(640 * Px, 480 * Px, 512 * Px, 384 * Px, "T").label,
                 QString("80% of the real size\nReal size: 640x480 pixels\nCurrent size: 512x384 pixels"));
        // Twips become pixels rounded, halves to the even neighbour.
        const struct { double twips; int pixels; } rounding[] = {{100, 7}, {97, 6}, {22.5, 2}, {37.5, 2}};
        for (const auto &r : rounding)
            QCOMPARE(TwipsToPixelsEven(r.twips), r.pixels);
        // The file name after whichever separator comes last.
        const struct { const char *path, *name; } names[] = {
            {"/a/b\\c.jpg", "c.jpg"}, {"C:\\x/y\\z.png", "z.png"}, {"a\\b/c.gif", "c.gif"}, {"plain.jpg", "plain.jpg"}};
        for (const auto &n : names)
            QCOMPARE(PictureFileName(QString::fromLatin1(n.path)), QString::fromLatin1(n.name));
    }
};

QTEST_GUILESS_MAIN(TestAlbum)
#include "test_album.moc"
