// Note page benchmark (MB = 10^6 bytes), run offscreen:
//   QT_QPA_PLATFORM=offscreen notebench
// - the rich-text reader on a generated 20 MB file with a format change
//   every 40 characters and \'hh and \uN escapes, and through a 20 MB picture;
// - the writer on what that file reads to;
// - import (toolbar command, file dialog answered at once) and showing of a
//   5 MB rich-text file of 100,000 runs and of a 10 MB text file, and their
//   export;
// - memory after importing 50 MB of text and after switching to another
//   node, when only the note's own document should stay;
// - one keystroke in a 5 MB note with a 10,000-node document open, the menu
//   refresh included.

#include "BenchStore.h"
#include "notelink/NoteContent.h"
#include "notelink/NotePage.h"
#include "notelink/RichText.h"
#include "platform/Platform.h"
#include "pages/ProgramState.h"
#include "shell/DocumentSession.h"
#include "shell/frmMain.h"
#include "../tests/support/MainParts.h"
#include "tree/NodeModel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <cstdio>

using namespace cairn;
using namespace cairn::bench;
using namespace cairn::test;

namespace {

double mbps(qint64 bytes, qint64 ns) { return ns > 0 ? double(bytes) / 1e6 / (double(ns) / 1e9) : 0; }

// A rich-text file of at least `size` bytes, a run every `every` characters.
QByteArray FormattedRtf(qint64 size, int every)
{
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}{\\f1 Times New Roman;}}"
                     "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\n";
    out.reserve(size + 1000);
    const char *words = "The quick brown fox jumps over the lazy dog caf\\'e9 \\u8364? ";
    const int wordsLength = int(strlen(words));
    int n = 0;
    while (out.size() < size) {
        out += "\\f" + QByteArray::number(n % 2) + "\\fs" + QByteArray::number(20 + n % 8) + (n % 3 ? "\\b0" : "\\b")
            + "\\cf" + QByteArray::number(n % 3) + ' ';
        const int start = (n * 7) % wordsLength;
        int taken = 0;
        for (int i = start; taken < every; i = (i + 1) % wordsLength, ++taken)
            out += words[i];
        if (n % 10 == 9)
            out += "\\par\n";
        ++n;
    }
    out += "}";
    return out;
}

QByteArray PictureRtf(qint64 size)
{
    QByteArray out = "{\\rtf1\\ansi before {\\pict\\pngblip\\picw100\\pich100 ";
    out.reserve(size + 100);
    const QByteArray line = QByteArray("0123456789abcdef").repeated(8) + '\n';
    while (out.size() < size)
        out += line;
    out += "} after}";
    return out;
}

template <typename F>
qint64 timed(F &&work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed();
}

class AnswerFiles final : public FileDialogService {
public:
    QString path;
    QString openFile(QWidget *, const QString &, const QString &, const QString &) override { return path; }
    QStringList openFiles(QWidget *, const QString &, const QString &, const QString &) override { return {path}; }
    QString saveFile(QWidget *, const QString &, const QString &, const QString &, bool) override { return path; }
    QString folder(QWidget *, const QString &, const QString &) override { return {}; }
};

class AnswerYes final : public MessageService {
public:
    MsgAnswer show(QWidget *, const QString &, const QString &, MsgButtons, MsgIcon) override { return MsgAnswer::Yes; }
};

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;

    const QByteArray formatted = FormattedRtf(20'000'000, 40);
    RichText form;
    const qint64 readNs = timed([&] { ReadRtf(formatted, &form); });
    std::printf("RTF reader, formatted 20 MB (%lld runs): %.0f MB/s\n", qint64(form.runs.size()),
                mbps(formatted.size(), readNs));
    const QByteArray picture = PictureRtf(20'000'000);
    RichText pictureForm;
    const qint64 pictureNs = timed([&] { ReadRtf(picture, &pictureForm); });
    std::printf("RTF reader, 20 MB picture group: %.0f MB/s\n", mbps(picture.size(), pictureNs));
    QByteArray written;
    const qint64 writeNs = timed([&] { written = WriteRtf(form); });
    std::printf("RTF writer: %.0f MB/s (%.1f MB written)\n", mbps(written.size(), writeNs), written.size() / 1e6);

    auto files = std::make_shared<AnswerFiles>();
    platform().files = files;
    platform().messages = std::make_shared<AnswerYes>();

    frmMain main;
    main.show();
    main.Document().mnuFileNew_Click();
    Trigger(main, "mnuNodeNote");
    NotePage &notes = Notes(main);
    auto importAndShow = [&](const char *what, const QString &path) {
        files->path = path;
        const qint64 ns = timed([&] {
            notes.importText();
            notes.view()->repaint();
        });
        std::printf("Import and show, %s: %.0f ms\n", what, ns / 1e6);
    };
    auto exportTo = [&](const char *what, const QString &path) {
        files->path = path;
        const qint64 ns = timed([&] { notes.exportText(); });
        std::printf("Export, %s: %.0f ms\n", what, ns / 1e6);
    };
    // 5 MB of 100,000 runs: 50 characters a run.
    QByteArray runs = FormattedRtf(5'000'000, 30);
    write(dir.filePath("runs.rtf"), runs);
    importAndShow("5 MB rich text", dir.filePath("runs.rtf"));
    std::printf("  (%lld runs read)\n", qint64(RichTextOf(*notes.selectedNote()).runs.size()));
    exportTo("5 MB rich text", dir.filePath("runs-out.rtf"));
    QByteArray text;
    const QByteArray line = "A line of plain text with words, numbers 12345 and caf\xc3\xa9.\n";
    while (text.size() < 10'000'000)
        text += line;
    write(dir.filePath("big.txt"), text);
    importAndShow("10 MB text", dir.filePath("big.txt"));
    exportTo("10 MB text", dir.filePath("big-out.txt"));

    // What a large import keeps once another node is shown: the note's
    // document, not the forms on the way nor the lines laid out for the view.
    Trigger(main, "mnuNodeNote");
    QByteArray large;
    while (large.size() < 50'000'000)
        large += line;
    write(dir.filePath("large.txt"), large);
    large = QByteArray();
    const qint64 before = currentMemory();
    importAndShow("50 MB text", dir.filePath("large.txt"));
    settle();
    const qint64 imported = currentMemory();
    main.SelectNode(RootKey);
    settle();
    std::printf("  RSS %.0f MB before, %.0f MB after the import, %.0f MB after switching to the root\n",
                before / 1e6, imported / 1e6, currentMemory() / 1e6);

    // One keystroke in a 5 MB note with 10,000 nodes open.
    QString reason;
    const QString store = dir.filePath("store.cnh");
    if (!WriteDocumentFile(store, GenerateStore(10000), &reason) || !main.Document().OpenDocument(store))
        qFatal("cannot open the generated store");
    Trigger(main, "mnuNodeNote");
    notes.selectedNote()->document.setPlainText(QString::fromLatin1(text.left(5'000'000)));
    QPlainTextEdit *view = notes.view();
    view->setFocus();
    view->moveCursor(QTextCursor::End);
    app.processEvents();
    const int keys = 200;
    const qint64 keyNs = timed([&] {
        for (int i = 0; i < keys; ++i) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
            QApplication::sendEvent(view, &press);
            QApplication::sendEvent(view, &release);
            view->viewport()->repaint();
        }
    });
    std::printf("Keystroke in a 5 MB note, 10,000 nodes: %.3f ms\n", keyNs / 1e6 / keys);
    programState().Saved = true; // no question on the way out
    return 0;
}
