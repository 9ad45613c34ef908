// File > Export through the offscreen main window: the note and hyperlink
// dialogs, their save dialog, font list and colour buttons, the page and the
// question after it; the document is left alone; a failed write is reported
// and keeps an older page.
#include "../tree/DocFixtures.h"
#include "../tree/MainWindowFixture.h"
#include "notelink/HyperPage.h"
#include "notelink/LinkPageModel.h"
#include "notelink/NotePage.h"
#include "pages/ColourButton.h"
#include "pages/frmReadFont.h"
#include "platform/Files.h"
#include "tools/frmHTMLHyper.h"
#include "tools/frmHTMLNote.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <sys/resource.h>

using namespace cairn;
using cairn::test::onDialog;
using fixtures::fileBytes;

namespace {

struct Window : cairn::test::MainWindow {
    Window() { frmReadFont::fontSource = [] { return QStringList{"Zeta", "arial"}; }; }
    QByteArray saved() { return saveAs(path("doc.cnh")), fileBytes(path("doc.cnh")); }
    // The document and Saved as they were.
    void unchanged(const QByteArray &doc)
    {
        QVERIFY(programState().Saved);
        QCOMPARE(fileBytes(path("doc.cnh")), doc);
        QCOMPARE(main.cursor().shape(), Qt::ArrowCursor);
    }
};

} // namespace

class TestHtmlExport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void note()
    {
        Window w;
        const QString key = w.add(KindNote);
        w.main.Notes().view()->setPlainText(QStringLiteral("Ελληνικά 😀\na < b & c"));
        const QByteArray doc = w.saved();
        w.fake.savePaths << "" << w.path("note.html");
        onDialog<frmHTMLNote>([&](frmHTMLNote *d) {
            QVERIFY(d->txtTitle->text() == w.name(key) && d->optSame->isChecked() && !d->cboFonts->isEnabled());
            d->cmdHelp->click();
            d->cmdOK->click(); // the save dialog cancelled: the dialog stays
            QVERIFY(d->isVisible() && d->cboFonts->count() == 0);
            d->optForce->setChecked(true); // reads the fonts: no "Arial", none chosen
            QVERIFY(d->cboFonts->isEnabled() && d->cboFonts->currentIndex() == -1 && d->cboFonts->itemText(0) == "arial");
            d->chkBold->setChecked(true);
            d->cmdOK->click();
        });
        w.main.mnuFileExport_Click();
        QCOMPARE(programState().FontNames, QStringList({"", "Zeta", "arial"}));
        QCOMPARE(w.fake.helpContexts, QList<int>{400});
        QVERIFY(fileBytes(w.path("note.html")).contains("<font face=\"\" size=\"2\"> \r\n<b>\r\nΕλληνικά 😀<br>a < b & c\r\n</b>\r\n"));
        QCOMPARE(w.fake.messageTexts(), QStringList{"Do you want to see generated file?"});
        QVERIFY(w.fake.messages.last().buttons == MsgButtons::YesNo && w.fake.opened.isEmpty());
        w.unchanged(doc);
    }

    void links()
    {
        Window w;
        const QString key = w.add(KindHyper);
        const QList<LinkRow> rows = {{"X", "www.x.org", "WWW"}};
        w.main.Links().contentOf(key)->setBody(HyperBody{rows});
        const QByteArray doc = w.saved();
        programState().FontNames = QStringList{"", "Zeta", "Arial"};
        const QString page = w.path("links.html");
        w.fake.savePaths << page << "";
        w.fake.answers << MsgAnswer::Yes;
        w.fake.colourAnswers << false << true;
        w.fake.nextColour = 0x00FF00;
        onDialog<frmHTMLHyper>([&](frmHTMLHyper *d) {
            d->optForce->setChecked(true);
            d->cmdBG->click(); // Cancel keeps white
            QVERIFY(d->cboFonts->currentText() == "Arial" && d->cmdBG->colour() == 0xFFFFFFu);
            d->cmdBG->click();
            d->cmdHelp->click();
            d->cmdOK->click();
        });
        w.main.mnuFileExport_Click();
        const QByteArray written = fileBytes(page);
        for (const char *part : {"<font face=\"Arial\" size=\"2\">", "A:hover:unknown {   COLOR: #C04000;",
                                 "bgcolor=\"#00FF00\"", "<a href=\"http://www.x.org\">X</a>"})
            QVERIFY2(written.contains(part), part);
        QVERIFY(w.fake.opened == QStringList{page} && w.fake.helpContexts == QList<int>{70});
        // A cancelled save dialog closes the dialog and writes nothing.
        onDialog<frmHTMLHyper>([](frmHTMLHyper *d) { d->cmdOK->click(); });
        w.main.mnuFileExport_Click();
        QVERIFY(!QApplication::activeModalWidget() && fileBytes(page) == written);
        QCOMPARE(w.main.Links().contentOf(key)->body().links, rows);
        w.unchanged(doc);
    }

    // A path that is a folder; a file size limit over an older page.
    void failedWrite()
    {
        Window w;
        w.add(KindNote);
        const QByteArray doc = w.saved();
        IgnoreFileSizeSignal(); // as the program does
        struct rlimit saved;
        getrlimit(RLIMIT_FSIZE, &saved);
        const struct rlimit small = {64, saved.rlim_max};
        const QString old = w.file("old.html", "old");
        for (const QString &page : {w.dir.path(), old}) {
            w.fake.savePaths << page;
            onDialog<frmHTMLNote>([](frmHTMLNote *d) { d->cmdOK->click(); });
            setrlimit(RLIMIT_FSIZE, page == old ? &small : &saved);
            w.main.mnuFileExport_Click();
            setrlimit(RLIMIT_FSIZE, &saved);
            QVERIFY(w.fake.errorReports.size() == 1 && w.fake.messages.isEmpty());
            const ErrorDetails report = w.fake.errorReports.takeFirst();
            QCOMPARE(report.procedure + report.module, "htmlSave()mdlVariables");
            QVERIFY2(report.description.startsWith("Cannot write " + page + ": ") && report.number != 0,
                     qPrintable(report.description));
            w.unchanged(doc);
        }
        QCOMPARE(fileBytes(old), "old");
    }
};

QTEST_MAIN(TestHtmlExport)
#include "test_htmlexport.moc"
