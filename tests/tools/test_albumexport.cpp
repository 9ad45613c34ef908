// The album's HTML export: the dialog's number boxes and options, the
// picture files beside the page (never writing over the user's files), and
// through the offscreen main window the dialog, its progress and Cancel.
#include "../tree/MainWindowFixture.h"
#include "album/AlbumPage.h"
#include "pages/frmProcess.h"
#include "tools/AlbumConverter.h"
#include "tools/frmHTMLAlbum.h"
#include "tools/frmReadFont.h"

#include <QCheckBox>
#include <QDir>
#include <QImageReader>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

using namespace cairn;
using cairn::test::onDialog;
using State = AlbumExportPicture::State;

namespace {

// Reads a whole file. A file that cannot be opened reads as empty, so comparisons involving
// missing files still run.
QByteArray Bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Fills an ARGB image with one colour and saves it in the named format. The path is returned so
// calls can build path lists directly. With a transparent fill, the alpha channel survives in PNG.
QString Picture(const QString &path, QSize size, QColor colour, const char *format)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    image.save(path, format);
    return path;
}

// Every picture starts Untried, with its base name as its title. decode keeps only the image from
// DecodePictureBytes. The broken image is 128 by 128 and blue, which the tests detect in the
// thumbnail of a missing picture.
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

class TestAlbumExport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void boxRules()
    {
        using Rule = QString (*)(const QString &);
        // Each case gives a rule, its input text and the text it must return. For example,
        // ColumnLeave turns "0" into "1" and "40000" into "32000", ColumnUp steps " +3.5" to
        // "4.5", and QualityDown turns an empty box into "99".
        const QList<std::tuple<Rule, QString, QString>> cases = {
            {ColumnLeave, "abc", "1"},   {ColumnLeave, "0", "1"},        {ColumnLeave, "40000", "32000"},
            {ColumnLeave, "2.5", "2.5"}, {ColumnLeave, "1e3", "1"},      {ColumnDown, "2", "1"},
            {ColumnDown, "7", "6"},      {ColumnDown, "x", "1"},         {ColumnUp, "31999", "32000"},
            {ColumnUp, "32000", "32000"}, {ColumnUp, " +3.5", "4.5"},    {ColumnUp, "0x10", "1"},
            {QualityLeave, "abc", "100"}, {QualityLeave, "250", "100"}, {QualityLeave, "-5", "-5"},
            {QualityLeave, "2,5", "100"}, {QualityUp, "-5", "-5"},      {QualityUp, "99", "100"},
            {QualityUp, "100", "100"},   {QualityDown, "0", "0"},        {QualityDown, "1", "0"},
            {QualityDown, "", "99"}};
        // The message shows the input and what the rule actually returned, so a failing case names
        // itself.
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
        // Without forced, the typed font and bold are dropped in favour of the default face.
        // Columns "2.5" becomes 2 per row, a quality of "-5" becomes 0, and "abc" becomes 100.
        QVERIFY(e.options.perRow == 2 && e.options.face == "verdana, arial" && !e.options.bold && e.options.size == 2);
        QVERIFY(e.thumbQuality == 0 && e.imageQuality == 100 && e.bigImages && e.options.kind == HtmlKind::Album);
        c.columns = "3.5";
        c.forced = true;
        c.sizeItem = "4 (14 pt)";
        c.compressThumbs = c.compressImages = false;
        e = AlbumExportOptions(c);
        // With forced on, the font, bold and the size from the item's leading number are all
        // taken. "3.5" becomes 4 per row, while "2.5" gave 2.
        QVERIFY(e.options.perRow == 4 && e.options.face == "Zeta" && e.options.bold && e.options.size == 4);
        QVERIFY(e.thumbQuality == 100 && e.imageQuality == 100 && !e.bigImages);
    }

    void filesBigImages()
    {
        QTemporaryDir dir;
        const QString out = dir.filePath("out");
        QDir().mkpath(out);
        // The third path is never written, so it stands for a picture that has gone missing.
        const QStringList paths = {Picture(dir.filePath("red.jpg"), {400, 300}, Qt::red, "JPG"),
                                   Picture(dir.filePath("clear.png"), {50, 50}, Qt::transparent, "PNG"),
                                   dir.filePath("gone.jpg")};
        // Both modes write into the same output folder. Only whether a missing picture gets its
        // big file differs between them.
        for (bool listMode : {false, true}) {
            const AlbumPictureFiles files(Source(paths, listMode), out, 60, 60, true);
            // Every picture, the missing one included, reports success and the big file name
            // imgbN.jpg.
            for (int n = 1; n <= 3; ++n)
                QVERIFY(files.write(n).ok && files.write(n).target == QStringLiteral("imgb%1.jpg").arg(n));
            // A 400 by 300 picture gives a 128 by 96 thumbnail: both sides are scaled by 0.32,
            // keeping the aspect ratio.
            QCOMPARE(QImageReader(out + "/image1.jpg").size(), QSize(128, 96));
            QCOMPARE(QImageReader(out + "/imgb1.jpg").size(), QSize(400, 300));
            QCOMPARE(QImage(out + "/image2.jpg").pixelColor(25, 25).lightness(), 255); // on white
            QCOMPARE(QFileInfo::exists(out + "/imgb3.jpg"), listMode); // a thumbnail without its picture
            QVERIFY(QImage(out + "/image3.jpg").pixelColor(5, 5).blue() > 200);         // the substitute
            QFile::remove(out + "/imgb3.jpg");
        }
        // The same first picture is written with the low settings into out and with the high
        // settings into its parent folder, so the two imgb1.jpg files can be compared by size.
        const AlbumPictureFiles low(Source(paths, false), out, 10, 10, true), high(Source(paths, false), out + "/..", 95, 95, true);
        QVERIFY(low.write(1).ok && high.write(1).ok);
        QVERIFY(QFileInfo(out + "/imgb1.jpg").size() < QFileInfo(dir.filePath("imgb1.jpg")).size());
    }

    void copiesKeepTheUsersFiles()
    {
        QTemporaryDir dir;
        const QString out = dir.filePath("out");
        QDir().mkpath(out + "/b");
        // a lies outside the output folder, while b and own.png lie inside it; out/sea.png then
        // holds b's bytes under a's name.
        const QString a = Picture(dir.filePath("sea.png"), {20, 20}, Qt::green, "PNG");
        const QString b = Picture(out + "/b/sea.png", {30, 30}, Qt::yellow, "PNG");
        const QString inside = Picture(out + "/own.png", {10, 10}, Qt::gray, "PNG");
        QFile::copy(b, out + "/sea.png"); // another picture of the same name
        const QByteArray before = Bytes(out + "/sea.png") + Bytes(inside);
        AlbumExportSource source = Source({a, b, inside, dir.filePath("gone.png")}, true);
        const AlbumPictureFiles files(source, out, 60, 60, false);
        // a's name is already taken by different bytes, so its copy gets a number, starting at
        // "(2)".
        QCOMPARE(files.write(1).target, "sea (2).png");
        QCOMPARE(files.write(2).target, "sea.png");   // the same bytes: kept
        QCOMPARE(files.write(1).target, "sea (2).png"); // again: its copy is kept
        // A picture that is already in the output folder is used where it is, not copied.
        QCOMPARE(files.write(3).target, "own.png");   // the picture itself
        // None of the files that were already in the output folder has changed.
        QCOMPARE(Bytes(out + "/sea.png") + Bytes(inside), before);
        QCOMPARE(Bytes(out + "/sea (2).png"), Bytes(a));
        const AlbumPictureFiles::Result gone = files.write(4);
        // A missing source fails with a description that starts with the source path.
        QVERIFY(!gone.ok && gone.description.startsWith("Cannot copy " + dir.filePath("gone.png") + ": "));

        source.pictures[0].path = Picture(out + "/image2.jpg", {10, 10}, Qt::red, "JPG");
        // A picture inside the output folder that carries a generated thumbnail's name is reported
        // as one the export would write over. With only a, which lies outside the folder, nothing
        // is reported.
        QCOMPARE(AlbumPictureFiles(source, out, 60, 60, false).overwrittenPicture(), out + "/image2.jpg");
        QCOMPARE(AlbumPictureFiles(Source({a}, true), out, 60, 60, true).overwrittenPicture(), QString());
    }

    void dialogAndExport()
    {
        cairn::test::MainWindow w;
        // The font list is fixed, so the dialog does not depend on the fonts installed.
        frmReadFont::fontSource = [] { return QStringList{"Arial"}; };
        // This other album's single picture must not show up in the page. The page is built from
        // whichever album is selected when pictures are set below.
        const QString other = w.add(KindAlbum);
        w.main.Albums().store().setPictures(other, {{w.path("x.jpg"), "x"}});
        w.add(KindAlbum);
        QStringList paths;
        for (int i = 1; i <= 2; ++i)
            paths << Picture(w.path(QStringLiteral("p%1.jpg").arg(i)), {64, 64}, Qt::red, "JPG");
        w.main.Albums().store().setPictures(w.main.SelectedKey(), {{paths[0], "one"}, {paths[1], "two"}});
        // The save dialog answers with this path.
        w.fake.savePaths << w.path("album.html");
        onDialog<frmHTMLAlbum>([&](frmHTMLAlbum *d) {
            QVERIFY(d->tabOption->tabText(1) == "&Advaced" && d->lblHint->isHidden());
            d->tabOption->setCurrentIndex(1);
            d->chkImage->setChecked(false);
            // Turning off big images shows both hints and disables the image compression box.
            QVERIFY(!d->lblHint->isHidden() && !d->imgHint->isHidden() && !d->txtImageComp->isEnabled());
            d->UpDown->down->click();
            d->upThumb->up->click();
            // One step down on the columns and one step up on the thumbnail quality give 4 and 61.
            QVERIFY(d->txtCol->text() == "4" && d->txtThumbComp->text() == "61");
            d->cmdHelp->click();
            d->cmdOK->click();
        });
        w.main.mnuFileExport_Click();
        // The Help button asked for help context 60.
        QCOMPARE(w.fake.helpContexts, QList<int>{60});
        const QByteArray page = Bytes(w.path("album.html"));
        QVERIFY(page.contains("p2.jpg") && page.contains("image2.jpg") && !page.contains("image3"));
        // With big images off, only thumbnails are written.
        QVERIFY(QFileInfo::exists(w.path("image1.jpg")) && !QFileInfo::exists(w.path("imgb1.jpg")));
    }

    void cancelAfterThirdPicture()
    {
        cairn::test::MainWindow w;
        QStringList paths;
        QList<AlbumPicture> pictures;
        for (int i = 1; i <= 5; ++i) {
            paths << Picture(w.path(QStringLiteral("p%1.png").arg(i)), {40, 40}, Qt::red, "PNG");
            pictures.append({paths.last(), "p"});
        }
        QDir().mkpath(w.path("out"));
        // Five PNG pictures in list mode; the converter calls afterPicture after each one with its
        // number and the progress window.
        AlbumConverter converter(w.main, Source(paths, true), 60, 60);
        QStringList texts;
        bool modal = false;
        converter.afterPicture = [&](int n, frmProcess &process) {
            texts << process.txtInfo->text();
            // While converting, the progress window must be application modal and the main
            // window's commands must be off.
            modal = process.windowModality() == Qt::ApplicationModal && !w.enabled("mnuFileNew");
            if (n == 3)
                process.cmdCancel->click();
        };
        HtmlOptions options;
        options.path = w.path("out/album.html");
        options.kind = HtmlKind::Album;
        htmlSave(w.main, options, pictures, true, converter, nullptr);
        // There is one progress text per picture converted, counting from 1 of 5, and none after
        // the cancel.
        QCOMPARE(texts, QStringList({"Converting image 1/5...", "Converting image 2/5...", "Converting image 3/5..."}));
        // After the cancel, the window's commands are back on and no message was shown.
        QVERIFY(modal && w.enabled("mnuFileNew") && w.fake.messages.isEmpty());
        // The third picture's files were written before Cancel took effect, and nothing after it
        // was.
        QVERIFY(QFileInfo::exists(w.path("out/imgb3.jpg")) && !QFileInfo::exists(w.path("out/image4.jpg")));
        // The page file exists but is empty after a cancel.
        QCOMPARE(QFileInfo(options.path).size(), 0);
    }
};

QTEST_MAIN(TestAlbumExport)
#include "test_albumexport.moc"
