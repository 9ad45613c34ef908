// Main window benchmark: generates documents of 1,000, 10,000 and 50,000
// nodes (60 % notes of about 5 KB, the rest folders, lists, albums and link
// pages) and, in a fresh process for each, opens them in the real main
// window (offscreen) and reports:
//   open    from the start of reading until the root's page is shown and
//           the event loop is idle
//   save    writing the document back (no page was touched but the ones shown)
//   switch  showing a note page and a list page for the first time
//   expand  every branch expanded, as keypad * does
//   walk    then Down pressed from the root's row to the last, showing
//           every node: the median and worst switch, the median of the
//           first and of the last thousand, the whole walk, the CPU time a
//           switch, and the peak memory after it against the peak after
//           opening
//   peak    the process's peak resident memory (VmHWM)
//   new     File > New after the walk and the save, until the new store
//           is shown
//   wizard  Insert > Node Wizard until the wizard is shown and idle, what
//           it adds to the resident memory and the contents it made (note
//           and other pages, note boxes, bodies decoded: there should be
//           none); a Folder's and a Note's Finish until the new page is
//           shown; the resident memory after 20 openings cancelled
//   lists   the wizard's item lists: Finish of a List with 100 fields, a
//           Hyperlink with 5,000 links and a list-mode Album of 1,000
//           pictures (with the picture decodes begun: there should be
//           none), each until the new page is shown; and Delete of 1,000
//           selected links of 2,000
//
//   openbench                 all three sizes, files in a temporary folder
//   openbench 20000           one size
//   openbench --measure FILE  measure one existing file
//   openbench --measure FILE --no-walk   the same without the walk (the
//                             tree expanded all the same)
//   openbench --write N FILE  only write the generated N-node document
//   openbench --write-deep LEVELS FILE   only write a tree LEVELS deep (see
//                             GenerateDeepStore), to measure with --measure
//   openbench --wizard [N]    open and the wizard only, no walk and no save
//   openbench --write-peer N FILE   write the generated N-node document as a
//                             TreeLine file (see writePeer), for open-peer.sh
//   openbench --use-memory MB  allocate and touch MB megabytes, then exit, as
//                             another program on a used desktop does

#include "platform/AppStyle.h"
#include "platform/Platform.h"
#include "pages/ProgramState.h"
#include "shell/DocumentSession.h"
#include "shell/frmMain.h"
#include "../tests/support/MainParts.h"
#include "shell/NoteBoxes.h"
#include "shell/PageKinds.h"
#include "notelink/HyperWizardItems.h"
#include "notelink/NotePage.h"
#include "album/AlbumPage.h"
#include "album/AlbumWizardItems.h"
#include "album/PictureService.h"
#include "list/FieldListView.h"
#include "list/FieldRows.h"
#include "list/ListPage.h"
#include "pages/PageKind.h"
#include "wizard/frmWizard.h"
#include "BenchStore.h"
#include "tree/Document.h"
#include "tree/NodeCollection.h"
#include "tree/NodeModel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QToolBar>
#include <QTreeWidget>
#include <QPushButton>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>
#include <cstring>
#include <ctime>

using namespace cairn;
using namespace cairn::bench;
using namespace cairn::test;

namespace {

// Opens the wizard and runs step on it once it is shown and idle; the time
// until then.
template <typename Step>
qint64 withWizard(frmMain &window, Step step)
{
    QElapsedTimer timer;
    qint64 shown = 0;
    QTimer::singleShot(0, &window, [&] {
        settle();
        shown = timer.nsecsElapsed();
        if (auto *wizard = qobject_cast<frmWizard *>(QApplication::activeModalWidget()))
            step(*wizard);
    });
    timer.start();
    Trigger(window, "mnuNodeWizard");
    return shown;
}

// Contents made so far: note pages, list pages, note boxes, bodies decoded.
QString madeCounts(frmMain &window)
{
    return QStringLiteral("%1/%2/%3/%4")
        .arg(Notes(window).madeCount())
        .arg(Lists(window).madeCount())
        .arg(Boxes(window).count())
        .arg(NodeBody::decodeCount());
}

void measureWizard(frmMain &window)
{
    programState().FontNames = {QString(), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")};
    window.SelectNode(RootKey);
    settle();
    const QString madeBefore = madeCounts(window);
    const qint64 before = currentMemory();
    qint64 added = 0;
    QString madeOpen;
    const qint64 shown = withWizard(window, [&](frmWizard &wizard) {
        added = currentMemory() - before;
        madeOpen = madeCounts(window);
        wizard.cmdCancel->click();
    });
    double finish[2] = {};
    for (int kind : {0, 1}) {
        withWizard(window, [&](frmWizard &wizard) {
            wizard.cboNodeKindNodes->setCurrentIndex(kind);
            while (wizard.PageShown() != PageFinish)
                wizard.cmdNext->click();
            QElapsedTimer timer;
            timer.start();
            wizard.cmdFinish->click();
            settle();
            finish[kind] = ms(timer.nsecsElapsed());
        });
        window.SelectNode(RootKey);
        settle();
    }
    const qint64 beforeCycles = currentMemory();
    for (int i = 0; i < 20; ++i)
        withWizard(window, [](frmWizard &wizard) { wizard.cmdCancel->click(); });
    settle();
    std::printf("%6d nodes  wizard shown %6.1f ms  adds %5.1f MB  made %s -> %s  Finish folder %5.1f ms  note %5.1f ms  "
                "20 cycles %+5.1f MB\n",
                window.Nodes().Count() - 2, ms(shown), double(added) / 1e6, qPrintable(madeBefore),
                qPrintable(madeOpen), finish[0], finish[1], double(currentMemory() - beforeCycles) / 1e6);
    std::fflush(stdout);
}

// Finish of a kind whose list fill has filled, until the new page is shown.
template <typename Fill>
double finishWith(frmMain &window, int kind, Fill fill)
{
    double took = 0;
    withWizard(window, [&](frmWizard &wizard) {
        wizard.cboNodeKindNodes->setCurrentIndex(kind);
        fill(wizard);
        QElapsedTimer timer;
        timer.start();
        wizard.cmdFinish_Click();
        settle();
        took = ms(timer.nsecsElapsed());
    });
    window.SelectNode(RootKey);
    settle();
    return took;
}

void measureWizardLists(frmMain &window)
{
    const double list = finishWith(window, 2, [](frmWizard &wizard) {
        for (int i = 0; i < 100; ++i)
            wizard.findChild<FieldListView *>(QStringLiteral("lvItems"))
                ->insertRow(i, FieldRowOf(QStringLiteral("Field %1").arg(i), QStringLiteral("Date"), false, true,
                                          WriteFieldTag(QStringLiteral("Date"), false, true, QString())));
    });
    const double hyper = finishWith(window, 4, [](frmWizard &wizard) {
        QList<LinkRow> links;
        for (int i = 0; i < 5000; ++i)
            links.append({QStringLiteral("Link %1").arg(i), QStringLiteral("person%1@example.org").arg(i),
                          i % 2 ? QStringLiteral("Email") : QStringLiteral("WWW")});
        LinkListView(*wizard.findChild<QTreeWidget *>(QStringLiteral("lvLinks"))).insert(0, links);
    });
    const int decodes = Albums(window).pictures().decodesStarted();
    const double album = finishWith(window, 3, [](frmWizard &wizard) {
        QList<AlbumPicture> pictures;
        for (int i = 0; i < 1000; ++i)
            pictures.append({QStringLiteral("/nowhere/photo%1.jpg").arg(i), QStringLiteral("Photo %1").arg(i)});
        PictureListView(*wizard.findChild<QTreeWidget *>(QStringLiteral("lvAlbum"))).insert(0, pictures);
        wizard.chkPreview->setChecked(true);
    });
    const int albumDecodes = Albums(window).pictures().decodesStarted() - decodes;
    double removal = 0;
    withWizard(window, [&](frmWizard &wizard) {
        QList<LinkRow> links;
        for (int i = 0; i < 2000; ++i)
            links.append({QStringLiteral("Link %1").arg(i), QStringLiteral("/t/%1").arg(i), QStringLiteral("File")});
        auto *list = wizard.findChild<QTreeWidget *>(QStringLiteral("lvLinks"));
        LinkListView(*list).insert(0, links);
        for (int i = 0; i < 2000; i += 2)
            list->topLevelItem(i)->setSelected(true);
        QAction *remove = ToolbarButton(wizard.findChild<QToolBar *>(QStringLiteral("tbHyper")), QStringLiteral("Delete"));
        QElapsedTimer timer;
        timer.start();
        remove->trigger();
        removal = ms(timer.nsecsElapsed());
        wizard.cmdCancel->click();
    });
    std::printf("%6d nodes  Finish list of 100 fields %5.1f ms  hyperlink of 5,000 links %6.1f ms  album of 1,000 "
                "in list mode %6.1f ms (%d decodes)  delete 1,000 of 2,000 rows %5.1f ms\n",
                window.Nodes().Count(), list, hyper, album, albumDecodes, removal);
    std::fflush(stdout);
}

// Presses Down through the expanded tree from the root's row: each switch's
// time until it was shown and until it was painted. False when a press did
// not reach the next node in tree order. A function of its own, so that
// callgrind can count the walk alone (--toggle-collect='*walkTree*').
Q_NEVER_INLINE bool walkTree(frmMain &window, QTreeWidget *tree, const QStringList &treeOrder, std::vector<double> &switches,
              std::vector<double> &shows)
{
    switches.reserve(size_t(treeOrder.size()));
    shows.reserve(size_t(treeOrder.size()));
    QElapsedTimer timer;
    for (qsizetype i = 1; i < treeOrder.size(); ++i) {
        timer.restart();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(tree, &press);
        shows.push_back(ms(timer.nsecsElapsed()));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(tree, &release);
        settle();
        switches.push_back(ms(timer.nsecsElapsed()));
        if (window.SelectedKey() != treeOrder[i]) {
            std::printf("the walk reached %s, not %s\n", qPrintable(window.SelectedKey()), qPrintable(treeOrder[i]));
            return false;
        }
    }
    return true;
}

double cpuSeconds()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The generated document as the same outline in TreeLine's file format,
// for timing that program beside ours: every node by its name, with a text
// field holding what its page shows (a note's text, a list's entries, an
// album's paths, a link page's rows) and its note box, so both files carry
// the same node count and about the same text.
bool writePeer(const Document &document, const QString &path)
{
    const auto html = [](QString text) {
        return text.toHtmlEscaped().replace(u'\n', QStringLiteral("<br />"));
    };
    QJsonArray nodes;
    QHash<QString, QJsonArray> children;
    for (const DocNode &node : document.nodes)
        if (!node.parentKey().isEmpty())
            children[node.parentKey()].append(node.key());
    for (const DocNode &node : document.nodes) {
        QStringList lines;
        if (!node.noteBox().isEmpty())
            lines << node.noteBox();
        switch (node.kind()) {
        case KindNote: lines << node.body.note().text; break;
        case KindList:
            for (const QStringList &entry : node.body.list().entries)
                lines << entry.join(u'\t');
            break;
        case KindAlbum:
            for (const AlbumPicture &picture : node.body.album().pictures)
                lines << picture.path;
            break;
        case KindHyper:
            for (const LinkRow &link : node.body.hyper().links)
                lines << link.title + u' ' + link.target;
            break;
        default: break;
        }
        QJsonObject data{{"Name", node.name()}};
        if (!lines.isEmpty())
            data.insert("Text", html(lines.join(u'\n')));
        nodes.append(QJsonObject{{"uid", node.key()}, {"format", "DEFAULT"},
                                 {"children", children.value(node.key())}, {"data", data}});
    }
    const QJsonObject format{
        {"formatname", "DEFAULT"}, {"titleline", "{*Name*}"}, {"outputstr", "{*Name*}\n{*Text*}"},
        {"fields", QJsonArray{QJsonObject{{"fieldname", "Name"}, {"fieldtype", "Text"}},
                              QJsonObject{{"fieldname", "Text"}, {"fieldtype", "Text"}, {"lines", 7}}}}};
    const QJsonObject file{{"formats", QJsonArray{format}},
                           {"nodes", nodes},
                           {"properties", QJsonObject{{"tlversion", "3.1.5"},
                                                      {"topnodes", QJsonArray{RootKey}}}}};
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(QJsonDocument(file).toJson()) > 0 && out.flush();
}

int measure(const QString &path, bool wizardOnly, bool walkAll)
{
    const qint64 size = QFileInfo(path).size();
    frmMain window;
    window.resize(1000, 700);
    window.show();
    window.Document().mnuFileNew_Click();
    settle();

    QElapsedTimer timer;
    timer.start();
    if (!window.Document().OpenDocument(path))
        return 1;
    settle();
    const qint64 open = timer.nsecsElapsed();
    const qint64 peakAfterOpen = peakMemory();
    if (wizardOnly) {
        std::printf("%6d nodes  open %7.1f ms\n", window.Nodes().Count(), ms(open));
        measureWizard(window);
        measureWizardLists(window);
        return 0;
    }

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
    // The walk a user makes: every branch expanded (as keypad * does), then
    // Down pressed from the root to the last row. A switch is the page shown
    // and the window painted; shows holds the first part alone.
    auto *tree = window.findChild<QTreeWidget *>(QStringLiteral("tvNodes"));
    window.SelectNode(RootKey);
    settle();
    timer.restart();
    tree->expandAll();
    settle();
    const qint64 expandAll = timer.nsecsElapsed();
    std::vector<double> switches, shows;
    if (!walkAll)
        treeOrder.clear();
    QElapsedTimer walk;
    walk.start();
    const double cpuBefore = cpuSeconds();
    if (!walkTree(window, tree, treeOrder, switches, shows))
        return 1;
    const double cpuPerSwitch = switches.empty() ? 0 : (cpuSeconds() - cpuBefore) * 1e3 / double(switches.size());
    const double walkSeconds = double(walk.nsecsElapsed()) / 1e9;
    const qint64 peakAfterWalk = peakMemory();
    auto median = [](std::vector<double> v) {
        if (v.empty())
            return 0.0;
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        return v[v.size() / 2];
    };
    const auto worst = std::max_element(switches.begin(), switches.end());
    const QString worstKey = worst != switches.end() ? treeOrder[worst - switches.begin() + 1] : QString();
    const size_t stretch = std::min<size_t>(1000, switches.size());
    const double firstMedian = median({switches.begin(), switches.begin() + qsizetype(stretch)});
    const double lastMedian = median({switches.end() - qsizetype(stretch), switches.end()});
    if (walkAll)
        std::printf("%6d nodes  walk %6.1f s  switch median %.2f ms (shown %.2f ms, painted after)  worst %.1f ms (%s)  "
                "first 1000 %.2f ms  last 1000 %.2f ms  CPU %.2f ms a switch  peak after walk %.1f MB (+%.1f MB over open)\n",
                int(switches.size()), walkSeconds, median(switches), median(shows),
                *worst, qPrintable(worstKey), firstMedian, lastMedian, cpuPerSwitch,
                double(peakAfterWalk) / 1e6, double(peakAfterWalk - peakAfterOpen) / 1e6);

    const QString copy = path + QStringLiteral(".saved.cnh");
    timer.restart();
    if (!window.Document().SaveDocumentTo(copy))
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
    measureWizard(window);
    measureWizardLists(window);

    // What the wizard added is not asked about.
    programState().Saved = true;
    timer.restart();
    window.Document().mnuFileNew_Click();
    settle();
    const qint64 fresh = timer.nsecsElapsed();

    std::printf("%6d nodes  %6.1f MB  open %7.1f ms  save %6.1f ms  switch note %5.1f ms  list %5.1f ms  "
                "expand all %6.1f ms  new %6.1f ms  peak %6.1f MB (file + %.1f MB; after open %.1f MB)%s\n",
                count, double(size) / 1e6, ms(open), ms(save), ms(switchNote), ms(switchList), ms(expandAll), ms(fresh),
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
    if (argc >= 3 && std::strcmp(argv[1], "--measure") == 0) {
        QApplication app(argc, argv);
        InstallAppStyle();
        installDefaultPlatform();
        const bool wizardOnly = argc == 4 && std::strcmp(argv[3], "--wizard") == 0;
        const bool walkAll = !(argc == 4 && std::strcmp(argv[3], "--no-walk") == 0);
        return measure(QString::fromLocal8Bit(argv[2]), wizardOnly, walkAll);
    }
    if (argc == 3 && std::strcmp(argv[1], "--use-memory") == 0) {
        const size_t size = size_t(std::atol(argv[2])) << 20;
        auto *block = static_cast<volatile char *>(std::malloc(size));
        if (!block)
            return 1;
        for (size_t i = 0; i < size; i += 4096)
            block[i] = char(i);
        std::free(const_cast<char *>(block));
        return 0;
    }
    QCoreApplication app(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "--write-peer") == 0) {
        if (writePeer(GenerateStore(std::atoi(argv[2])), QString::fromLocal8Bit(argv[3])))
            return 0;
        std::fprintf(stderr, "cannot write %s\n", argv[3]);
        return 1;
    }
    if (argc == 4 && (std::strcmp(argv[1], "--write") == 0 || std::strcmp(argv[1], "--write-deep") == 0)) {
        QString reason;
        const int size = std::atoi(argv[2]);
        const Document document = std::strcmp(argv[1], "--write") == 0 ? GenerateStore(size) : GenerateDeepStore(size);
        if (WriteDocumentFile(QString::fromLocal8Bit(argv[3]), document, &reason))
            return 0;
        std::fprintf(stderr, "cannot write %s: %s\n", argv[3], qPrintable(reason));
        return 1;
    }
    const bool wizardOnly = argc >= 2 && std::strcmp(argv[1], "--wizard") == 0;
    QList<int> sizes = {1000, 10000, 50000};
    if (argc == 2 + int(wizardOnly))
        sizes = {QString::fromLocal8Bit(argv[argc - 1]).toInt()};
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
        QStringList arguments = {QStringLiteral("--measure"), path};
        if (wizardOnly)
            arguments << QStringLiteral("--wizard");
        child.start(QCoreApplication::applicationFilePath(), arguments);
        child.waitForFinished(-1);
        status |= child.exitCode();
    }
    return status;
}
