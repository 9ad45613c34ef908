// Document file benchmark: generates stores of 10,000 and 50,000 nodes (60 %
// notes of about 5 KB of words, 36 % folders, 1 % lists of 200 entries, 1 %
// albums of 100 pictures, 2 % link pages of 20 links; about 34 and 170 MB), then, in a fresh process for each,
// reads and writes them and reports throughput (MB = 10^6 bytes) and peak
// memory (VmHWM).
//
//   docbench                 both sizes, files in a temporary folder
//   docbench 20000           one size
//   docbench --measure FILE  measure one existing file
//   docbench --generate N FILE  only write a store of N nodes

#include "tree/Document.h"
#include "tree/NodeModel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

using namespace cairn;

namespace {

// Peak and current resident memory of this process, in bytes.
qint64 statusFigure(const char *name)
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith(name))
            return line.mid(qsizetype(strlen(name))).trimmed().split(' ').value(0).toLongLong()
                * 1024;
    }
    return -1;
}
qint64 peakMemory() { return statusFigure("VmHWM:"); }
qint64 currentMemory() { return statusFigure("VmRSS:"); }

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
        long kind = slot < 60 ? KindNote : slot < 96 ? KindFolder
            : slot < 97 ? KindList : slot < 98 ? KindAlbum : KindHyper;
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
            b.text = text(r, 3800 + r.below(2000));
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

double mbps(qint64 bytes, qint64 nanoseconds)
{
    return nanoseconds > 0 ? double(bytes) / 1e6 / (double(nanoseconds) / 1e9) : 0;
}

int measure(const QString &path)
{
    const qint64 size = QFileInfo(path).size();
    const qint64 baseline = currentMemory();
    QElapsedTimer timer;

    // What the program does: open the file, save it again.
    Document d;
    DocumentError error;
    timer.start();
    if (!ReadDocumentFile(path, &d, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error.text));
        return 1;
    }
    const qint64 readFile = timer.nsecsElapsed();
    const qint64 peakAfterRead = peakMemory();

    const QString copy = path + ".saved.cnh";
    QString reason;
    timer.start();
    if (!WriteDocumentFile(copy, d, &reason)) {
        std::fprintf(stderr, "%s\n", qPrintable(reason));
        return 1;
    }
    const qint64 writeFile = timer.nsecsElapsed();
    const qint64 peakAfterSave = peakMemory();

    // Reading again, now that the process has warmed up: best of three.
    qint64 readFileAgain = readFile;
    for (int run = 0; run < 3; ++run) {
        Document again;
        timer.start();
        ReadDocumentFile(path, &again, &error);
        readFileAgain = std::min(readFileAgain, timer.nsecsElapsed());
    }

    // The same steps in memory, best of three.
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    qint64 readMemory = 0, writeMemory = 0;
    for (int run = 0; run < 3; ++run) {
        Document m;
        timer.start();
        ReadDocument(bytes, &m, &error);
        const qint64 t = timer.nsecsElapsed();
        readMemory = run == 0 ? t : std::min(readMemory, t);
        timer.start();
        const QByteArray out = WriteDocument(m);
        const qint64 w = timer.nsecsElapsed();
        writeMemory = run == 0 ? w : std::min(writeMemory, w);
        if (out != bytes) {
            std::fprintf(stderr, "round trip differs\n");
            return 1;
        }
    }

    // Every body decoded, then written from values.
    timer.start();
    Document decoded = d;
    for (DocNode &n : decoded.nodes) {
        switch (n.kind()) {
        case KindNote: n.body = n.body.note(); break;
        case KindList: n.body = n.body.list(); break;
        case KindAlbum: n.body = n.body.album(); break;
        case KindHyper: n.body = n.body.hyper(); break;
        }
    }
    const qint64 decode = timer.nsecsElapsed();
    timer.start();
    const QByteArray fromValues = WriteDocument(decoded);
    const qint64 encode = timer.nsecsElapsed();
    QFile::remove(copy);

    std::printf("%lld nodes, %.1f MB\n", qlonglong(d.nodes.size()), double(size) / 1e6);
    std::printf("  read file (ReadDocumentFile)    %7.0f MB/s first, %.0f MB/s best of four\n",
                mbps(size, readFile), mbps(size, readFileAgain));
    std::printf("  save file (WriteDocumentFile)   %7.0f MB/s\n", mbps(size, writeFile));
    std::printf("  peak memory after read / save   %7.1f / %.1f MB (%.2f / %.2f x file size; "
                "%.1f MB before reading)\n",
                peakAfterRead / 1e6, peakAfterSave / 1e6, double(peakAfterRead) / double(size),
                double(peakAfterSave) / double(size), baseline / 1e6);
    std::printf("  read bytes (ReadDocument)       %7.0f MB/s\n", mbps(size, readMemory));
    std::printf("  write bytes (WriteDocument)     %7.0f MB/s\n", mbps(size, writeMemory));
    std::printf("  decode every body               %7.0f MB/s\n", mbps(size, decode));
    std::printf("  write decoded values            %7.0f MB/s%s\n", mbps(size, encode),
                fromValues == bytes ? "" : "  (bytes differ!)");
    return fromValues == bytes ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.size() == 2 && args[0] == "--measure")
        return measure(args[1]);
    if (args.size() == 3 && args[0] == "--generate") {
        QString reason;
        if (WriteDocumentFile(args[2], generate(args[1].toInt()), &reason))
            return 0;
        std::fprintf(stderr, "%s\n", qPrintable(reason));
        return 1;
    }

    QList<int> counts;
    for (const QString &a : args)
        counts << a.toInt();
    if (counts.isEmpty())
        counts = {10000, 50000};

    QTemporaryDir dir;
    int status = 0;
    for (int count : counts) {
        const QString path = dir.filePath(QString("store%1.cnh").arg(count));
        {
            QString reason;
            if (!WriteDocumentFile(path, generate(count), &reason)) {
                std::fprintf(stderr, "%s\n", qPrintable(reason));
                return 1;
            }
        }
        // A fresh process, so the peak memory is that of reading and saving.
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(app.applicationFilePath(), {"--measure", path});
        child.waitForFinished(-1);
        status |= child.exitCode();
    }
    return status;
}
