// File > Export: the note and hyperlink dialogs through the offscreen main
// window, their save dialog, font list and colour buttons, the page and the
// question after it, the document left alone, a failed write reported over an
// older page; the album's number boxes and options, its picture files beside
// the page (never writing over the user's files), its dialog, progress and Cancel.
#include "../tree/DocFixtures.h"
#include "../tree/MainWindowFixture.h"
#include "album/AlbumPage.h"
#include "notelink/HyperPage.h"
#include "notelink/LinkPageModel.h"
#include "notelink/NotePage.h"
#include "pages/ColourButton.h"
#include "pages/frmProcess.h"
#include "platform/Files.h"
#include "tools/AlbumConverter.h"
#include "tools/frmHTMLAlbum.h"
#include "tools/frmHTMLHyper.h"
#include "tools/frmHTMLNote.h"
#include "tools/frmReadFont.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImageReader>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QToolButton>

#include <sys/resource.h>
#include <sys/stat.h>

using namespace cairn;
using cairn::test::MainWindow;
using cairn::test::onDialog;
using fixtures::fileBytes;
using State = AlbumExportPicture::State;

namespace {

struct Window : MainWindow {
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

QString Picture(const QString &path, QSize size, QColor colour, const char *format)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    image.save(path, format);
    return path;
}

AlbumExportSource Source(const QStringList &paths, bool listMode)
{
    AlbumExportSource source;
    source.listMode = listMode;
    source.decode = [](const QByteArray &bytes, int box) { return DecodePictureBytes(bytes, box).image; };
    source.broken = QImage(128, 128, QImage::Format_RGB32);
    source.broken.fill(Qt::blue);
    for (const QString &path : paths)
        source.pictures.append({path, QFileInfo(path).baseName(), State::Untried, {}});
    return source;
}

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

    void boxRules()
    {
        using Rule = QString (*)(const QString &);
        const QList<std::tuple<Rule, QString, QString>> cases = {
            {ColumnLeave, "abc", "1"},   {ColumnLeave, "0", "1"},        {ColumnLeave, "40000", "32000"},
            {ColumnLeave, "2.5", "2.5"}, {ColumnLeave, "1e3", "1"},      {ColumnDown, "2", "1"},
            {ColumnDown, "7", "6"},      {ColumnDown, "x", "1"},         {ColumnUp, "31999", "32000"},
            {ColumnUp, "32000", "32000"}, {ColumnUp, " +3.5", "4.5"},    {ColumnUp, "0x10", "1"},
            {QualityLeave, "abc", "100"}, {QualityLeave, "250", "100"}, {QualityLeave, "-5", "-5"},
            {QualityLeave, "2,5", "100"}, {QualityUp, "-5", "-5"},      {QualityUp, "99", "100"},
            {QualityUp, "100", "100"},   {QualityDown, "0", "0"},        {QualityDown, "1", "0"},
            {QualityDown, "", "99"}};
        for (const auto &[rule, text, expected] : cases)
            QVERIFY2(rule(text) == expected, qPrintable(text + " -> " + rule(text)));
    }

    void options()
    {
        AlbumExportChoice c;
        c.columns = "2.5";
        c.bold = true;
        c.font = "Zeta";
        c.thumbQuality = "-5";
        c.imageQuality = "abc";
        AlbumExport e = AlbumExportOptions(c);
        QVERIFY(e.options.perRow == 2 && e.options.face == "verdana, arial" && !e.options.bold && e.options.size == 2);
        QVERIFY(e.thumbQuality == 0 && e.imageQuality == 100 && e.bigImages && e.options.kind == HtmlKind::Album);
        c.columns = "3.5";
        c.forced = true;
        c.sizeItem = "4 (14 pt)";
        c.compressThumbs = c.compressImages = false;
        e = AlbumExportOptions(c);
        QVERIFY(e.options.perRow == 4 && e.options.face == "Zeta" && e.options.bold && e.options.size == 4);
        QVERIFY(e.thumbQuality == 100 && e.imageQuality == 100 && !e.bigImages);
    }

    // Each picture gives a real JPEG, its own or the substitute, in both
    // modes with big images off and on: missing, empty, damaged, a FIFO
    // (never waited on), cut short.
    void files()
    {
        QTemporaryDir dir;
        const QByteArray jpeg = fileBytes(Picture(dir.filePath("red.jpg"), {400, 300}, Qt::red, "JPG"));
        Picture(dir.filePath("clear.png"), {50, 50}, Qt::transparent, "PNG");
        for (const auto &[name, bytes] : {std::pair{"empty.jpg", QByteArray()}, {"noise.jpg", jpeg.left(20) + QByteArray(900, 'Z')},
                                          {"cut.jpg", jpeg.left(jpeg.size() - 40)}}) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        }
        QCOMPARE(mkfifo(QFile::encodeName(dir.filePath("fifo.jpg")).constData(), 0600), 0);
        const QStringList names = {"red.jpg", "clear.png", "gone.jpg", "empty.jpg", "noise.jpg", "fifo.jpg", "cut.jpg"};
        QStringList paths;
        for (const QString &name : names)
            paths << dir.filePath(name);
        for (int mode = 0; mode < 4; ++mode) {
            const bool listMode = mode & 1, big = mode & 2, broken[] = {0, 0, 1, 1, 1, 1, 0};
            const QString out = dir.filePath(QString::number(mode));
            QDir().mkpath(out);
            const AlbumPictureFiles files(Source(paths, listMode), out, 60, 60, big);
            for (int n = 1; n <= names.size(); ++n) {
                const AlbumPictureFiles::Result result = files.write(n);
                // With copies in list mode a file that cannot be read ends the run.
                QVERIFY2(result.ok != (listMode && !big && (n == 3 || n == 6)), qPrintable(names[n - 1]));
                const QImage thumb(out + QStringLiteral("/image%1.jpg").arg(n), "JPG");
                QVERIFY2(thumb.width() <= 128 && (thumb.pixelColor(1, 1).red() < 100) == broken[n - 1], qPrintable(names[n - 1]));
                // A thumbnail without its picture gets nothing more.
                const QString other = big ? QStringLiteral("imgb%1.jpg").arg(n) : names[n - 1];
                QCOMPARE(QFileInfo::exists(out + '/' + other), (listMode || !broken[n - 1]) && result.ok);
            }
        }
        QCOMPARE(QImageReader(dir.filePath("3/image1.jpg")).size(), QSize(128, 96));
        QCOMPARE(QImageReader(dir.filePath("3/imgb1.jpg")).size(), QSize(400, 300));
        QCOMPARE(QImage(dir.filePath("3/image2.jpg")).pixelColor(25, 25).lightness(), 255); // on white
        const AlbumPictureFiles low(Source(paths, false), dir.path(), 10, 10, true);
        QVERIFY(low.write(1).ok && QFileInfo(dir.filePath("imgb1.jpg")).size() < QFileInfo(dir.filePath("2/imgb1.jpg")).size());
    }

    void copiesKeepTheUsersFiles()
    {
        QTemporaryDir dir;
        const QString out = dir.filePath("out");
        QDir().mkpath(out + "/b");
        const QString a = Picture(dir.filePath("sea.png"), {20, 20}, Qt::green, "PNG");
        const QString b = Picture(out + "/b/sea.png", {30, 30}, Qt::yellow, "PNG");
        const QString inside = Picture(out + "/own.png", {10, 10}, Qt::gray, "PNG");
        QFile::copy(b, out + "/sea.png"); // another picture of the same name
        const QByteArray before = fileBytes(out + "/sea.png") + fileBytes(inside);
        AlbumExportSource source = Source({a, b, inside, dir.filePath("gone.png")}, true);
        const AlbumPictureFiles files(source, out, 60, 60, false);
        QCOMPARE(files.write(1).target, "sea (2).png");
        QCOMPARE(files.write(2).target, "sea.png");   // the same bytes: kept
        QCOMPARE(files.write(1).target, "sea (2).png"); // again: its copy is kept
        QCOMPARE(files.write(3).target, "own.png");   // the picture itself
        QCOMPARE(fileBytes(out + "/sea.png") + fileBytes(inside), before);
        QCOMPARE(fileBytes(out + "/sea (2).png"), fileBytes(a));
        const AlbumPictureFiles::Result gone = files.write(4);
        QVERIFY(!gone.ok && gone.description.startsWith("Cannot copy " + dir.filePath("gone.png") + ": "));

        source.pictures[0].path = Picture(out + "/image2.jpg", {10, 10}, Qt::red, "JPG");
        QCOMPARE(AlbumPictureFiles(source, out, 60, 60, false).overwrittenPicture(), out + "/image2.jpg");
        QCOMPARE(AlbumPictureFiles(Source({a}, true), out, 60, 60, true).overwrittenPicture(), QString());
    }

    void dialogAndExport()
    {
        MainWindow w;
        frmReadFont::fontSource = [] { return QStringList{"Arial"}; };
        const QString other = w.add(KindAlbum);
        w.main.Albums().store().setPictures(other, {{w.path("x.jpg"), "x"}});
        w.add(KindAlbum);
        QStringList paths;
        for (int i = 1; i <= 2; ++i)
            paths << Picture(w.path(QStringLiteral("p%1.jpg").arg(i)), {64, 64}, Qt::red, "JPG");
        w.main.Albums().store().setPictures(w.main.SelectedKey(), {{paths[0], "one"}, {paths[1], "two"}});
        w.fake.savePaths << w.path("album.html");
        onDialog<frmHTMLAlbum>([&](frmHTMLAlbum *d) {
            QVERIFY(d->tabOption->tabText(1) == "&Advaced" && d->lblHint->isHidden());
            d->tabOption->setCurrentIndex(1);
            d->chkImage->setChecked(false);
            QVERIFY(!d->lblHint->isHidden() && !d->imgHint->isHidden() && !d->txtImageComp->isEnabled());
            d->UpDown->down->click();
            d->upThumb->up->click();
            QVERIFY(d->txtCol->text() == "4" && d->txtThumbComp->text() == "61");
            d->cmdHelp->click();
            d->cmdOK->click();
        });
        w.main.mnuFileExport_Click();
        QCOMPARE(w.fake.helpContexts, QList<int>{60});
        const QByteArray page = fileBytes(w.path("album.html"));
        QVERIFY(page.contains("p2.jpg") && page.contains("image2.jpg") && !page.contains("image3"));
        QVERIFY(QFileInfo::exists(w.path("image1.jpg")) && !QFileInfo::exists(w.path("imgb1.jpg")));
    }

    // A scripted Cancel after picture 3 of 5, and a disk that fills up after
    // picture 2 (a file size limit): what was made stays, the progress window
    // follows every picture, one without its picture too, nothing is asked.
    void cancelAndFullDisk()
    {
        IgnoreFileSizeSignal(); // as the program does
        struct rlimit saved;
        getrlimit(RLIMIT_FSIZE, &saved);
        for (bool full : {false, true}) {
            MainWindow w;
            QStringList paths;
            QList<AlbumPicture> pictures;
            QImage noise(200, 200, QImage::Format_RGB32); // a few kilobytes as a JPEG
            for (int i = 0; i < 200 * 200; ++i)
                reinterpret_cast<QRgb *>(noise.bits())[i] = QRandomGenerator::global()->generate();
            for (int i = 1; i <= 5; ++i) {
                paths << w.path(QStringLiteral("p%1.jpg").arg(i));
                QVERIFY(i == 2 || noise.save(paths.last(), "JPG", 95)); // the second is missing
                pictures.append({paths.last(), "p"});
            }
            QDir().mkpath(w.path("out"));
            AlbumConverter converter(w.main, Source(paths, false), 60, 60);
            QStringList texts;
            bool modal = false;
            converter.afterPicture = [&](int n, frmProcess &process) {
                texts << process.txtInfo->text();
                modal = process.windowModality() == Qt::ApplicationModal && !w.enabled("mnuFileNew");
                const struct rlimit small = {6000, saved.rlim_max};
                if (n == 3 && !full)
                    process.cmdCancel->click();
                else if (n == 2 && full)
                    setrlimit(RLIMIT_FSIZE, &small);
            };
            HtmlOptions options;
            options.path = w.path("out/album.html");
            options.kind = HtmlKind::Album;
            htmlSave(w.main, options, pictures, true, converter, nullptr);
            setrlimit(RLIMIT_FSIZE, &saved);
            QCOMPARE(texts, QStringList({"Converting image 1/5...", "Converting image 2/5...", "Converting image 3/5..."})
                                .mid(0, full ? 2 : 3));
            QVERIFY(modal && w.enabled("mnuFileNew") && w.fake.messages.size() == int(full)); // the question after the page
            QVERIFY(QFileInfo::exists(w.path("out/imgb1.jpg")) && !QFileInfo::exists(w.path("out/image4.jpg")));
            QCOMPARE(QFileInfo::exists(w.path("out/imgb3.jpg")), !full);
            QCOMPARE(fileBytes(options.path).contains("image5.jpg"), full); // the page is still written
            QCOMPARE(w.fake.errorReports.size(), int(full));
            if (full)
                QCOMPARE(w.fake.errorReports[0].procedure + w.fake.errorReports[0].description,
                         "SaveThumbs()Cannot write " + w.path("out/imgb3.jpg") + ": File too large");
        }
    }
};

QTEST_MAIN(TestHtmlExport)
#include "test_htmlexport.moc"
