// File > Export through the offscreen main window: the note and hyperlink
// dialogs with their save dialog, font list and colour buttons, the page they
// write and the question after it; an export leaves the document alone; a
// failed write is reported and keeps an older page; a cancelled album
// conversion leaves no page but an empty new one.
#include "../tree/DocFixtures.h"
#include "../tree/MainWindowFixture.h"
#include "notelink/HyperPage.h"
#include "notelink/LinkPageModel.h"
#include "notelink/NotePage.h"
#include "pages/ColourButton.h"
#include "platform/Files.h"
#include "tools/HtmlWriter.h"
#include "tools/frmHTMLHyper.h"
#include "tools/frmHTMLNote.h"
#include "tools/frmReadFont.h"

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
    // Saves the document and gives its bytes.
    QByteArray saved()
    {
        saveAs(path("doc.cnh"));
        return fileBytes(path("doc.cnh"));
    }
    void save(const QString &text, const QString &file)
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(text.toUtf8()) >= 0);
    }
};

struct Cancelling : PictureConverter {
    bool cancel = true;
    QStringList SaveThumbs(const QList<AlbumPicture> &, const QString &, bool) override
    {
        programState().ProcessCancel = cancel;
        return {"imgb1.jpg"};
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
        w.main.Notes().view()->setPlainText(QStringLiteral("Ελληνικά 中文 😀\na < b & c"));
        const QByteArray doc = w.saved();
        const QString page = w.path("note.html");
        w.fake.savePaths << "" << page;
        onDialog<frmHTMLNote>([&](frmHTMLNote *d) {
            QCOMPARE(d->txtTitle->text(), w.main.Nodes().find(key)->Text());
            QVERIFY(d->optSame->isChecked() && !d->cboFonts->isEnabled() && d->cboFonts->count() == 0);
            d->cmdHelp->click();
            d->cmdOK->click(); // the save dialog cancelled: the dialog stays as it was
            QVERIFY(d->isVisible());
            d->optForce->setChecked(true); // reads the fonts: no "Arial", none chosen
            QVERIFY(d->cboFonts->isEnabled());
            QCOMPARE(d->cboFonts->currentIndex(), -1);
            QCOMPARE(d->cboFonts->itemText(0), "arial");
            d->chkBold->setChecked(true);
            d->cmdOK->click();
        });
        w.main.mnuFileExport_Click();
        QCOMPARE(programState().FontNames, QStringList({"", "Zeta", "arial"}));
        QCOMPARE(w.fake.helpContexts, QList<int>{400});
        QVERIFY(fileBytes(page).contains("<font face=\"\" size=\"2\"> \r\n<b>\r\nΕλληνικά 中文 😀<br>a < b & c\r\n</b>\r\n"));
        QCOMPARE(w.fake.messageTexts(), QStringList{"Do you want to see generated file?"});
        QCOMPARE(w.fake.messages.last().buttons, MsgButtons::YesNo);
        QVERIFY(w.fake.opened.isEmpty());
        QVERIFY(programState().Saved);
        QCOMPARE(fileBytes(w.path("doc.cnh")), doc);
        QCOMPARE(w.main.cursor().shape(), Qt::ArrowCursor);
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
            QCOMPARE(d->cboFonts->currentText(), "Arial");
            d->optForce->setChecked(true);
            d->cmdBG->click(); // Cancel keeps white
            QCOMPARE(d->cmdBG->colour(), 0xFFFFFFu);
            d->cmdBG->click();
            d->cmdHelp->click();
            d->cmdOK->click();
        });
        w.main.mnuFileExport_Click();
        const QByteArray written = fileBytes(page);
        for (const char *part : {"<font face=\"Arial\" size=\"2\">", "A:hover:unknown {   COLOR: #C04000;",
                                 "bgcolor=\"#00FF00\"", "<a href=\"http://www.x.org\">X</a>"})
            QVERIFY2(written.contains(part), part);
        QCOMPARE(w.fake.opened, QStringList{page});
        QCOMPARE(w.fake.helpContexts, QList<int>{70});
        // A cancelled save dialog closes the dialog and writes nothing.
        onDialog<frmHTMLHyper>([](frmHTMLHyper *d) { d->cmdOK->click(); });
        w.main.mnuFileExport_Click();
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(fileBytes(page), written);
        QCOMPARE(w.main.Links().contentOf(key)->body().links, rows);
        QCOMPARE(fileBytes(w.path("doc.cnh")), doc);
        QVERIFY(programState().Saved);
    }

    // A path that is a folder; a file size limit under an older page.
    void failedWrite()
    {
        Window w;
        w.add(KindNote);
        IgnoreFileSizeSignal(); // as the program does
        struct rlimit saved;
        getrlimit(RLIMIT_FSIZE, &saved);
        struct rlimit small = {64, saved.rlim_max};
        const QString old = w.path("old.html");
        w.save("old", old);
        for (const QString &page : {w.dir.path(), old}) {
            w.fake.savePaths << page;
            onDialog<frmHTMLNote>([](frmHTMLNote *d) { d->cmdOK->click(); });
            if (page == old)
                setrlimit(RLIMIT_FSIZE, &small);
            w.main.mnuFileExport_Click();
            setrlimit(RLIMIT_FSIZE, &saved);
            QCOMPARE(w.fake.errorReports.size(), 1);
            const ErrorDetails report = w.fake.errorReports.takeFirst();
            QCOMPARE(report.procedure + report.module, "htmlSave()mdlVariables");
            QVERIFY2(report.description.startsWith("Cannot write " + page + ": ") && report.number != 0,
                     qPrintable(report.description));
            QVERIFY(w.fake.messages.isEmpty());
            QCOMPARE(w.main.cursor().shape(), Qt::ArrowCursor);
        }
        QCOMPARE(fileBytes(old), "old");
    }

    void albumCancel()
    {
        Window w;
        Cancelling converter;
        HtmlOptions o;
        o.kind = HtmlKind::Album;
        const QList<AlbumPicture> pictures = {{"/p/a.jpg", "A"}};
        o.path = w.path("old.html");
        w.save("old", o.path);
        for (const QString &page : {o.path, w.path("new.html")}) {
            o.path = page;
            htmlSave(w.main, o, pictures, true, converter, nullptr);
        }
        QCOMPARE(fileBytes(w.path("old.html")), "old");
        QCOMPARE(fileBytes(w.path("new.html")), "");
        QVERIFY(QFileInfo::exists(w.path("new.html")) && w.fake.messages.isEmpty());
        converter.cancel = false;
        htmlSave(w.main, o, pictures, true, converter, nullptr);
        QVERIFY(fileBytes(o.path).contains("<a href=\"imgb1.jpg\"><img border=\"0\" src=\"image1.jpg\"><br>A</a>"));
    }
};

QTEST_MAIN(TestHtmlExport)
#include "test_htmlexport.moc"
