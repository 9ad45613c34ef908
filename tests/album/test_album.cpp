// What the albums keep outside their page (the free-memory figure, the store
// of their pictures) and the picture dialog's preview placement and file checks.
#include "album/AddPicture.h"
#include "album/AlbumStore.h"
#include "album/mdlMemory.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace cairn;

namespace {
constexpr quint64 MB = 1024 * 1024;
}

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
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("MemTotal:       65536 kB\nMemFree:        1024 kB\nMemAvailable:    2048 kB\n");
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
};

QTEST_GUILESS_MAIN(TestAlbum)
#include "test_album.moc"
