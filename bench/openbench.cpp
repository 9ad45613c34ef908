// Main window benchmark: generates documents of 1,000, 10,000 and 50,000
// nodes (60 % notes of about 5 KB, the rest folders, lists, albums and link
// pages) and, in a fresh process for each, opens them in the real main
// window (offscreen) and reports:
//   open    from the start of reading until the root's page is shown and
//           the event loop is idle
//   save    writing the document back (no page was touched but the ones shown)
//   switch  showing a note page and a list page for the first time
//   peak    the process's peak resident memory (VmHWM)
//
//   openbench                 all three sizes, files in a temporary folder
//   openbench 20000           one size
//   openbench --measure FILE  measure one existing file

#include "platform/Platform.h"
#include "shell/ProgramState.h"
#include "shell/frmMain.h"
#include "tree/Document.h"
#include "tree/NodeModel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstring>

using namespace cairn;

namespace {

qint64 statusFigure(const char *name)
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith(name))
            return line.mid(qsizetype(strlen(name))).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

// Lets every pending event, paint included, run once.
void settle()
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
    QCoreApplication::processEvents();
}

struct Random {
    quint64 state = 88172645463325252ull;
    quint64 next()
    {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    }
    int below(int n) { return int(next() % quint64(n)); }
};

const QStringList &words()
{
    static const QStringList list = [] {
        QStringList w = QString(
            "the of and to in is was that for it with as his on be at by had this not are but "
            "from or have an they which one you were her all she there would their we him been "
            "has when who will more no if out so said what up its about into than them can only "
            "other new some could time these two may then do first any my now such like our over "
            "man me even most made after also did many before must through back years where much "
            "your way well down should because each just those people how too little state good "
            "very make world still own see men work long get here between both life being under "
            "never day same another know while last might us great old year off come since against "
            "garden letter morning river window market station evening kitchen mountain harbour")
                              .split(' ');
        // A few words from further afield, as real notes have.
        w << QString::fromUtf8("café") << QString::fromUtf8("naïve") << QString::fromUtf8("—")
          << QString::fromUtf8("Καλημέρα") << QString::fromUtf8("übermorgen")
          << QString::fromUtf8("“quoted”");
        return w;
    }();
    return list;
}

QString text(Random &r, int bytes)
{
    QString t;
    t.reserve(bytes + 16);
    int line = 0;
    while (t.size() < bytes) {
        const QString &w = words()[r.below(int(words().size()))];
        t += w;
        line += int(w.size()) + 1;
        if (line > 72) {
            t += u'\n';
            line = 0;
        } else {
            t += u' ';
        }
    }
    return t;
}

Document generate(int count)
{
    Random r;
    Document d = Document::newStore();
    QStringList folders = {RootKey};
    long box = 1;
    long pages[6] = {};
    for (int i = 1; i < count; ++i) {
        const int slot = i % 100;
        long kind = slot < 60 ? KindNote : slot < 94 ? KindFolder
            : slot < 96 ? KindList : slot < 98 ? KindAlbum : KindHyper;
        DocNode n;
        const long number = ++pages[kind];
        n.key = KindWord(kind) + QString::number(number);
        n.parentKey = folders[r.below(int(folders.size()))];
        n.name = text(r, 12 + r.below(20)).simplified();
        n.icon = NewNodeIcon(kind);
        n.tag = QString::number(kind == KindFolder ? 0 : number) + u',' + QString::number(++box);
        if (r.below(4) == 0)
            n.noteBox = text(r, 40 + r.below(200));
        switch (kind) {
        case KindFolder:
            folders << n.key;
            break;
        case KindNote: {
            NoteBody b;
            b.text = text(r, 4000 + r.below(2000));
            b.size = r.below(2) ? 10 : 12.5;
            n.body = b;
            break;
        }
        case KindList: {
            ListBody b;
            b.columns = {{"Title", QString::fromUtf8("Text,,0,0,0\u00B6"), 2000},
                         {"Read", QString::fromUtf8("Yes / No,,0,1,0\u00B6"), 1000}};
            for (int e = 0; e < 200; ++e)
                b.entries.append({text(r, 10).trimmed(), r.below(2) ? "Yes" : "No"});
            n.body = b;
            break;
        }
        case KindAlbum: {
            AlbumBody b;
            for (int p = 0; p < 100; ++p)
                b.pictures.append({"/home/ann/Pictures/holiday/img" + QString::number(p) + ".jpg",
                                   "img" + QString::number(p) + ".jpg"});
            n.body = b;
            break;
        }
        default: {
            HyperBody b;
            for (int l = 0; l < 20; ++l)
                b.links.append({text(r, 16).trimmed(),
                                "http://example.org/page" + QString::number(l), "WWW"});
            n.body = b;
            break;
        }
        }
        d.nodes.append(std::move(n));
    }
    return d;
}

double ms(qint64 ns) { return double(ns) / 1e6; }

int measure(const QString &path)
{
    const qint64 size = QFileInfo(path).size();
    frmMain window;
    window.resize(1000, 700);
    window.show();
    window.mnuFileNew_Click();
    settle();

    QElapsedTimer timer;
    timer.start();
    if (!window.OpenDocument(path))
        return 1;
    settle();
    const qint64 open = timer.nsecsElapsed();
    const qint64 peakAfterOpen = statusFigure("VmHWM:");

    // The first note and list below the root, never shown so far.
    QString note, list;
    for (int i = 1; i <= window.Nodes().Count() && (note.isEmpty() || list.isEmpty()); ++i) {
        const QString key = window.Nodes().at(i)->Key();
        if (note.isEmpty() && GetNodeType(key) == KindNote)
            note = key;
        if (list.isEmpty() && GetNodeType(key) == KindList)
            list = key;
    }
    timer.restart();
    window.SelectNode(note);
    settle();
    const qint64 switchNote = timer.nsecsElapsed();
    timer.restart();
    window.SelectNode(list);
    settle();
    const qint64 switchList = timer.nsecsElapsed();

    const QString copy = path + QStringLiteral(".saved.cnh");
    timer.restart();
    if (!window.SaveDocumentTo(copy))
        return 1;
    const qint64 save = timer.nsecsElapsed();
    // Taken before the check below, which reads both files into memory.
    const qint64 peak = statusFigure("VmHWM:");
    const bool same = [&] {
        QFile a(path), b(copy);
        return a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly) && a.readAll() == b.readAll();
    }();
    QFile::remove(copy);

    std::printf("%6d nodes  %6.1f MB  open %7.1f ms  save %6.1f ms  switch note %5.1f ms  list %5.1f ms  "
                "peak %6.1f MB (file + %.1f MB; after open %.1f MB)%s\n",
                window.Nodes().Count(), double(size) / 1e6, ms(open), ms(save), ms(switchNote), ms(switchList),
                double(peak) / 1e6, double(peak - size) / 1e6, double(peakAfterOpen) / 1e6,
                same ? "" : "  SAVED BYTES DIFFER");
    std::fflush(stdout);
    return same ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && std::strcmp(argv[1], "--measure") == 0) {
        QApplication app(argc, argv);
        installDefaultPlatform();
        return measure(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication app(argc, argv);
    QList<int> sizes = {1000, 10000, 50000};
    if (argc == 2)
        sizes = {QString::fromLocal8Bit(argv[1]).toInt()};
    QTemporaryDir dir;
    int status = 0;
    for (int count : sizes) {
        const QString path = dir.filePath(QStringLiteral("bench-%1.cnh").arg(count));
        QString reason;
        if (!WriteDocumentFile(path, generate(count), &reason)) {
            std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(reason));
            return 1;
        }
        // A fresh process, so that each size has its own peak memory.
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--measure"), path});
        child.waitForFinished(-1);
        status |= child.exitCode();
    }
    return status;
}
