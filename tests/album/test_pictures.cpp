// Album pictures from real files: what loads, what is broken, and the
// desktop's shared thumbnail cache.
#include "album/PictureService.h"

#include <QBuffer>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QUrl>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace cairn;

namespace {

// Builds a solid 32-bit RGB image with no alpha channel, so every encoder used below accepts it
// unchanged.
QImage Filled(int w, int h, QColor colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// QVERIFY returns from this void helper on failure, so a file that cannot be opened fails the
// current test before any write is tried.
void Write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Encodes into memory through a QBuffer, picking the codec by the format name; a failed save
// leaves the array empty.
QByteArray Encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A JPEG whose EXIF says "turn a quarter clockwise to stand upright".
QByteArray RotatedJpeg(const QImage &stored)
{
    // The APP1 block goes in at offset 2, straight after the JPEG start marker, where readers look
    // for EXIF.
    QByteArray jpeg = Encoded(stored, "jpg");
    const QByteArray tiff = QByteArray("II*\0\x08\0\0\0\x01\0\x12\x01\x03\0\x01\0\0\0\x06\0\0\0\0\0\0\0", 26);
    QByteArray app1 = "Exif" + QByteArray(2, '\0') + tiff;
    // The segment length is big-endian and counts its own two bytes besides the payload.
    const int length = app1.size() + 2;
    // Prepending the low byte, then the high byte, then the marker leaves them in the order
    // marker, high, low.
    app1.prepend(char(length & 0xff)).prepend(char(length >> 8)).prepend("\xff\xe1");
    return jpeg.insert(2, app1);
}

// A PNG whose header claims 30,000 by 30,000 pixels.
QByteArray HugePng()
{
    // In a PNG the header chunk's width and height sit at offsets 16 and 20, after the 8-byte
    // signature and the chunk's length and type.
    QByteArray png = Encoded(Filled(1, 1, Qt::red), "png");
    const char size[] = {0, 0, 0x75, 0x30};
    png.replace(16, 4, size, 4).replace(20, 4, size, 4);
    // The header chunk's CRC-32 over its type and data.
    quint32 c = 0xffffffffu;
    // Offsets 12 to 28 hold the 4 type bytes and 13 data bytes of the header chunk; its CRC
    // follows at 29.
    for (char byte : png.mid(12, 17)) {
        // The mask `0u - (c & 1)` is all ones only when the low bit is set, so the polynomial is
        // XORed in just for those bits.
        c ^= quint8(byte);
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1)));
    }
    c ^= 0xffffffffu;
    const char crcBytes[] = {char(c >> 24), char(c >> 16), char(c >> 8), char(c)};
    return png.replace(29, 4, crcBytes, 4);
}

} // namespace

// Every file lives in one temporary directory that is removed when the test object is destroyed.
class TestPictures : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString at(const QString &name) const { return dir.filePath(name); }

private Q_SLOTS:
    // Runs before the other slots, so the shared thumbnail cache is written inside the temporary
    // directory and not in the user's own cache.
    void initTestCase() { qputenv("XDG_CACHE_HOME", QFile::encodeName(at("cache"))); }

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
        // A FIFO would block a plain read; the 3-second limit below catches a decoder that hangs
        // on it.
        QVERIFY(::mkfifo(QFile::encodeName(at("fifo.jpg")).constData(), 0600) == 0);
        // The size fitted in the box (empty: broken) and the step of reading the file that failed.
        const bool root = getuid() == 0;
        // Root ignores permission bits, so there the locked file still loads. A 400 by 300 picture
        // fits ThumbBox as 128 by 96. The 200 by 100 rotated picture stands as 100 by 200 and fits
        // as 64 by 128.
        const struct { const char *name; QSize fitted; FileStep failed; } cases[] = {
            {"missing.jpg", {}, FileStep::Stat}, {"empty.jpg", {}, FileStep::None}, {"text.jpg", {}, FileStep::None},
            {"cut.jpg", {}, FileStep::None}, {"locked.jpg", root ? QSize(128, 96) : QSize(), root ? FileStep::None : FileStep::Open},
            {"fifo.jpg", {}, FileStep::Type}, {"huge.png", {}, FileStep::None}, {"bitmap.dib", {128, 96}, FileStep::None},
            {"png.jpg", {128, 96}, FileStep::None}, {"big.jpg", {128, 96}, FileStep::None}, {"rotated.jpg", {64, 128}, FileStep::None},
        };
        for (const auto &c : cases) {
            QElapsedTimer clock;
            clock.start();
            const Decoded decoded = DecodePicture(at(c.name), ThumbBox);
            QVERIFY2(clock.elapsed() < 3000, c.name);
            // A picture counts as broken exactly when the case expects no fitted size.
            QVERIFY2(decoded.broken == c.fitted.isEmpty(), c.name);
            QCOMPARE(decoded.image.size(), c.fitted.isEmpty() ? QSize(0, 0) : c.fitted);
            QCOMPARE(ProbePicture(at(c.name)).file.failed, c.failed);
        }
        QCOMPARE(ProbePicture(at("missing.jpg")).file.error, ENOENT);
        // The probe reports the upright size, not the stored 200 by 100.
        QCOMPARE(ProbePicture(at("rotated.jpg")).size, QSize(100, 200));
        // A one-bit palette picture keeps its colour when it is fitted.
        QImage mono(300, 300, QImage::Format_Mono);
        // Both palette entries are the same colour, so a fitted pixel stays that colour whichever
        // index it takes.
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
        // Decoding writes the shared thumbnail as a side effect; the next line reads that file
        // back.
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
        // The octal modes are joined, so the file must be 600 and its folder 700.
        QCOMPARE(QString::number(file.st_mode & 0777, 8) + QString::number(folder.st_mode & 0777, 8), "600700");

        // A cached thumbnail of the same keys is taken as it is...
        QImage marked = Filled(10, 10, Qt::red);
        // Copying the written metadata keys makes a 10 by 10 image pass as a valid thumbnail, so
        // getting 10 by 10 back proves the cache was read and nothing was decoded anew.
        for (const QString &key : written.textKeys())
            marked.setText(key, written.text(key));
        QVERIFY(marked.save(cached, "png"));
        QCOMPARE(DecodeThumb(photo, ThumbBox).image.size(), QSize(10, 10));
        // ...until the picture changes.
        QFile changed(photo);
        // Moving the modification time 60 seconds ahead makes the cached entry stale, so the
        // full-sized thumbnail comes back.
        QVERIFY(changed.open(QIODevice::ReadWrite)
                && changed.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
        changed.close();
        QCOMPARE(DecodeThumb(photo, ThumbBox).image.size(), QSize(128, 96));
    }

    void cacheKeepsItsBound()
    {
        // Each decode returns a 1000 by 1000 RGB32 image of 4,000,000 bytes, so 40 of them are
        // used to test the bound.
        PictureService service([](const QString &, int) {
            return Decoded{Filled(1000, 1000, Qt::gray), false, QSize(1000, 1000)};
        });
        QList<PictureKey> keys;
        for (int i = 0; i < 40; ++i)
            keys.append(PictureKey{QString::number(i), ThumbBox, service.generation()});
        service.want(keys);
        QTRY_VERIFY(!service.busy());
        // One more pass delivers results still queued after the service stops being busy.
        QCoreApplication::processEvents();
        QCOMPARE(service.decodesStarted(), 40);
        // Each key is decoded once; eviction keeps the total within the limit without dropping it
        // to half or less.
        QVERIFY(service.cachedBytes() <= PictureService::CacheBytes && service.cachedBytes() > PictureService::CacheBytes / 2);
    }
};

// The GUI-less main still runs an event loop for the service's queued work.
QTEST_GUILESS_MAIN(TestPictures)
#include "test_pictures.moc"
