// HTML export: the pages byte for byte, the colour strings and HTML sizes,
// the font reader's estimates, what the dialogs' choices give the writer.
// File > Export: the note and hyperlink dialogs through the offscreen main
// window, their save dialog, font list and colour buttons, the page and the
// question after it, the document left alone, a failed write reported over an
// older page; the album's number boxes and options, its picture files beside
// the page (never writing over the user's files), its dialog, progress and Cancel.
#include "../tree/DocFixtures.h"
#include "../shell/MainWindowFixture.h"
#include "album/AlbumPage.h"
#include "notelink/HyperPage.h"
#include "notelink/LinkPageModel.h"
#include "notelink/NotePage.h"
#include "pages/ColourButton.h"
#include "pages/FontList.h"
#include "pages/frmProcess.h"
#include "pages/frmReadFont.h"
#include "platform/Files.h"
#include "tools/AlbumConverter.h"
#include "tools/HtmlExportOptions.h"
#include "tools/HtmlPage.h"
#include "tools/frmHTMLAlbum.h"
#include "tools/frmHTMLHyper.h"
#include "tools/frmHTMLNote.h"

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

#include <array>

#include <sys/resource.h>
#include <sys/stat.h>

using namespace cairn;
using namespace cairn::test;
using cairn::test::MainWindow;
using cairn::test::onDialog;
using fixtures::fileBytes;
using State = AlbumExportPicture::State;

namespace {

// The BOM, then every line with its CR LF: the head, then body and the end.
QByteArray Page(const QString &title, const QStringList &body, const QStringList &style = {})
{
    // The style lines go between the title and </head>. The final empty string makes the join end
    // with CR LF after </html>.
    const QStringList lines = QStringList{"<html>", "<head>", "<meta name=\"GENERATOR\" content=\"Tamrick Cairnholder 1.0\">",
                                          "<title>" + title + "</title>"}
        + style + QStringList{"</head>", "<body bgcolor=\"#FFFFFF\" text=\"#000000\" > "} + body
        + QStringList{"</body>", "</html>", ""};
    return "\xEF\xBB\xBF" + lines.join("\r\n").toUtf8();
}

struct Window : MainWindow {
    // This replaces the font list that frmReadFont reads, for every dialog of the test.
    // dialogAndExport sets its own list.
    Window() { frmReadFont::fontSource = [] { return QStringList{"Zeta", "arial"}; }; }
    // The comma operator saves first and then returns the bytes just written.
    QByteArray saved() { return saveAs(path("doc.cnh")), fileBytes(path("doc.cnh")); }
    // The document and Saved as they were.
    void unchanged(const QByteArray &doc)
    {
        QVERIFY(programState().Saved);
        QCOMPARE(fileBytes(path("doc.cnh")), doc);
        // The cursor must be back to the arrow once the export ends.
        QCOMPARE(main.cursor().shape(), Qt::ArrowCursor);
    }
};

// Returning the path lets a call build a picture and pass its path in one expression.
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
    // The box argument goes to DecodePicture, and only the image is kept from its result.
    source.decode = [](const QString &path, int box) { return DecodePicture(path, box).image; };
    // The substitute is solid blue, so its red channel is 0. files() tells substitute thumbnails
    // apart by that.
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
    void notePage()
    {
        HtmlOptions o;
        // The defaults give an empty title and face, size 2, and three empty lines in the body:
        // one for style tags, one for the text, one for closing tags.
        QCOMPARE(HtmlPageBytes(o), Page("", {"<font face=\"\" size=\"2\"> ", "", "", "", "</font>"}));
        o.title = "Q&A <1>", o.face = "Arial", o.size = 3, o.bold = o.underline = true;
        // Two spaces become two &nbsp;, while three become two &nbsp; and one space. A newline
        // becomes <br>. < > & are escaped, but quotes and the no-break character are written as
        // they are.
        o.text = "a  b\nx   y\n<i>Ελληνικά 中文 😀</i> & \"q\"\u00a0";
        QCOMPARE(HtmlPageBytes(o), Page("Q&amp;A &lt;1&gt;", {"<font face=\"Arial\" size=\"3\"> ", "<b><u>",
                                                    "a&nbsp;&nbsp;b<br>x&nbsp;&nbsp; y<br>&lt;i&gt;Ελληνικά 中文 😀&lt;/i&gt; &amp; \"q\"\u00a0",
                                                    "</b></u>", "</font>"}));
    }

    void linkPage()
    {
        const QList<LinkRow> rows = {{"Home", "www.x.org", "WWW"}, {"Secure", "HTTPS://y.org", "WWW"},
                                     {"Plain", "http://z.org/?a=\"b\"#c", "WWW"}, {"Trip", "/p/trip #2?100%\".jpg", "File"},
                                     {"Mail", "mailto:a@b.org?subject=x#y", "Email"}};
        const QStringList body = {"<font face=\"verdana, arial\" size=\"2\"> ", "<b><i>",
                                  "<a href=\"http://www.x.org\">Home</a><br>", "<a href=\"HTTPS://y.org\">Secure</a><br>",
                                  "<a href=\"http://z.org/?a=%22b%22#c\">Plain</a><br>",
                                  "<a href=\"/p/trip %232%3F100%25%22.jpg\">Trip</a><br>",
                                  "<a href=\"mailto:a@b.org?subject=x#y\">Mail</a><br>", "</b></i>", "</font>"};
        HtmlOptions o;
        // Underline is set, yet the expected body opens only <b><i>, so a hyperlink page leaves
        // out <u>.
        o.kind = HtmlKind::Hyper, o.face = "verdana, arial", o.bold = o.italic = o.underline = true;
        QCOMPARE(HtmlPageBytes(o, rows), Page("", body));
        o.linkStyle = true, o.link = "111111", o.visited = "222222", o.active = "333333", o.hover = "444444";
        // With linkStyle on, a STYLE block goes into the head, listing link, active, visited and
        // hover in that order, each colour as #RRGGBB.
        QCOMPARE(HtmlPageBytes(o, rows), Page("", body, {"<STYLE type=text/css>", "A:link {    COLOR: #111111; TEXT-DECORATION: none }",
                                                         "A:active {  COLOR: #333333; TEXT-DECORATION: none }",
                                                         "A:visited {     COLOR: #222222; TEXT-DECORATION: none }",
                                                         "A:hover:unknown {   COLOR: #444444; TEXT-DECORATION: none }", "</STYLE>"}));
    }

    // Markup characters in a name become entities, and a target that is no
    // file, folder, mail or web address is written as text, never as a link.
    void linksAsWritten()
    {
        const QList<std::array<QString, 4>> rows = { // kind, title, target, line
            {"WWW", "Q&A <s>", "x.org/?a=1&b=<2>", "<a href=\"http://x.org/?a=1&amp;b=&lt;2&gt;\">Q&amp;A &lt;s&gt;</a><br>"},
            {"Email", "M", "mailto:a@b.org", "<a href=\"mailto:a@b.org\">M</a><br>"},
            {"Email", "M", "javascript:x()", "M (javascript:x())<br>"},
            {"File", "Run", "javascript:alert(1)", "Run (javascript:alert(1))<br>"},
            {"Folder", "<D>", "data:text/html,<b>", "&lt;D&gt; (data:text/html,&lt;b&gt;)<br>"},
            {"File", "F", "C:\\a&b.txt", "<a href=\"C:%5Ca&amp;b.txt\">F</a><br>"},
            {"File", "F", "file:///a.txt", "<a href=\"file:///a.txt\">F</a><br>"}};
        HtmlOptions o;
        // The face is escaped inside its attribute, so the quote becomes &quot; and & becomes
        // &amp;.
        o.kind = HtmlKind::Hyper, o.face = "A\"B&C";
        QList<LinkRow> links;
        QStringList body = {"<font face=\"A&quot;B&amp;C\" size=\"2\"> ", ""};
        for (const auto &[kind, title, target, line] : rows)
            links.append({title, target, kind}), body << line;
        QCOMPARE(HtmlPageBytes(o, links), Page("", body << "" << "</font>"));
    }

    // Picture 1 links to its own file, 2 to its own name, the others to their
    // large pictures; rows as "c" for a cell and "|" for a row break.
    void albumCells()
    {
        // Each entry gives the picture count, the pictures per row and the expected layout. With 4
        // pictures at 2 per row, a break follows each full row, the last one too, which leaves an
        // empty <tr></tr> before </table>. A perRow of 0 never breaks.
        const QList<std::tuple<int, int, QString>> albums = {{0, 3, ""}, {4, 2, "cc|cc|"}, {3, 2, "cc|c"}, {3, 0, "ccc"}};
        for (const auto &[pictures, perRow, rows] : albums) {
            HtmlOptions o;
            o.kind = HtmlKind::Album, o.face = "F", o.bold = o.underline = true, o.perRow = perRow;
            QList<HtmlCell> cells;
            for (int n = 1; n <= pictures; ++n)
                cells.append({QString("<T%1>").arg(n), n == 1 ? "trip #1&.jpg" : PictureTarget(n, "C:\\a/b\\p.jpg", n > 2)});
            QStringList body = {"<div align=\"center\">", "<center>",
                                "<table border=\"0\" width=\"100%\" cellspacing=\"0\" cellpadding=\"0\">", "<tr>"};
            int n = 0;
            for (QChar c : rows) {
                if (c == u'|') {
                    body << "</tr>" << "<tr>";
                    continue;
                }
                ++n;
                // Every cell is 20% wide whatever perRow is, and its thumbnail is always
                // imageN.jpg. The title is escaped and wrapped in the bold and underline tags.
                body << QString("<td width=\"20%\" valign=\"top\" align=\"center\"><font face=\"F\" size=\"2\"><a href=\"%1\">"
                                "<img border=\"0\" src=\"image%2.jpg\"><br><b><u>&lt;T%2&gt;</u></b></a><br><br><br></font></td>")
                            .arg(n == 1 ? "trip %231&amp;.jpg" : n == 2 ? "b%5Cp.jpg" : QString("imgb%1.jpg").arg(n)).arg(n);
            }
            QCOMPARE(HtmlPageBytes(o, {}, cells), Page("", body + QStringList{"</tr>", "</table>", "</center>", "</div>"}));
        }
    }

    void coloursAndSizes()
    {
        // Red sits in the low byte. For example, 33023 is 0x0080FF, so r = 255, g = 128, b = 0,
        // and HtmlColour gives "FF8000" in RRGGBB order.
        const QList<std::tuple<quint32, QList<int>, QString>> colours = {
            {0, {0, 0, 0}, "000000"},       {16777215, {255, 255, 255}, "FFFFFF"}, {33023, {255, 128, 0}, "FF8000"},
            {16711680, {0, 0, 255}, "0000FF"}, {10, {10, 0, 0}, "0A0000"},         {0x0F0F0F, {15, 15, 15}, "0F0F0F"}};
        for (const auto &[colour, parts, text] : colours) {
            int r, g, b;
            ColorToRGB(colour, r, g, b);
            QVERIFY(QList<int>({r, g, b}) == parts && HtmlColour(colour) == text);
        }
        QList<int> sizes;
        for (double points : {7.5, 8.0, 10.0, 10.5, 12.0, 15.0, 18.0, 24.0, 24.5, 26.0})
            sizes << HtmlSizeOfPoints(points);
        // The boundaries as the cases show them: 10.0 points still gives 2 but 10.5 gives 3, and
        // 24.0 gives 6 but 24.5 gives 7.
        QCOMPARE(sizes, QList<int>({1, 2, 2, 3, 3, 4, 5, 6, 7, 7}));
    }

    // Fonts read one a tenth of a second: estimates after fonts 120 and 239
    // of 300; none for 119; a half goes to the even neighbour.
    void fontListAndEstimates()
    {
        const auto shown = [](int count, double started, const std::function<double(int)> &at) {
            // after(i, t) gets the count of fonts read so far and the clock at that point, and
            // returns an empty text when no estimate is shown.
            FontReadEstimate estimate(count, started);
            QStringList texts;
            for (int i = 1; i <= count; ++i)
                if (const QString text = estimate.after(i, at(i)); !text.isEmpty())
                    texts << QString::number(i) + u':' + text;
            return texts;
        };
        const auto tenths = [](int i) { return i / 10.0; };
        QCOMPARE(shown(300, 0.4, tenths), QStringList({"120:Remaining: 18 seconds", "239:Remaining: 6 seconds"}));
        QCOMPARE(shown(119, 0, tenths), QStringList());
        // The half case: 300 seconds spent on 120 fonts is 2.5 per font, and with one font left
        // the 2.5 is shown as 2.
        QCOMPARE(shown(121, 0, [](int i) { return i < 120 ? 0.0 : 300.0; }), QStringList({"120:Remaining: 2 seconds"}));
        // The list: each family once, by the name a page can use.
        const QList<QPair<QStringList, QStringList>> names = {
            {{"Nimbus Sans [UKWN]", "Arial", "Nimbus Sans [urw]", "Nimbus Sans [URW ]"}, {"Nimbus Sans", "Arial"}},
            {{"C059 [urw]", "C059", "c059 [x]"}, {"C059"}}, {{"Font [1] Sans", "", "[x]"}, {"Font [1] Sans"}}};
        for (const auto &[families, listed] : names)
            QCOMPARE(PageFontNames(families), listed);
    }

    void dialogOptions()
    {
        // The note has Georgia at 12 points, only its second flag set (which shows up as italic)
        // and colour 16711680. That colour gives "0000FF", as in coloursAndSizes.
        const NoteExportSource note{"a\nb", "Georgia", 12, false, true, false, 16711680};
        NoteExportChoice forced{{"/p.html", "T", true, "Arial", "2 (10 pt)", false, false}, false, 0, 0xFFFFFF};
        HtmlOptions want;
        want.path = "/p.html", want.title = "T", want.text = "a\nb", want.face = "Arial";
        // When forced, the chosen face and "2 (10 pt)" are used, and the note's italic and colour
        // are not carried over.
        QCOMPARE(NoteExportOptions(forced, note), want);
        // The note's own style, whatever the forced controls hold.
        forced.forced = false, forced.fore = forced.back = 0x00FF00, forced.bold = true;
        // 12 points maps to size 3. The forced bold and colours are ignored.
        want.face = "Georgia", want.size = 3, want.italic = true, want.textColour = "0000FF";
        QCOMPARE(NoteExportOptions(forced, note), want);

        HyperExportChoice links{{"/l.html", "L", true, "", "", true, false}};
        HtmlOptions page;
        page.path = "/l.html", page.title = "L", page.kind = HtmlKind::Hyper, page.bold = page.linkStyle = true;
        page.hover = "C04000";
        // Forced with no face or size chosen, the page gets bold, the link style and hover C04000.
        QCOMPARE(HyperExportOptions(links), page);
        links.forced = false, links.background = 0x00FF00;
        // Unforced, the background choice is ignored, bold and the link style are dropped, and the
        // face and hover take the defaults shown.
        page.bold = page.linkStyle = false, page.hover = "FF9933", page.face = "verdana, arial";
        QCOMPARE(HyperExportOptions(links), page);
    }
    void note()
    {
        Window w;
        const QString key = w.add(KindNote);
        Notes(w.main).view()->setPlainText(QStringLiteral("Ελληνικά 😀\na < b & c"));
        const QByteArray doc = w.saved();
        // The empty first path stands for a cancelled save dialog, and the second is used on the
        // next OK.
        w.fake.savePaths << "" << w.path("note.html");
        onDialog<frmHTMLNote>([&](frmHTMLNote *d) {
            // The title comes from the node's name. Same-style starts checked, so the font list is
            // disabled and not yet read.
            QVERIFY(d->txtTitle->text() == w.name(key) && d->optSame->isChecked() && !d->cboFonts->isEnabled());
            d->cmdHelp->click();
            d->cmdOK->click(); // the save dialog cancelled: the dialog stays
            // The fonts have not been read yet, so the list is still empty.
            QVERIFY(d->isVisible() && d->cboFonts->count() == 0);
            d->optForce->setChecked(true); // reads the fonts: no "Arial", none chosen
            QVERIFY(d->cboFonts->isEnabled() && d->cboFonts->currentIndex() == -1 && d->cboFonts->itemText(0) == "arial");
            d->chkBold->setChecked(true);
            d->cmdOK->click();
        });
        w.main.mnuFileExport_Click();
        // The read fonts are kept in program state after an empty first entry.
        QCOMPARE(programState().FontNames, QStringList({"", "Zeta", "arial"}));
        QCOMPARE(w.fake.helpContexts, QList<int>{400});
        // No font was chosen, so the face is empty, only bold is applied, and the note's text is
        // escaped as in notePage.
        QVERIFY(fileBytes(w.path("note.html")).contains("<font face=\"\" size=\"2\"> \r\n<b>\r\nΕλληνικά 😀<br>a &lt; b &amp; c\r\n</b>\r\n"));
        QCOMPARE(w.fake.messageTexts(), QStringList{"Do you want to see generated file?"});
        // No Yes answer is queued here, and nothing is opened.
        QVERIFY(w.fake.messages.last().buttons == MsgButtons::YesNo && w.fake.opened.isEmpty());
        w.unchanged(doc);
    }

    void links()
    {
        Window w;
        const QString key = w.add(KindHyper);
        const QList<LinkRow> rows = {{"X", "www.x.org", "WWW"}};
        Links(w.main).contentOf(key)->setBody(HyperBody{rows});
        const QByteArray doc = w.saved();
        // Setting FontNames beforehand means no font read is needed, and "Arial" matches a listed
        // name exactly, so the list selects it.
        programState().FontNames = QStringList{"", "Zeta", "Arial"};
        const QString page = w.path("links.html");
        w.fake.savePaths << page << "";
        w.fake.answers << MsgAnswer::Yes;
        // The first colour dialog is cancelled and the second returns nextColour, which becomes
        // the page background.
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
        // A forced export keeps hover C04000 and writes the chosen background.
        for (const char *part : {"<font face=\"Arial\" size=\"2\">", "A:hover:unknown {   COLOR: #C04000;",
                                 "bgcolor=\"#00FF00\"", "<a href=\"http://www.x.org\">X</a>"})
            QVERIFY2(written.contains(part), part);
        QVERIFY(w.fake.opened == QStringList{page} && w.fake.helpContexts == QList<int>{70});
        // A cancelled save dialog closes the dialog and writes nothing.
        onDialog<frmHTMLHyper>([](frmHTMLHyper *d) { d->cmdOK->click(); });
        w.main.mnuFileExport_Click();
        // No modal window is left open, and the page from the first export is untouched.
        QVERIFY(!QApplication::activeModalWidget() && fileBytes(page) == written);
        QCOMPARE(Links(w.main).contentOf(key)->body().links, rows);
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
        // A 64-byte limit is smaller than the page head alone, so writing the page over the old
        // file cannot finish.
        const struct rlimit small = {64, saved.rlim_max};
        const QString old = w.file("old.html", "old");
        for (const QString &page : {w.dir.path(), old}) {
            w.fake.savePaths << page;
            onDialog<frmHTMLNote>([](frmHTMLNote *d) { d->cmdOK->click(); });
            // The limit applies only during the export over the old page, and it is restored right
            // after.
            setrlimit(RLIMIT_FSIZE, page == old ? &small : &saved);
            w.main.mnuFileExport_Click();
            setrlimit(RLIMIT_FSIZE, &saved);
            // Exactly one error is reported, and the question about the generated file is never
            // asked.
            QVERIFY(w.fake.errorReports.size() == 1 && w.fake.messages.isEmpty());
            const ErrorDetails report = w.fake.errorReports.takeFirst();
            // The report names htmlSave() in mdlVariables as its procedure and module, and the
            // error dialog's answer goes unused.
            QVERIFY(report.procedure + report.module == "htmlSave()mdlVariables" && !report.answerUsed);
            QVERIFY2(report.description.startsWith("Cannot write " + page + ": ") && report.number != 0,
                     qPrintable(report.description));
            w.unchanged(doc);
        }
        // The older page keeps its bytes after the failed write.
        QCOMPARE(fileBytes(old), "old");
    }

    void boxRules()
    {
        using Rule = QString (*)(const QString &);
        // Leaving a column box turns text, 0 or "1e3" into "1", caps at 32000 and keeps "2.5". The
        // arrows step by one, clamped to 1..32000. A quality box turns text and values over 100
        // into "100", and an empty box stepped down reads as 100 and gives "99".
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
        c.columns = "2.5", c.bold = true, c.font = "Zeta", c.thumbQuality = "-5", c.imageQuality = "abc";
        AlbumExport e = AlbumExportOptions(c);
        // "2.5" columns round to 2, while "3.5" below rounds to 4. Unforced, bold and the chosen
        // font are ignored in favour of "verdana, arial" at size 2.
        QVERIFY(e.options.perRow == 2 && e.options.face == "verdana, arial" && !e.options.bold && e.options.size == 2);
        // "-5" becomes 0 and "abc" becomes 100. bigImages is on when compressImages is left at its
        // default.
        QVERIFY(e.thumbQuality == 0 && e.imageQuality == 100 && e.bigImages && e.options.kind == HtmlKind::Album);
        c.columns = "3.5", c.forced = true, c.sizeItem = "4 (14 pt)", c.compressThumbs = c.compressImages = false;
        e = AlbumExportOptions(c);
        QVERIFY(e.options.perRow == 4 && e.options.face == "Zeta" && e.options.bold && e.options.size == 4);
        // With compression off, both qualities are 100 whatever the boxes hold, and bigImages
        // follows compressImages to false.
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
            // Bit 0 selects list mode and bit 1 selects big images. broken marks the pictures
            // expected to give the blue substitute: the missing, empty, noise and FIFO files.
            // cut.jpg still decodes.
            const bool listMode = mode & 1, big = mode & 2, broken[] = {0, 0, 1, 1, 1, 1, 0};
            const QString out = dir.filePath(QString::number(mode));
            QDir().mkpath(out);
            // 60 and 60 are the qualities. The low case at the end shows that 10 gives a smaller
            // big image.
            const AlbumPictureFiles files(Source(paths, listMode), out, 60, 60, big);
            for (int n = 1; n <= names.size(); ++n) {
                const AlbumPictureFiles::Result result = files.write(n);
                // With copies in list mode a file that cannot be read ends the run.
                QVERIFY2(result.ok != (listMode && !big && (n == 3 || n == 6)), qPrintable(names[n - 1]));
                const QImage thumb(out + QStringLiteral("/image%1.jpg").arg(n), "JPG");
                // Every picture gets a thumbnail at most 128 wide, and its pixel has a red below
                // 100 only when it is the blue substitute.
                QVERIFY2(thumb.width() <= 128 && (thumb.pixelColor(1, 1).red() < 100) == broken[n - 1], qPrintable(names[n - 1]));
                // A thumbnail without its picture gets nothing more.
                const QString other = big ? QStringLiteral("imgb%1.jpg").arg(n) : names[n - 1];
                // Outside list mode a substitute thumbnail gets no big image or copy. A failed
                // write leaves none either.
                QCOMPARE(QFileInfo::exists(out + '/' + other), (listMode || !broken[n - 1]) && result.ok);
            }
        }
        // In mode 3 the 400x300 picture gives a 128x96 thumbnail, keeping its 4:3 shape, and a big
        // image of full size.
        QCOMPARE(QImageReader(dir.filePath("3/image1.jpg")).size(), QSize(128, 96));
        QCOMPARE(QImageReader(dir.filePath("3/imgb1.jpg")).size(), QSize(400, 300));
        // The transparent picture is drawn on white, so its thumbnail is white.
        QCOMPARE(QImage(dir.filePath("3/image2.jpg")).pixelColor(25, 25).lightness(), 255); // on white
        const AlbumPictureFiles low(Source(paths, false), dir.path(), 10, 10, true);
        // Quality 10 makes imgb1.jpg smaller than the one written at 60 in mode 2.
        QVERIFY(low.write(1).ok && QFileInfo(dir.filePath("imgb1.jpg")).size() < QFileInfo(dir.filePath("2/imgb1.jpg")).size());
    }

    void copiesKeepTheUsersFiles()
    {
        QTemporaryDir dir;
        const QString out = dir.filePath("out");
        QDir().mkpath(out + "/b");
        const QString a = Picture(dir.filePath("sea.png"), {20, 20}, Qt::green, "PNG");
        const QString b = Picture(out + "/b/sea.png", {30, 30}, Qt::yellow, "PNG");
        const QString inside = Picture(out + "/own\\pic.png", {10, 10}, Qt::gray, "PNG");
        // out/sea.png now holds the same bytes as b/sea.png, but not those of a.
        QFile::copy(b, out + "/sea.png"); // another picture of the same name
        const QByteArray before = fileBytes(out + "/sea.png") + fileBytes(inside);
        AlbumExportSource source = Source({a, b, inside, dir.filePath("gone.png")}, true);
        const AlbumPictureFiles files(source, out, 60, 60, false);
        // The one of the same bytes is kept, so is the first's copy the second time, and the picture itself.
        QCOMPARE(QStringList({files.write(1).target, files.write(2).target, files.write(1).target, files.write(3).target}),
                 QStringList({"sea (2).png", "sea.png", "sea (2).png", "own\\pic.png"}));
        // None of the writes touched the user's file that was already in the output folder, nor
        // the picture inside it.
        QCOMPARE(fileBytes(out + "/sea.png") + fileBytes(inside), before);
        QCOMPARE(fileBytes(out + "/sea (2).png"), fileBytes(a));
        const AlbumPictureFiles::Result gone = files.write(4);
        // A missing source fails with a description that names its path.
        QVERIFY(!gone.ok && gone.description.startsWith("Cannot copy " + dir.filePath("gone.png") + ": "));

        source.pictures[0].path = Picture(out + "/image2.jpg", {10, 10}, Qt::red, "JPG");
        // A picture sitting where thumbnail 2 will be written is reported. A picture outside the
        // output folder gives an empty path.
        QCOMPARE(AlbumPictureFiles(source, out, 60, 60, false).overwrittenPicture(), out + "/image2.jpg");
        QCOMPARE(AlbumPictureFiles(Source({a}, true), out, 60, 60, true).overwrittenPicture(), QString());
    }

    void dialogAndExport()
    {
        MainWindow w;
        frmReadFont::fontSource = [] { return QStringList{"Arial"}; };
        const QString other = w.add(KindAlbum);
        // This album's picture does not exist, and only the selected album is exported.
        Albums(w.main).store().setPictures(other, {{w.path("x.jpg"), "x"}});
        w.add(KindAlbum);
        Albums(w.main).store().setPictures(w.main.SelectedKey(), {{Picture(w.path("p1.jpg"), {64, 64}, Qt::red, "JPG"), "one"},
                                                                  {Picture(w.path("p2.jpg"), {64, 64}, Qt::red, "JPG"), "two"}});
        w.fake.savePaths << w.path("album.html");
        onDialog<frmHTMLAlbum>([&](frmHTMLAlbum *d) {
            // The tab text is compared exactly as the dialog shows it.
            QVERIFY(d->tabOption->tabText(1) == "&Advaced" && d->lblHint->isHidden());
            d->tabOption->setCurrentIndex(1);
            d->chkImage->setChecked(false);
            // Clearing chkImage shows both hints and disables the image quality box.
            QVERIFY(!d->lblHint->isHidden() && !d->imgHint->isHidden() && !d->txtImageComp->isEnabled());
            d->UpDown->down->click();
            d->upThumb->up->click();
            // One step down gives 4 and one step up gives 61, as the box rules step by one.
            QVERIFY(d->txtCol->text() == "4" && d->txtThumbComp->text() == "61");
            d->cmdHelp->click();
            d->cmdOK->click();
        });
        w.main.mnuFileExport_Click();
        QCOMPARE(w.fake.helpContexts, QList<int>{60});
        const QByteArray page = fileBytes(w.path("album.html"));
        // The page comes from the selected album only: picture 2 is named and no third image
        // exists.
        QVERIFY(page.contains("p2.jpg") && page.contains("image2.jpg") && !page.contains("image3"));
        // The thumbnail is written, but with chkImage cleared no imgb file is.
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
            // Runs after each picture, the missing second one included. It records the progress
            // text and checks that the progress window is application-modal while the main
            // window's menu is disabled.
            converter.afterPicture = [&](int n, frmProcess &process) {
                texts << process.txtInfo->text();
                modal = process.windowModality() == Qt::ApplicationModal && !w.enabled("mnuFileNew");
                // 6000 bytes is below the size of a noisy 200x200 JPEG, so imgb3.jpg cannot be
                // written.
                const struct rlimit small = {6000, saved.rlim_max};
                if (n == 3 && !full)
                    process.cmdCancel->click();
                else if (n == 2 && full)
                    setrlimit(RLIMIT_FSIZE, &small);
            };
            HtmlOptions options;
            options.path = w.path("out/album.html");
            options.kind = HtmlKind::Album;
            // Both runs use a converter with qualities 60, and both pass a null final argument.
            htmlSave(w.main, options, pictures, true, converter, nullptr);
            setrlimit(RLIMIT_FSIZE, &saved);
            QCOMPARE(texts, QStringList({"Converting image 1/5...", "Converting image 2/5...", "Converting image 3/5..."})
                                .mid(0, full ? 2 : 3));
            // Only the full run writes the page and asks the question after it, so exactly one
            // message appears there.
            QVERIFY(modal && w.enabled("mnuFileNew") && w.fake.messages.size() == int(full)); // the question after the page
            QVERIFY(QFileInfo::exists(w.path("out/imgb1.jpg")) && !QFileInfo::exists(w.path("out/image4.jpg")));
            // Cancel comes after picture 3 is made, so imgb3.jpg exists. In the full run the size
            // limit stops it.
            QCOMPARE(QFileInfo::exists(w.path("out/imgb3.jpg")), !full);
            QCOMPARE(fileBytes(options.path).contains("image5.jpg"), full); // the page is still written
            QCOMPARE(w.fake.errorReports.size(), int(full));
            // The error report's answer goes unused.
            QVERIFY(!full || !w.fake.errorReports[0].answerUsed);
            if (full)
                QCOMPARE(w.fake.errorReports[0].procedure + w.fake.errorReports[0].description,
                         "SaveThumbs()Cannot write " + w.path("out/imgb3.jpg") + ": File too large");
        }
    }
};

QTEST_MAIN(TestHtmlExport)
#include "test_htmlexport.moc"
