// Album benchmark: makes 2,000 distinct 12-megapixel JPEGs (4000 by 3000,
// 3 to 5 MB each) once, and documents that hold one album of them, one
// album of 10,000 (the files and 8,000 hard links) and ten such albums.
// Each document is opened in the real main window (offscreen, 1280 by
// 1024) in a fresh process, cold (an empty thumbnail cache; the files are
// in the system's file cache) and warm (the cache the cold run filled), and
// it reports:
//   paint   from selecting the album until its first paint
//   first   until the first screen is complete (every cell on it decoded)
//   jump    the bar set to its maximum until the last screen is complete,
//           with the decodes begun for it
//   pass    screen by screen from the top to the end
//   idle    decodes and CPU seconds in the two seconds after
//   rss     peak (VmHWM) and final (VmRSS) resident memory, and the peak
//           while the empty album was shown before
//
// Then, in one more process, adding pictures:
//   add       2,000 files chosen at once in the picture dialog, from OK
//             until the loader has closed, into a thumbnail album and into
//             a list, with the decodes begun meanwhile
//   convert   2,000 rows made thumbnails by the mode switch, until the
//             loader has closed
//   preview   the picture dialog's preview of one 12-megapixel JPEG
//             (median and slowest of 9)
//
// With --list it measures the list mode and the full-size window instead,
// on the 2,000-picture album, each in a fresh process:
//   switch  thumbnails to list mode (question answered Yes) until painted
//   preview one row's 12-megapixel picture into the preview, ten rows
//   delete  1,000 selected pictures removed, in list and in thumbnail mode
//   full    the full-size window for a 12 and a 45-megapixel photo until
//           painted, and its peak resident memory above the idle window
//
//   albumbench [--list] [FOLDER]         pictures and documents in FOLDER
//                                        (default $TMPDIR/cairn-albumbench)
//   albumbench --measure DOC cold|warm   one run (XDG_CACHE_HOME set by the caller)
//   albumbench --measure-list DOC        the list-mode runs
//   albumbench --measure-full PICTURE    the full-size window
//   albumbench --adding FOLDER           the adding figures

#include "album/AlbumPage.h"
#include "album/frmAddPic.h"
#include "album/frmFull.h"
#include "album/frmReadPic.h"
#include "album/tprThumb.h"
#include "platform/Platform.h"
#include "shell/DocumentSession.h"
#include "shell/frmMain.h"
#include "../tests/support/MainParts.h"
#include "BenchStore.h"
#include "tree/Document.h"
#include "tree/NodeCollection.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QProcess>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QThreadPool>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <cstdio>

#include <sys/resource.h>
#include <unistd.h>

using namespace cairn;
using namespace cairn::bench;
using namespace cairn::test;

namespace {

constexpr int Distinct = 2000;

QString pictureName(const QString &folder, int n) { return QString("%1/photo%2.jpg").arg(folder).arg(n, 5, 10, QChar('0')); }

void makePictures(const QString &folder)
{
    QDir().mkpath(folder);
    QThreadPool pool;
    int made = 0;
    for (int n = 1; n <= Distinct; ++n) {
        const QString path = pictureName(folder, n);
        if (QFile::exists(path))
            continue;
        ++made;
        pool.start([n, path] { BenchPhoto(n).save(path + ".part", "JPG", 88) && QFile::rename(path + ".part", path); });
    }
    pool.waitForDone();
    if (made)
        std::printf("made %d pictures in %s\n", made, qPrintable(folder));
    for (int n = Distinct + 1; n <= 10000; ++n) {
        const QString link = pictureName(folder, n);
        if (!QFile::exists(link))
            ::link(QFile::encodeName(pictureName(folder, (n - 1) % Distinct + 1)).constData(),
                   QFile::encodeName(link).constData());
    }
}

// An empty album first, then albums of count pictures.
void writeDocument(const QString &file, const QString &folder, int albums, int count)
{
    Document d;
    d.nodes.append(DocNode{"FolderMain", "", "Pictures", "Normal", "0,1", "", {}});
    d.nodes.append(DocNode{"Album1", "FolderMain", "Empty", "NewAlbum", "1,2", "", NodeBody(AlbumBody())});
    for (int a = 0; a < albums; ++a) {
        AlbumBody body;
        for (int n = 1; n <= count; ++n)
            body.pictures.append({pictureName(folder, n), QString("Photo %1").arg(n)});
        d.nodes.append(DocNode{QString("Album%1").arg(a + 2), "FolderMain", "Photos", "NewAlbum",
                               QString("%1,%2").arg(a + 2).arg(a + 3), "", NodeBody(body)});
    }
    QString reason;
    WriteDocumentFile(file, d, &reason);
}

double cpuSeconds()
{
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

int measure(const QString &doc, const char *mode)
{
    frmMain window;
    window.resize(1280, 1024);
    window.show();
    window.Document().mnuFileNew_Click();
    settle();
    QElapsedTimer timer;
    timer.start();
    if (!window.Document().OpenDocument(doc))
        return 1;
    settle();
    const double open = ms(timer.nsecsElapsed());
    AlbumPage &albums = Albums(window);
    const int decodesAtOpen = albums.pictures().decodesStarted();
    window.SelectNode("Album1");
    settle();
    const qint64 emptyPeak = peakMemory();

    bool painted = false;
    struct Watch : QObject {
        bool *flag;
        explicit Watch(bool *f) : flag(f) {}
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                *flag = true;
            return false;
        }
    } watch(&painted);
    albums.picThumbs->installEventFilter(&watch);
    // Waits, without spinning, until no decode is running or queued.
    const auto wait = [](int msecs) {
        QEventLoop loop;
        QTimer::singleShot(msecs, &loop, &QEventLoop::quit);
        loop.exec();
    };
    const auto complete = [&] {
        settle();
        while (albums.pictures().busy())
            wait(2);
        settle();
    };

    timer.restart();
    window.SelectNode("Album2");
    while (!painted)
        QCoreApplication::processEvents();
    const double paint = ms(timer.nsecsElapsed());
    complete();
    const double first = ms(timer.nsecsElapsed());

    QScrollBar *bar = albums.fsbAlbumV;
    int before = albums.pictures().decodesStarted();
    timer.restart();
    bar->setValue(bar->maximum());
    complete();
    const double jump = ms(timer.nsecsElapsed());
    const int jumpDecodes = albums.pictures().decodesStarted() - before;

    bar->setValue(0);
    complete();
    timer.restart();
    const int screen = albums.picThumbs->height();
    for (int value = 0; value < bar->maximum();) {
        value = qMin(bar->maximum(), value + screen);
        bar->setValue(value);
        complete();
    }
    const double pass = ms(timer.nsecsElapsed());

    before = albums.pictures().decodesStarted();
    const double cpu = cpuSeconds();
    wait(2000);
    std::printf("%-9s %-4s %-5s open %7.1f ms  paint %5.1f ms  first %6.1f ms  jump %6.1f ms (%d decodes, "
                "pool %d)  pass %7.1f ms  idle %d decodes %.3f s CPU  peak %4lld MB (empty %lld MB)  final %4lld MB"
                "  at open %d decodes\n",
                qPrintable(QFileInfo(doc).baseName()), mode, "", open, paint, first, jump, jumpDecodes,
                albums.pictures().poolSize(), pass, albums.pictures().decodesStarted() - before, cpuSeconds() - cpu,
                peakMemory() >> 20, emptyPeak >> 20, currentMemory() >> 20, decodesAtOpen);
    std::fflush(stdout);
    return 0;
}

// The file dialog chooses the given files; every question is answered Yes.
struct Scripted final : FileDialogService, MessageService {
    QStringList files;
    QString openFile(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    QStringList openFiles(QWidget *, const QString &, const QString &, const QString &) override { return files; }
    QString saveFile(QWidget *, const QString &, const QString &, const QString &, bool) override { return {}; }
    QString folder(QWidget *, const QString &, const QString &) override { return {}; }
    MsgAnswer show(QWidget *, const QString &, const QString &, MsgButtons, MsgIcon) override { return MsgAnswer::Yes; }
};

int adding(const QString &folder)
{
    auto scripted = std::make_shared<Scripted>();
    for (int n = 1; n <= Distinct; ++n)
        scripted->files << pictureName(folder + "/pictures", n);
    platform().files = scripted;
    platform().messages = scripted;
    Document d;
    d.nodes.append(DocNode{"FolderMain", "", "Pictures", "Normal", "0,1", "", {}});
    AlbumBody rows;
    for (const QString &path : scripted->files)
        rows.pictures.append({path, QFileInfo(path).fileName()});
    const char *tags[] = {"1,2", "2,3,low", "3,4,low"};
    for (int a = 0; a < 3; ++a)
        d.nodes.append(DocNode{QString("Album%1").arg(a + 1), "FolderMain", "Photos", "NewAlbum", tags[a], "",
                               NodeBody(a == 2 ? rows : AlbumBody())});
    const QString doc = folder + "/adding.cnh";
    QString reason;
    WriteDocumentFile(doc, d, &reason);
    frmMain window;
    window.resize(1280, 1024);
    window.show();
    if (!window.Document().OpenDocument(doc))
        return 1;
    AlbumPage &albums = Albums(window);
    QElapsedTimer timer;
    for (const char *album : {"Album1", "Album2"}) {
        window.SelectNode(album);
        settle();
        frmAddPic dialog(window, &window, nullptr, PicTarget::SelectedAlbum);
        dialog.cmdBrowse_Click();
        const int before = albums.pictures().decodesStarted();
        timer.start();
        dialog.cmdOK_Click();
        std::printf("add      %s %4lld pictures into %-10s %7.1f ms (the loader starts 100 ms after it shows),"
                    " %d decodes\n", album, qlonglong(albums.store().find(album)->pictures.size()),
                    album == QLatin1String("Album1") ? "thumbnails" : "a list", ms(timer.nsecsElapsed()),
                    albums.pictures().decodesStarted() - before);
    }
    window.SelectNode("Album3");
    settle();
    const int before = albums.pictures().decodesStarted();
    timer.start();
    ToolbarButton(albums.tbAlbum, "PreviewMode")->trigger();
    while (window.findChild<frmReadPic *>())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    std::printf("convert  %lld rows to thumbnails %7.1f ms (from the switch, 100 ms of it before the start),"
                " %d decodes, tag %s\n", qlonglong(albums.store().find("Album3")->thumbs.size()),
                ms(timer.nsecsElapsed()), albums.pictures().decodesStarted() - before,
                qPrintable(window.Nodes().find("Album3")->Tag()));
    frmAddPic dialog(window, &window, nullptr, PicTarget::SelectedAlbum);
    QList<double> times;
    for (int i = 0; i < 9; ++i) {
        timer.start();
        dialog.LoadPic(scripted->files.at(i));
        times << ms(timer.nsecsElapsed());
    }
    std::sort(times.begin(), times.end());
    std::printf("preview  12-megapixel JPEG: median %.1f ms, slowest %.1f ms\n", times.at(4), times.last());
    return 0;
}

class AnswerYes final : public MessageService {
public:
    MsgAnswer show(QWidget *, const QString &, const QString &, MsgButtons, MsgIcon) override { return MsgAnswer::Yes; }
};

// The main window with a document open and its album of 2,000 shown as thumbnails.
struct ListRun {
    frmMain window;
    AlbumPage &albums = Albums(window);
    explicit ListRun(const QString &doc)
    {
        window.resize(1280, 1024);
        window.show();
        window.Document().OpenDocument(doc);
        window.SelectNode("Album2");
        settle();
    }
    QAction *button(const char *key) { return ToolbarButton(albums.tbAlbum, QString::fromLatin1(key)); }
    // Milliseconds of a toolbar click, until what it changed is painted.
    double click(QAction *action)
    {
        QElapsedTimer timer;
        timer.start();
        albums.tbAlbum_ButtonClick(action);
        settle();
        return ms(timer.nsecsElapsed());
    }
};

int measureList(const QString &doc)
{
    installDefaultPlatform();
    platform().messages = std::make_shared<AnswerYes>();
    double thumbDelete;
    {
        ListRun run(doc);
        for (int i = 0; i < 2000; i += 2)
            run.albums.store().album("Album2").selected.insert(i);
        thumbDelete = run.click(run.button("Delete"));
    }
    ListRun run(doc);
    QAction *mode = run.button("PreviewMode");
    mode->setChecked(false); // as the click on the button does
    const double switched = run.click(mode);
    QListWidget *list = run.albums.view();
    const int rows = list->count();

    // Rows far apart, so that no two share a picture the system has just read.
    QList<double> previews;
    for (int i = 0; i < 10; ++i) {
        list->setCurrentRow(37 + i * 191, QItemSelectionModel::ClearAndSelect);
        QElapsedTimer timer;
        timer.start();
        run.albums.lvAlbum_MouseUp(Qt::LeftButton, {});
        settle();
        previews.append(ms(timer.nsecsElapsed()));
    }
    std::sort(previews.begin(), previews.end());
    const QSize shown = run.albums.preview()->size();

    list->clearSelection();
    for (int i = 0; i < rows; i += 2)
        list->item(i)->setSelected(true);
    const double listDelete = run.click(run.button("Delete"));
    std::printf("switch %d thumbnails to %d rows %6.1f ms  preview (%dx%d) median %6.1f ms, slowest %6.1f ms"
                "  delete 1,000 selected: list %6.1f ms (%d rows left), thumbnails %6.1f ms\n",
                2000, rows, switched, shown.width(), shown.height(), previews.at(previews.size() / 2),
                previews.last(), listDelete, list->count(), thumbDelete);
    std::fflush(stdout);
    return 0;
}

int measureFull(const QString &picture)
{
    frmMain window;
    window.resize(1280, 1024);
    window.show();
    window.Document().mnuFileNew_Click();
    settle();
    // The peak from here on: the kernel starts VmHWM again at the current size.
    QFile clear("/proc/self/clear_refs");
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
    clear.close();
    const qint64 idle = currentMemory();
    QElapsedTimer timer;
    timer.start();
    Albums(window).ShowFull(picture, QFileInfo(picture).fileName(), false);
    settle();
    const double shown = ms(timer.nsecsElapsed());
    const frmFull *full = Albums(window).fullWindow();
    std::printf("full %-28s %6.1f ms  %dx%d  peak %+5.1f MB above idle (%lld MB)\n",
                qPrintable(QFileInfo(picture).fileName()), shown, full ? full->width() : 0,
                full ? full->height() : 0, (peakMemory() - idle) / 1048576.0, idle >> 20);
    std::fflush(stdout);
    return 0;
}

void run(const QStringList &arguments, const QProcessEnvironment &env)
{
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    child.waitForFinished(-1);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--adding") == 0) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        return adding(QString::fromLocal8Bit(argv[2]));
    }
    if (argc == 4 && qstrcmp(argv[1], "--measure") == 0) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        return measure(QString::fromLocal8Bit(argv[2]), argv[3]);
    }
    if (argc == 3 && qstrcmp(argv[1], "--measure-list") == 0) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        return measureList(QString::fromLocal8Bit(argv[2]));
    }
    if (argc == 3 && qstrcmp(argv[1], "--measure-full") == 0) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        return measureFull(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication app(argc, argv);
    const bool listRuns = argc > 1 && qstrcmp(argv[1], "--list") == 0;
    const int folderArg = listRuns ? 2 : 1;
    const QString folder = argc > folderArg ? QString::fromLocal8Bit(argv[folderArg])
                                            : QDir::tempPath() + "/cairn-albumbench";
    makePictures(folder + "/pictures");
    if (listRuns) {
        const QString doc = folder + "/album2000.cnh";
        writeDocument(doc, folder + "/pictures", 1, 2000);
        const QString large = folder + "/photo45mp.jpg";
        if (!QFile::exists(large))
            BenchPhoto(1, 8192, 5504).save(large, "JPG", 88);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CACHE_HOME", folder + "/cache-album2000");
        env.insert("XDG_CONFIG_HOME", folder + "/config");
        // A 1280 by 1024 screen, as the full-size window's figures assume.
        QFile screen(folder + "/screen.json");
        if (screen.open(QIODevice::WriteOnly))
            screen.write(R"({"screens":[{"name":"bench","x":0,"y":0,"width":1280,"height":1024,)"
                         R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
        screen.close();
        env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + screen.fileName());
        run({"--measure-list", doc}, env);
        for (const QString &picture : {pictureName(folder + "/pictures", 1), large})
            run({"--measure-full", picture}, env);
        return 0;
    }
    const QString docs[] = {folder + "/album2000.cnh", folder + "/album10000.cnh", folder + "/albums10x10000.cnh"};
    writeDocument(docs[0], folder + "/pictures", 1, 2000);
    writeDocument(docs[1], folder + "/pictures", 1, 10000);
    writeDocument(docs[2], folder + "/pictures", 10, 10000);
    std::printf("%d cores\n", QThread::idealThreadCount());
    for (const QString &doc : docs) {
        const QString cache = folder + "/cache-" + QFileInfo(doc).baseName();
        QDir(cache).removeRecursively();
        for (const char *mode : {"cold", "warm"}) {
            QProcess run;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("XDG_CACHE_HOME", cache);
            env.insert("XDG_CONFIG_HOME", folder + "/config");
            run.setProcessEnvironment(env);
            run.setProcessChannelMode(QProcess::ForwardedChannels);
            run.start(QCoreApplication::applicationFilePath(), {"--measure", doc, mode});
            run.waitForFinished(-1);
        }
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CACHE_HOME", folder + "/cache-adding");
    env.insert("XDG_CONFIG_HOME", folder + "/config");
    run({"--adding", folder}, env);
    return 0;
}
