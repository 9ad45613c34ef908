// Album HTML export benchmark (MB = 2^20 bytes), in the real main window,
// run offscreen:
//   QT_QPA_PLATFORM=offscreen albumhtmlbench [FOLDER]
// Makes 40 distinct 12-megapixel JPEGs (4000 by 3000, 3 to 5 MB each) once
// in FOLDER (default $TMPDIR/cairn-albumhtmlbench) and 1,000 names for them,
// hard links, and reads them all once so that they are in the system's file
// cache. An album of the 1,000 is shown in thumbnail mode; then it reports,
// for big images off (a thumbnail and a copy per photo) and on (a thumbnail
// and a large JPEG per photo):
//   export  from the album dialog's OK, the save dialog and the question
//           after it answered at once, to the page written
//   raw     a plain loop that makes the same files with the least work: off,
//           the file read once for a reduced-size decode, a JPEG write and
//           its copy; on, one full decode, a full JPEG write, a scale and
//           a thumbnail write
//   peak    how far the resident memory rose above what it was before
// and, for an export with big images off cancelled at photo 500, the time
// from Cancel to the end of the run against the mean time of one photo, and
// at how many photos the progress window was painted.
// Every run writes into a fresh folder beside FOLDER's photos, removed after.

#include "BenchPlatform.h"
#include "BenchStore.h"
#include "album/AlbumPage.h"
#include "album/AlbumStore.h"
#include "pages/ProgramState.h"
#include "platform/Platform.h"
#include "shell/DocumentSession.h"
#include "shell/frmMain.h"
#include "../tests/support/MainParts.h"
#include "tools/frmHTMLAlbum.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTreeWidget>

#include <cstdio>

#include <unistd.h>

using namespace cairn;
using namespace cairn::bench;
using namespace cairn::test;

namespace {

constexpr int Distinct = 40;
constexpr int Photos = 1000;
constexpr int Quality = 60;

QString PhotoName(const QString &folder, int n) { return QStringLiteral("%1/photo%2.jpg").arg(folder).arg(n, 4, 10, QChar(u'0')); }

QStringList MakePhotos(const QString &folder)
{
    QDir().mkpath(folder);
    QThreadPool pool;
    for (int n = 1; n <= Distinct; ++n) {
        const QString path = PhotoName(folder, n);
        if (!QFile::exists(path))
            pool.start([n, path] { BenchPhoto(n).save(path + ".part", "JPG", 88) && QFile::rename(path + ".part", path); });
    }
    pool.waitForDone();
    QStringList paths;
    for (int n = 1; n <= Photos; ++n) {
        const QString path = PhotoName(folder, n);
        if (n > Distinct && !QFile::exists(path))
            ::link(QFile::encodeName(PhotoName(folder, (n - 1) % Distinct + 1)).constData(),
                   QFile::encodeName(path).constData());
        paths << path;
    }
    return paths;
}

// The resident peak starts again from what is resident now.
void ResetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

bool WriteJpeg(const QImage &image, const QString &path)
{
    QImageWriter writer(path, "jpeg");
    writer.setQuality(Quality);
    return writer.write(image);
}

void RawLoop(const QStringList &paths, const QString &out, bool bigImages)
{
    for (int n = 1; n <= paths.size(); ++n) {
        QImageReader reader(paths.at(n - 1));
        const QString thumb = QStringLiteral("%1/image%2.jpg").arg(out).arg(n);
        if (bigImages) {
            const QImage full = reader.read();
            WriteJpeg(full, QStringLiteral("%1/imgb%2.jpg").arg(out).arg(n));
            WriteJpeg(full.scaled(ThumbBox, ThumbBox, Qt::KeepAspectRatio, Qt::SmoothTransformation), thumb);
        } else {
            // The file read once, for the decode and the copy.
            QFile in(paths.at(n - 1));
            QByteArray bytes = in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::ReadOnly);
            reader.setDevice(&buffer);
            reader.setScaledSize(reader.size().scaled(ThumbBox, ThumbBox, Qt::KeepAspectRatio));
            reader.setQuality(49); // the album's reduced-size decode
            WriteJpeg(reader.read(), thumb);
            QFile copy(QStringLiteral("%1/photo%2.jpg").arg(out).arg(n));
            if (copy.open(QIODevice::WriteOnly))
                copy.write(bytes);
        }
    }
}

// Watches the progress window's bar: the photos at which it was painted,
// and Cancel pressed when it reaches cancelAt.
class ProgressWatch : public QObject {
public:
    int cancelAt = 0;
    QElapsedTimer sinceCancel;
    double afterCancel = 0; // ms from Cancel to the end of the run
    QSet<int> painted;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->objectName() == QLatin1String("pbProcess")) {
            auto *bar = static_cast<QProgressBar *>(watched);
            painted.insert(bar->value());
            if (cancelAt && bar->value() == cancelAt && !sinceCancel.isValid()) {
                if (auto *cancel = bar->window()->findChild<QPushButton *>(QStringLiteral("cmdCancel"))) {
                    sinceCancel.start();
                    cancel->click();
                }
            }
        }
        return false;
    }
};

struct Run {
    double ms = 0;
    qint64 peakRise = 0;
};

Run Export(frmMain &main, SaveTo &files, const QString &base, bool bigImages, ProgressWatch *watch = nullptr)
{
    QTemporaryDir out(base + QStringLiteral("/out-XXXXXX"));
    files.path = out.filePath(QStringLiteral("album.html"));
    const auto source = std::get<AlbumExportSource>(Albums(main).exportSource());
    frmHTMLAlbum dialog(main, source);
    dialog.chkImage->setChecked(bigImages);
    ResetPeak();
    const qint64 before = currentMemory();
    QElapsedTimer timer;
    timer.start();
    dialog.cmdOK->click();
    if (watch && watch->sinceCancel.isValid())
        watch->afterCancel = ms(watch->sinceCancel.nsecsElapsed());
    return {ms(timer.nsecsElapsed()), peakMemory() - before};
}

Run Raw(const QStringList &paths, const QString &base, bool bigImages)
{
    QTemporaryDir out(base + QStringLiteral("/out-XXXXXX"));
    ResetPeak();
    const qint64 before = currentMemory();
    QElapsedTimer timer;
    timer.start();
    RawLoop(paths, out.path(), bigImages);
    return {ms(timer.nsecsElapsed()), peakMemory() - before};
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                    : QDir::tempPath() + QStringLiteral("/cairn-albumhtmlbench");
    const QStringList paths = MakePhotos(folder);
    QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    qint64 bytes = 0;
    for (int n = 1; n <= Distinct; ++n) {
        QFile f(paths.at(n - 1));
        if (f.open(QIODevice::ReadOnly))
            bytes += f.readAll().size(); // warm: in the system's file cache
    }
    installDefaultPlatform();
    platform().messages = std::make_shared<No>();
    auto files = std::make_shared<SaveTo>();
    platform().files = files;

    frmMain main;
    main.resize(1024, 768);
    main.show();
    main.Document().mnuFileNew_Click();
    main.SelectNode(RootKey);
    Trigger(main, "mnuNodeAlbum");
    auto *tree = main.findChild<QTreeWidget *>(QStringLiteral("tvNodes"));
    tree->closePersistentEditor(tree->currentItem());
    QList<AlbumPicture> pictures;
    for (int n = 1; n <= Photos; ++n)
        pictures.append({paths.at(n - 1), QStringLiteral("Photo %1").arg(n)});
    Albums(main).store().setPictures(main.SelectedKey(), pictures);
    main.SetNode();
    do
        settle();
    while (Albums(main).pictures().busy());
    std::printf("%d photos of 4000 x 3000 (%d distinct, %.1f MB on the average)\n", Photos, Distinct,
                double(bytes) / Distinct / (1 << 20));

    for (bool big : {false, true}) {
        const Run raw = Raw(paths, folder, big);
        const Run run = Export(main, *files, folder, big);
        std::printf("big images %-3s  export %9.0f ms  raw %9.0f ms  ratio %.2f  peak +%lld MB (raw +%lld MB)\n",
                    big ? "on" : "off", run.ms, raw.ms, run.ms / raw.ms, run.peakRise >> 20, raw.peakRise >> 20);
    }

    ProgressWatch watch;
    watch.cancelAt = Photos / 2;
    app.installEventFilter(&watch);
    const Run cancelled = Export(main, *files, folder, false, &watch);
    app.removeEventFilter(&watch);
    const double perPhoto = (cancelled.ms - watch.afterCancel) / watch.cancelAt;
    int shown = 0;
    for (int n = 1; n <= watch.cancelAt; ++n)
        shown += watch.painted.contains(n);
    std::printf("cancel at %d  ends %.1f ms after Cancel (one photo %.1f ms)  progress painted at %d of %d photos\n",
                watch.cancelAt, watch.afterCancel, perPhoto, shown, watch.cancelAt);
    return 0;
}
