// Find benchmark: a store of 10,000 nodes (BenchStore.h) whose names hold a
// rare word three times, the last among the final 100 nodes, with one list
// page of 10,000 entries by 10 fields (the word in field 7 of entry 9,990
// only) and one note of 1 MB (the word three times near its end), opened in
// the real main window (offscreen). It reports:
//   nodes    Find A Node, then Find Next Node to the end: each search over
//            the node collection, and the selection of the node found
//            (before its page is shown), against a plain loop over the same
//            names in a QStringList (contains, case-insensitive for the
//            dialog, case-sensitive for Find Next Node)
//   made     the contents made and the bodies decoded by those commands
//   list     Find and Find Next on the list page, the page search against a
//            plain loop over the same cells
//   note     Find and each Find Next in the note, against indexOf on the
//            same text
//   command  each command whole, from the key press until the match is
//            shown and the window is idle
// Search times are the best of several runs.
//
//   findbench            generate and measure

#include "BenchStore.h"
#include "album/AlbumPage.h"
#include "list/ListPage.h"
#include "notelink/HyperPage.h"
#include "notelink/NotePage.h"
#include "pages/ProgramState.h"
#include "platform/Platform.h"
#include "shell/NoteBoxes.h"
#include "shell/NodeTree.h"
#include "shell/DocumentSession.h"
#include "shell/frmMain.h"
#include "../tests/support/MainParts.h"
#include "tools/FindRules.h"
#include "tools/frmFind.h"
#include "tree/NodeModel.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <limits>

using namespace cairn;
using namespace cairn::bench;
using namespace cairn::test;

namespace {

const QString Word = QStringLiteral("zyzzyva");
// Where the plain loops leave their answers, so that none is left out.
volatile long sink = 0;

class AnswerOk final : public MessageService {
public:
    MsgAnswer show(QWidget *, const QString &, const QString &, MsgButtons, MsgIcon) override { return MsgAnswer::Ok; }
};

// The best of runs, in nanoseconds.
qint64 best(const std::function<void()> &f, int runs = 15)
{
    qint64 least = std::numeric_limits<qint64>::max();
    QElapsedTimer t;
    for (int i = 0; i < runs; ++i) {
        t.start();
        f();
        least = std::min(least, t.nsecsElapsed());
    }
    return least;
}

struct Made {
    int notes, lists, links, albums, boxes;
    long decodes;
};
Made made(frmMain &w)
{
    return {Notes(w).madeCount(), Lists(w).madeCount(), Links(w).madeCount(),
            int(Albums(w).store().keys().size()), Boxes(w).count(), NodeBody::decodeCount()};
}

// The whole command a key runs, until the window is idle again; a dialog
// that opens gets the word and Enter.
double command(frmMain &w, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Offscreen, a window that a dialog or the progress window covered is
    // not active again by itself.
    w.activateWindow();
    for (int i = 0; i < 100 && QApplication::activeWindow() != &w; ++i)
        QTest::qWait(10);
    if (QApplication::activeWindow() != &w)
        std::fprintf(stderr, "the window is not active: the key press does nothing\n");
    QTimer::singleShot(0, [] {
        if (auto *dialog = qobject_cast<frmFind *>(QApplication::activeModalWidget())) {
            dialog->cboFind->setEditText(Word);
            QTest::keyClick(dialog->cboFind->lineEdit(), Qt::Key_Return);
        }
    });
    QElapsedTimer t;
    t.start();
    QTest::keyClick(&w, Qt::Key(key), modifiers);
    settle();
    return ms(t.nsecsElapsed());
}

void ratio(const char *what, qint64 ours, qint64 raw)
{
    std::printf("  %-34s %9.3f ms  raw %9.3f ms  %5.2f x\n", what, ms(ours), ms(raw), double(ours) / double(std::max<qint64>(raw, 1)));
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installDefaultPlatform();
    platform().messages = std::make_shared<AnswerOk>();

    Document d = GenerateStore(10000);
    const int count = int(d.nodes.size());
    const int named[3] = {count * 3 / 10, count * 7 / 10, count - 40};
    for (int i : named)
        d.nodes[i].setName(d.nodes[i].name() + u' ' + Word);
    QString listKey, noteKey;
    for (int i = 1; i < count && (listKey.isEmpty() || noteKey.isEmpty()); ++i) {
        DocNode &n = d.nodes[i];
        if (n.kind() == KindList && listKey.isEmpty()) {
            ListBody b;
            for (int c = 0; c < 10; ++c)
                b.columns.append({QStringLiteral("Field %1").arg(c + 1), QString::fromUtf8("Text,,0,0,0\u00B6"), 1200});
            for (int e = 0; e < 10000; ++e) {
                QStringList cells;
                for (int c = 0; c < 10; ++c)
                    cells << QStringLiteral("entry %1 field %2 of the store").arg(e + 1).arg(c + 1);
                b.entries.append(cells);
            }
            b.entries[9989][6] = QStringLiteral("a rare ") + Word + QStringLiteral(" here");
            n.body = b;
            listKey = n.key();
        } else if (n.kind() == KindNote && noteKey.isEmpty() && !n.name().contains(Word)) {
            QString text;
            const QString line = QStringLiteral("the garden letter of the morning river by the window\n");
            while (text.size() < 1000000 - 3000)
                text += line;
            for (int k = 0; k < 3; ++k)
                text += QStringLiteral("near the end ") + Word + QStringLiteral(" stands\n") + line.repeated(15);
            NoteBody b;
            b.text = text;
            n.body = b;
            noteKey = n.key();
        }
    }

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("find.cnh"));
    QString reason;
    if (!WriteDocumentFile(path, d, &reason)) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(reason));
        return 1;
    }
    d = Document();

    frmMain window;
    window.resize(1000, 700);
    window.show();
    window.Document().mnuFileNew_Click();
    settle();
    if (!window.Document().OpenDocument(path))
        return 1;
    settle();

    // --- Node names ---
    NodeCollection &nodes = window.Nodes();
    const long total = nodes.Count();
    QStringList names;
    for (long i = 1; i <= total; ++i)
        names << nodes.at(int(i))->Text();
    auto nameAt = [&nodes](long i) -> const QString & { return nodes.at(int(i))->Text(); };
    auto raw = [&names](long from, Qt::CaseSensitivity cs) {
        for (qsizetype i = std::max(from, 1L) - 1; i < names.size(); ++i)
            if (names[i].contains(Word, cs))
                return long(i + 1);
        return 0L;
    };
    std::printf("%ld nodes, the word in nodes %d, %d and %d\nnodes\n", total, named[0] + 1, named[1] + 1, named[2] + 1);
    const Made before = made(window);
    long found = 0, from = 0;
    for (int step = 0; step < 4; ++step) {
        const bool dialog = step == 0;
        const Qt::CaseSensitivity cs = dialog ? Qt::CaseInsensitive : Qt::CaseSensitive;
        const qint64 ours = best([&] {
            found = dialog ? FindNodeName(Word, total, nameAt) : NextNodeName(Word, from, total, nameAt);
        });
        const qint64 plain = best([&] { sink = raw(dialog ? 1 : from, cs); });
        qint64 select = 0, item = 0;
        if (found) {
            programState().FindInProgress = true; // as the search leaves it: the page waits
            QElapsedTimer t;
            t.start();
            window.Tree().NodeItem(nodes.at(int(found))->Key());
            item = t.nsecsElapsed();
            window.SelectNode(nodes.at(int(found))->Key());
            select = t.nsecsElapsed();
            window.SetNode();
            settle();
        }
        const QByteArray label = dialog ? QByteArray("Find A Node") : QByteArray("Find Next Node ") + QByteArray::number(step);
        ratio(label.constData(), ours, plain);
        std::printf("  %-34s %9.3f ms  (node %ld, %.3f ms of it its tree items); with the search %5.2f x the raw scan\n",
                    "  selecting the node found", ms(select), found, ms(item), double(ours + select) / double(std::max<qint64>(plain, 1)));
        from = NodePositionAfter(found);
    }
    const Made later = made(window);
    std::printf("made by those searches and the three pages shown: notes +%d, lists +%d, links +%d, albums +%d, "
                "note boxes +%d, decoded bodies +%ld\n",
                later.notes - before.notes, later.lists - before.lists, later.links - before.links,
                later.albums - before.albums, later.boxes - before.boxes, later.decodes - before.decodes);
    std::printf("  the nodes found are of kinds %ld, %ld and %ld\n", nodes.at(named[0] + 1)->kind(),
                nodes.at(named[1] + 1)->kind(), nodes.at(named[2] + 1)->kind());

    // --- The list page ---
    window.Tree().tvNodes_GotFocus();
    window.SelectNode(listKey);
    settle();
    const TreeNode &list = *nodes.find(listKey);
    const QList<QStringList> cells = Lists(window).shown()->body().entries;
    auto rawRows = [&cells](long after) {
        for (qsizetype r = after; r < cells.size(); ++r)
            if (cells[r][0].startsWith(Word, Qt::CaseInsensitive))
                return long(r + 1);
        for (qsizetype r = after; r < cells.size(); ++r)
            for (qsizetype c = 1; c < cells[r].size(); ++c)
                if (cells[r][c].contains(Word, Qt::CaseInsensitive))
                    return long(r + 1);
        return 0L;
    };
    std::printf("list of %lld entries\n", qint64(cells.size()));
    long row = 0, after = 0;
    for (int step = 0; step < 2; ++step) {
        const qint64 ours = best([&] { row = FindOnPage(Lists(window).findData(list), Word, after); }, 7);
        const qint64 plain = best([&] { sink = rawRows(after); }, 7);
        ratio(step ? "Find Next" : "Find", ours, plain);
        std::printf("  %-34s row %ld\n", "", row);
        after = row;
    }

    // --- The note ---
    window.Tree().tvNodes_GotFocus();
    window.SelectNode(noteKey);
    settle();
    const TreeNode &note = *nodes.find(noteKey);
    const QString text = Notes(window).Text();
    std::printf("note of %lld characters\n", qint64(text.size()));
    long position = 0;
    for (int step = 0; step < 4; ++step) {
        long at = 0;
        qint64 ours = std::numeric_limits<qint64>::max();
        for (int run = 0; run < 7; ++run) {
            if (step == 0)
                window.SetNode(); // the first search after the note is shown reads its text
            ours = std::min(ours, best([&] { at = FindOnPage(Notes(window).findData(note), Word, position); }, 1));
        }
        const qint64 plain = best([&] { sink = long(text.indexOf(Word, position, Qt::CaseInsensitive)); }, 7);
        ratio(step ? "Find Next" : "Find", ours, plain);
        std::printf("  %-34s at %ld\n", "", at);
        position = at;
    }

    // --- Whole commands ---
    std::printf("command (key press to idle)\n");
    const struct { const char *what; QString key; int press; Qt::KeyboardModifiers modifiers; int times; } commands[] = {
        {"F11 (Find A Node)", RootKey, Qt::Key_F11, Qt::NoModifier, 1},
        {"Ctrl+F11 (Find Next Node)", QString(), Qt::Key_F11, Qt::ControlModifier, 3},
        {"F3 on the list", listKey, Qt::Key_F3, Qt::NoModifier, 1},
        {"Ctrl+F3 on the list", QString(), Qt::Key_F3, Qt::ControlModifier, 1},
        {"F3 in the note", noteKey, Qt::Key_F3, Qt::NoModifier, 1},
        {"Ctrl+F3 in the note", QString(), Qt::Key_F3, Qt::ControlModifier, 3},
    };
    for (const auto &c : commands) {
        if (!c.key.isEmpty()) {
            window.Tree().tvNodes_GotFocus(); // as a click on the tree focuses it first
            window.SelectNode(c.key);
            settle();
        }
        for (int i = 0; i < c.times; ++i) {
            const double took = command(window, c.press, c.modifiers);
            const TreeNode *node = nodes.find(window.SelectedKey());
            PageKind *kind = window.KindOf(node->kind());
            std::printf("  %-28s %8.1f ms  %s, position %ld, node position %ld\n", c.what, took,
                        qPrintable(node->Key()), kind->findPosition(*node), programState().NodeFindPos);
        }
    }
    return 0;
}
