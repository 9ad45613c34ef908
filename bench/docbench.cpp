// Document file benchmark: generates stores of 10,000 and 50,000 nodes
// (BenchStore.h; about 36 and 180 MB), then, in a fresh process for each,
// reads and writes them and reports throughput (MB = 10^6 bytes) and peak
// memory (VmHWM).
//
//   docbench                 both sizes, files in a temporary folder
//   docbench 20000           one size
//   docbench --measure FILE  measure one existing file
//   docbench --generate N FILE  only write a store of N nodes

#include "BenchStore.h"
#include "tree/Document.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

using namespace cairn;
using namespace cairn::bench;

namespace {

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
    for (DocNode &n : decoded.nodes)
        n.body = n.body.decoded(n.kind());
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
        if (WriteDocumentFile(args[2], GenerateStore(args[1].toInt()), &reason))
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
            if (!WriteDocumentFile(path, GenerateStore(count), &reason)) {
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
