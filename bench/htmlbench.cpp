// HTML export benchmark (MB = 10^6 bytes), in the real main window, run offscreen:
//   QT_QPA_PLATFORM=offscreen htmlbench
// For a 1 MB note (lines of words, double blanks, markup and non-Latin
// letters) and a hyperlink page of 10,000 links it reports the time from
// the export dialog's OK, with the save dialog answered at once, to the
// page written and synced, the question after it answered No; each the
// best of 5 runs, with the page's size.

#include "BenchPlatform.h"
#include "BenchStore.h"
#include "notelink/HyperPage.h"
#include "notelink/LinkPageModel.h"
#include "notelink/NotePage.h"
#include "platform/Platform.h"
#include "shell/DocumentSession.h"
#include "shell/frmMain.h"
#include "../tests/support/MainParts.h"
#include "tools/frmHTMLHyper.h"
#include "tools/frmHTMLNote.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>

using namespace cairn;
using namespace cairn::bench;
using namespace cairn::test;

namespace {

QString AddNode(frmMain &main, const QString &command)
{
    main.SelectNode(RootKey);
    Trigger(main, command);
    QTreeWidget *tree = main.findChild<QTreeWidget *>(QStringLiteral("tvNodes"));
    tree->closePersistentEditor(tree->currentItem());
    return main.SelectedKey();
}

// The best of 5 OKs of a dialog made by open, in milliseconds.
template <typename Dialog, typename Open>
double BestOk(Open open)
{
    double best = 1e9;
    for (int run = 0; run < 5; ++run) {
        std::unique_ptr<Dialog> dialog = open();
        QElapsedTimer timer;
        timer.start();
        dialog->cmdOK->click();
        best = std::min(best, ms(timer.nsecsElapsed()));
    }
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    installDefaultPlatform();
    platform().messages = std::make_shared<No>();
    auto files = std::make_shared<SaveTo>();
    platform().files = files;
    QTemporaryDir dir;

    frmMain main;
    main.resize(1024, 768);
    main.show();
    main.Document().mnuFileNew_Click();

    const QString note = AddNode(main, "mnuNodeNote");
    QString text;
    const QString line = QStringLiteral("The quick  brown fox <b>jumps</b> & Ελληνικά 中文 over the   lazy dog\n");
    while (text.size() < 1000000)
        text += line;
    Notes(main).view()->setPlainText(text);
    settle();
    files->path = dir.filePath(QStringLiteral("note.html"));
    const double noteMs = BestOk<frmHTMLNote>([&] {
        const RichStyle style = Notes(main).SelStyle();
        return std::make_unique<frmHTMLNote>(main, NoteExportSource{Notes(main).Text(), style.family, style.size,
                                                                     style.bold, style.italic, style.underline,
                                                                     style.colour});
    });
    std::printf("note     %8.2f ms (%lld characters, page %lld bytes)\n", noteMs, qlonglong(text.size()),
                qlonglong(QFileInfo(files->path).size()));

    const QString links = AddNode(main, "mnuNodeHyper");
    HyperBody body;
    for (int i = 0; i < 10000; ++i)
        body.links.append(LinkRow{QStringLiteral("Link number %1").arg(i),
                                  i % 2 ? QStringLiteral("www.example.org/page/%1").arg(i)
                                        : QStringLiteral("/srv/files/report #%1.pdf").arg(i),
                                  i % 2 ? QStringLiteral("WWW") : QStringLiteral("File")});
    Links(main).contentOf(links)->setBody(body);
    settle();
    files->path = dir.filePath(QStringLiteral("links.html"));
    const double linkMs = BestOk<frmHTMLHyper>([&] {
        auto dialog = std::make_unique<frmHTMLHyper>(main, Links(main).contentOf(links)->body().links);
        dialog->optForce->setChecked(true);
        return dialog;
    });
    std::printf("links    %8.2f ms (10,000 rows, page %lld bytes)\n", linkMs, qlonglong(QFileInfo(files->path).size()));
    return 0;
}
