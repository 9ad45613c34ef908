// Hyperlink page benchmark, in the real main window (offscreen): on a page
// of 10,000 links it reports
//   show     the page shown for the first time, laid out and painted
//   delete   5,000 selected rows (every other one) deleted with the toolbar
//   add      one OK of the link dialog adding 5,000 chosen files
//   buttons  the toolbar's Delete and Edit brought in step with 5,000
//            selected rows (the mean of 1,000 runs)
//   list     the link list dialog over 10,000 links: opened, Up and Down
//            on row 5,000 (the mean of 100 of each), OK writing them back
//
//   QT_QPA_PLATFORM=offscreen linkbench

#include "notelink/HyperPage.h"
#include "notelink/LinkPageModel.h"
#include "notelink/frmAddLink.h"
#include "notelink/frmRemoveLink.h"
#include "platform/Platform.h"
#include "shell/DocumentSession.h"
#include "shell/frmMain.h"
#include "../tests/support/MainParts.h"
#include "tree/NodeModel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QItemSelection>
#include <QListView>
#include <QPushButton>
#include <QToolBar>
#include <QTreeWidget>

#include <cstdio>

using namespace cairn;
using namespace cairn::test;

namespace {

// Every message box answers Yes at once, so no question asked during a timed step can wait for a
// person.
class Yes final : public MessageService {
public:
    MsgAnswer show(QWidget *, const QString &, const QString &, MsgButtons, MsgIcon) override { return MsgAnswer::Yes; }
};

// Of its methods, only openFiles returns anything: 5,000 picture paths. The others return empty
// strings, as a cancelled dialog would.
class ManyFiles final : public FileDialogService {
public:
    QString openFile(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    QStringList openFiles(QWidget *, const QString &, const QString &, const QString &) override
    {
        QStringList files;
        for (int i = 0; i < 5000; ++i)
            files << QStringLiteral("/srv/pictures/picture %1.jpg").arg(i, 5, 10, QLatin1Char('0'));
        return files;
    }
    QString saveFile(QWidget *, const QString &, const QString &, const QString &, bool) override { return {}; }
    QString folder(QWidget *, const QString &, const QString &) override { return {}; }
};

// Milliseconds since the timer's last start or restart; 2,500,000 ns gives 2.5.
double ms(const QElapsedTimer &timer) { return timer.nsecsElapsed() / 1e6; }

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    installDefaultPlatform();
    platform().messages = std::make_shared<Yes>();
    platform().files = std::make_shared<ManyFiles>();

    frmMain main;
    main.resize(1024, 768);
    main.show();
    main.Document().mnuFileNew_Click();
    Trigger(main, "mnuNodeHyper");
    QTreeWidget *tree = main.findChild<QTreeWidget *>(QStringLiteral("tvNodes"));
    // Closes the persistent editor on the current tree item, the new node, before its key is read.
    tree->closePersistentEditor(tree->currentItem());
    const QString key = main.SelectedKey();
    HyperPage &links = Links(main);
    HyperBody body;
    for (int i = 0; i < 10000; ++i)
        body.links.append(LinkRow{QStringLiteral("Link number %1").arg(i),
                                  QStringLiteral("http://www.example.org/page/%1").arg(i),
                                  i % 4 == 0 ? QStringLiteral("WWW") : QStringLiteral("File")});
    links.contentOf(key)->setBody(body);
    // Moving to the root first means the timed SelectNode below has to show the hyperlink page
    // again rather than keep it.
    main.SelectNode(RootKey);
    QApplication::processEvents();

    QElapsedTimer timer;
    timer.start();
    main.SelectNode(key);
    QApplication::processEvents();
    // repaint() paints at once rather than scheduling a paint, so the painting falls inside the
    // measured time.
    links.view()->viewport()->repaint();
    std::printf("show     %8.2f ms\n", ms(timer));

    LinkPageModel *page = links.contentOf(key);
    QItemSelection every;
    // Selects rows 0, 2, …, 9998, which is 5,000 single-cell ranges; ClearAndSelect replaces any
    // selection left by showing the page.
    for (int row = 0; row < 10000; row += 2)
        every.select(page->index(row, 0), page->index(row, 0));
    links.view()->selectionModel()->select(every, QItemSelectionModel::ClearAndSelect);
    timer.restart();
    // The selection does not change between calls, so dividing the total by 1,000 gives the mean
    // time of one call.
    for (int i = 0; i < 1000; ++i)
        links.SetLinkButtons();
    std::printf("buttons  %8.4f ms\n", ms(timer) / 1000);

    timer.restart();
    links.tbHyper_ButtonClick(ToolbarButton(links.tbHyper, QStringLiteral("Delete")));
    QApplication::processEvents();
    links.view()->viewport()->repaint();
    std::printf("delete   %8.2f ms (%d rows left)\n", ms(timer), page->rowCount());

    // Puts the full 10,000 rows back after the delete, so the add starts from the same page as the
    // other steps.
    page->setBody(body);
    frmAddLink dialog(main, nullptr, nullptr, LinkTarget::SelectedPage);
    // Browse gets its 5,000 paths from ManyFiles before the timer restarts, so only the OK that
    // adds them is measured.
    dialog.cmdBrowse_Click();
    timer.restart();
    dialog.cmdOK->click();
    QApplication::processEvents();
    links.view()->viewport()->repaint();
    std::printf("add      %8.2f ms (%d rows)\n", ms(timer), page->rowCount());

    page->setBody(body);
    // The timer starts before the dialog is built, so "list open" covers building, showing and
    // painting it. The block destroys the dialog before main returns.
    timer.restart();
    {
        frmRemoveLink list(main);
        list.show();
        QApplication::processEvents();
        list.repaint();
        std::printf("list open %7.2f ms\n", ms(timer));
        // Row 5,000 of 10,000 is current for both loops. Each loop's time is divided by 100 to
        // give the mean of one Up or Down click.
        list.setCurrentRow(5000);
        QApplication::processEvents();
        for (const char *key : {"Up", "Down"}) {
            QAction *button = ToolbarButton(list.tbButtons, QLatin1String(key));
            timer.restart();
            for (int i = 0; i < 100; ++i)
                list.tbButtons_ButtonClick(button);
            std::printf("list %-4s %7.4f ms\n", key, ms(timer) / 100);
        }
        timer.restart();
        list.cmdOK->click();
        QApplication::processEvents();
        links.view()->viewport()->repaint();
        std::printf("list OK  %8.2f ms (%d rows)\n", ms(timer), page->rowCount());
    }
    return 0;
}
