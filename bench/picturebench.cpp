// Hostile-picture benchmark: an album of two ordinary photos (12-megapixel
// JPEGs) and five pictures that lie about their size: progressive JPEGs of
// about 500 bytes whose frames say 40000 by 40000 and 20000 by 20000, a 400
// by 300 PNG whose last text chunk claims 2 GB, a 3 GB file that is no
// picture named .jpg and a 64 by 48 JPEG followed by 2 GB of padding (the
// last two sparse). In one process, offscreen at 1280 by 1024, with an empty
// thumbnail cache, it reports:
//   album    the document opened and the album shown until every thumbnail
//            is decoded: which pictures are drawn and which broken
//   full     each picture's full-size window shown in turn: its size, or
//            that it could not load the picture
//   preview  the picture dialog's preview of each picture that lies: its
//            time and its caption
//   peak     the peak resident memory (VmHWM) over all of it
// The target: peak at most 600 MiB, both photos drawn, each preview within 1 s.
//
//   picturebench [FOLDER]   files in FOLDER (default $TMPDIR/cairn-picturebench)

#include "album/AlbumPage.h"
#include "album/frmAddPic.h"
#include "album/frmFull.h"
#include "shell/DocumentSession.h"
#include "shell/frmMain.h"
#include "../tests/support/MainParts.h"
#include "BenchStore.h"
#include "HostilePictures.h"
#include "tree/Document.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>

#include <cstdio>

#include <unistd.h>

using namespace cairn;
using namespace cairn::bench;
using namespace cairn::test;

namespace {

struct Picture {
    const char *name;
    bool lies;
};
const Picture Pictures[] = {{"photo1.jpg", false}, {"photo2.jpg", false}, {"deep.jpg", true},
                            {"wide.jpg", true},    {"lying.png", true},   {"large.jpg", true},
                            {"padded.jpg", true}};

bool Write(const QString &path, const QByteArray &bytes, qint64 size = -1)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush()
           && (size < 0 || ::ftruncate(file.handle(), size) == 0);
}

bool MakeFiles(const QString &folder)
{
    QDir().mkpath(folder);
    const QDir dir(folder);
    for (int n = 1; n <= 2; ++n) {
        const QString photo = dir.filePath(QString("photo%1.jpg").arg(n));
        if (!QFile::exists(photo) && !BenchPhoto(n).save(photo, "JPG", 88))
            return false;
    }
    return Write(dir.filePath("deep.jpg"), ProgressiveJpeg(40000, 40000))
           && Write(dir.filePath("wide.jpg"), ProgressiveJpeg(20000, 20000))
           && Write(dir.filePath("lying.png"), LyingPng(false))
           && Write(dir.filePath("large.jpg"), "not a picture", qint64(3) << 30)
           && Write(dir.filePath("padded.jpg"), Encoded(Filled(64, 48, Qt::red), "jpg"), qint64(2) << 30);
}

} // namespace

int main(int argc, char **argv)
{
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath() + "/cairn-picturebench";
    QDir(folder + "/cache").removeRecursively();
    qputenv("XDG_CACHE_HOME", QFile::encodeName(folder + "/cache"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder + "/config"));
    QFile screen(folder + "/screen.json");
    QDir().mkpath(folder);
    if (screen.open(QIODevice::WriteOnly))
        screen.write(R"({"screens":[{"name":"bench","x":0,"y":0,"width":1280,"height":1024,)"
                     R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
    screen.close();
    qputenv("QT_QPA_PLATFORM", QFile::encodeName("offscreen:configfile=" + screen.fileName()));
    QApplication app(argc, argv);
    const QDir dir(folder + "/pictures");
    if (!MakeFiles(dir.path())) {
        std::fprintf(stderr, "cannot make the pictures in %s\n", qPrintable(dir.path()));
        return 1;
    }
    Document d;
    d.nodes.append(DocNode{"FolderMain", "", "Pictures", "Normal", "0,1", "", {}});
    AlbumBody body;
    for (const Picture &picture : Pictures)
        body.pictures.append({dir.filePath(picture.name), picture.name});
    d.nodes.append(DocNode{"Album1", "FolderMain", "Hostile", "NewAlbum", "1,2", "", NodeBody(body)});
    const QString doc = folder + "/hostile.cnh";
    QString reason;
    if (!WriteDocumentFile(doc, d, &reason))
        return 1;

    frmMain window;
    window.resize(1280, 1024);
    window.show();
    settle();
    if (!window.Document().OpenDocument(doc))
        return 1;
    AlbumPage &albums = Albums(window);
    window.SelectNode("Album1");
    settle();
    while (albums.pictures().busy())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    settle();
    const auto shown = std::get<AlbumExportSource>(albums.exportSource());
    QStringList drawn, broken;
    for (const AlbumExportPicture &picture : shown.pictures)
        (picture.state == AlbumExportPicture::State::Shown ? drawn : broken) << picture.title;
    std::printf("album    drawn: %s; broken: %s\n", qPrintable(drawn.join(", ")), qPrintable(broken.join(", ")));

    for (const Picture &picture : Pictures) {
        albums.ShowFull(dir.filePath(picture.name), picture.name, false);
        settle();
        const frmFull *full = albums.fullWindow();
        const QLabel *warn = full ? full->findChild<QLabel *>("lblWarn") : nullptr;
        std::printf("full     %-11s %s\n", picture.name,
                    !full ? "no window"
                    : warn && warn->isVisibleTo(full)
                        ? qPrintable(warn->text())
                        : qPrintable(QString("%1x%2").arg(full->width()).arg(full->height())));
    }

    frmAddPic dialog(window, &window, nullptr, PicTarget::SelectedAlbum);
    for (const Picture &picture : Pictures) {
        if (!picture.lies)
            continue;
        QElapsedTimer timer;
        timer.start();
        PictureFailure failure = PictureFailure::None;
        const bool loaded = dialog.LoadPic(dir.filePath(picture.name), &failure);
        const double took = ms(timer.nsecsElapsed());
        std::printf("preview  %-11s %7.1f ms  %s\n", picture.name, took,
                    loaded ? "drawn" : qPrintable(PreviewFailureText(failure).replace('\n', ' ')));
    }
    std::printf("peak     %lld MiB (target 600)\n", peakMemory() >> 20);
    return 0;
}
