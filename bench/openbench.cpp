// Main window benchmark: generates documents of 1,000, 10,000 and 50,000
// nodes (60 % notes of about 5 KB, the rest folders, lists, albums and link
// pages) and, in a fresh process for each, opens them in the real main
// window (offscreen) and reports:
//   open    from the start of reading until the root's page is shown and
//           the event loop is idle
//   save    writing the document back (no page was touched but the ones shown)
//   switch  showing a note page and a list page for the first time
//   walk    then every node shown in tree order, as Down pressed through
//           the expanded tree shows them: the median and worst switch, the
//           median of the first and of the last thousand, the whole walk,
//           and the peak memory after it against the peak after opening
//   peak    the process's peak resident memory (VmHWM)
//   new     File > New after all that, until the new store is shown
//
//   openbench                 all three sizes, files in a temporary folder
//   openbench 20000           one size
//   openbench --measure FILE  measure one existing file
//   openbench --measure FILE --no-walk   the same without the walk
//   openbench --write N FILE  only write the generated N-node document
//   openbench --write-deep LEVELS FILE   only write a tree LEVELS deep (see
//                             GenerateDeepStore), to measure with --measure

#include "platform/AppStyle.h"
#include "platform/Platform.h"
#include "pages/ProgramState.h"
#include "shell/frmMain.h"
#include "BenchStore.h"
#include "tree/Document.h"
#include "tree/NodeCollection.h"
#include "tree/NodeModel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>
#include <cstring>

using namespace cairn;
using namespace cairn::bench;

namespace {

int measure(const QString &path, bool walkAll)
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
    const qint64 peakAfterOpen = peakMemory();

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

    // Every node in the order the expanded tree lists them.
    QStringList treeOrder;
    QStringList pending = {RootKey};
    while (!pending.isEmpty()) {
        const QString key = pending.takeLast();
        treeOrder.append(key);
        const TreeNode *node = window.Nodes().find(key);
        for (auto it = node->Children.crbegin(); it != node->Children.crend(); ++it)
            pending.append(*it);
    }
    // A switch: the page shown (SetNode) and the window painted; shows
    // holds the first part alone.
    std::vector<double> switches, shows;
    switches.reserve(size_t(treeOrder.size()));
    shows.reserve(size_t(treeOrder.size()));
    if (!walkAll) {
        // What the walk leaves behind: every branch expanded.
        if (auto *tree = window.findChild<QTreeWidget *>(QStringLiteral("tvNodes")))
            tree->expandAll();
        settle();
        treeOrder.clear();
    }
    QElapsedTimer walk;
    walk.start();
    for (const QString &key : treeOrder) {
        timer.restart();
        window.SelectNode(key);
        shows.push_back(ms(timer.nsecsElapsed()));
        settle();
        switches.push_back(ms(timer.nsecsElapsed()));
    }
    const double walkSeconds = double(walk.nsecsElapsed()) / 1e9;
    const qint64 peakAfterWalk = peakMemory();
    auto median = [](std::vector<double> v) {
        if (v.empty())
            return 0.0;
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        return v[v.size() / 2];
    };
    const auto worst = std::max_element(switches.begin(), switches.end());
    const QString worstKey = walkAll && worst != switches.end() ? treeOrder[worst - switches.begin()] : QString();
    const size_t stretch = std::min<size_t>(1000, switches.size());
    const double firstMedian = median({switches.begin(), switches.begin() + qsizetype(stretch)});
    const double lastMedian = median({switches.end() - qsizetype(stretch), switches.end()});
    if (walkAll)
        std::printf("%6d nodes  walk %6.1f s  switch median %.2f ms (shown %.2f ms, painted after)  worst %.1f ms (%s)  "
                "first 1000 %.2f ms  last 1000 %.2f ms  peak after walk %.1f MB (+%.1f MB over open)\n",
                int(switches.size()), walkSeconds, median(switches), median(shows),
                *worst, qPrintable(worstKey), firstMedian, lastMedian,
                double(peakAfterWalk) / 1e6, double(peakAfterWalk - peakAfterOpen) / 1e6);

    const QString copy = path + QStringLiteral(".saved.cnh");
    timer.restart();
    if (!window.SaveDocumentTo(copy))
        return 1;
    const qint64 save = timer.nsecsElapsed();
    // Taken before the check below, which reads both files into memory.
    const qint64 peak = peakMemory();
    const bool same = [&] {
        QFile a(path), b(copy);
        return a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly) && a.readAll() == b.readAll();
    }();
    QFile::remove(copy);
    const int count = window.Nodes().Count();

    timer.restart();
    window.mnuFileNew_Click();
    settle();
    const qint64 fresh = timer.nsecsElapsed();

    std::printf("%6d nodes  %6.1f MB  open %7.1f ms  save %6.1f ms  switch note %5.1f ms  list %5.1f ms  "
                "new %6.1f ms  peak %6.1f MB (file + %.1f MB; after open %.1f MB)%s\n",
                count, double(size) / 1e6, ms(open), ms(save), ms(switchNote), ms(switchList), ms(fresh),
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
    if ((argc == 3 || (argc == 4 && std::strcmp(argv[3], "--no-walk") == 0))
        && std::strcmp(argv[1], "--measure") == 0) {
        QApplication app(argc, argv);
        InstallAppStyle();
        installDefaultPlatform();
        return measure(QString::fromLocal8Bit(argv[2]), argc == 3);
    }
    QCoreApplication app(argc, argv);
    if (argc == 4 && (std::strcmp(argv[1], "--write") == 0 || std::strcmp(argv[1], "--write-deep") == 0)) {
        QString reason;
        const int size = std::atoi(argv[2]);
        const Document document = std::strcmp(argv[1], "--write") == 0 ? GenerateStore(size) : GenerateDeepStore(size);
        if (WriteDocumentFile(QString::fromLocal8Bit(argv[3]), document, &reason))
            return 0;
        std::fprintf(stderr, "cannot write %s: %s\n", argv[3], qPrintable(reason));
        return 1;
    }
    QList<int> sizes = {1000, 10000, 50000};
    if (argc == 2)
        sizes = {QString::fromLocal8Bit(argv[1]).toInt()};
    QTemporaryDir dir;
    int status = 0;
    for (int count : sizes) {
        const QString path = dir.filePath(QStringLiteral("bench-%1.cnh").arg(count));
        QString reason;
        if (!WriteDocumentFile(path, GenerateStore(count), &reason)) {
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
