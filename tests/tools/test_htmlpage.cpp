// The exported pages byte for byte, the colour strings and HTML sizes, the
// font reader's estimates, and what the export dialogs' choices give the writer.
#include "pages/FontList.h"
#include "tools/HtmlExportOptions.h"
#include "tools/HtmlPage.h"

#include <QTest>

using namespace cairn;

namespace {

// The BOM, then every line with its CR LF: the head, then body and the end.
QByteArray Page(const QString &title, const QStringList &body, const QStringList &style = {})
{
    const QStringList lines = QStringList{"<html>", "<head>", "<meta name=\"GENERATOR\" content=\"Tamrick Cairnholder 1.0\">",
                                          "<title>" + title + "</title>"}
        + style + QStringList{"</head>", "<body bgcolor=\"#FFFFFF\" text=\"#000000\" > "} + body
        + QStringList{"</body>", "</html>", ""};
    return "\xEF\xBB\xBF" + lines.join("\r\n").toUtf8();
}

} // namespace

class TestHtmlPage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void notePage()
    {
        HtmlOptions o;
        QCOMPARE(HtmlPageBytes(o), Page("", {"<font face=\"\" size=\"2\"> ", "", "", "", "</font>"}));
        o.title = "Q&A <1>", o.face = "Arial", o.size = 3, o.bold = o.underline = true;
        o.text = "a  b\nx   y\n<i>Ελληνικά 中文 😀</i> & \"q\"\u00a0";
        QCOMPARE(HtmlPageBytes(o), Page("Q&A <1>", {"<font face=\"Arial\" size=\"3\"> ", "<b><u>",
                                                    "a&nbsp;&nbsp;b<br>x&nbsp;&nbsp; y<br><i>Ελληνικά 中文 😀</i> & \"q\"\u00a0",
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
        o.kind = HtmlKind::Hyper, o.face = "verdana, arial", o.bold = o.italic = o.underline = true;
        QCOMPARE(HtmlPageBytes(o, rows), Page("", body));
        o.linkStyle = true, o.link = "111111", o.visited = "222222", o.active = "333333", o.hover = "444444";
        QCOMPARE(HtmlPageBytes(o, rows), Page("", body, {"<STYLE type=text/css>", "A:link {    COLOR: #111111; TEXT-DECORATION: none }",
                                                         "A:active {  COLOR: #333333; TEXT-DECORATION: none }",
                                                         "A:visited {     COLOR: #222222; TEXT-DECORATION: none }",
                                                         "A:hover:unknown {   COLOR: #444444; TEXT-DECORATION: none }", "</STYLE>"}));
    }

    // Picture 1 links to its own file, 2 to its own name, the others to their
    // large pictures; rows as "c" for a cell and "|" for a row break.
    void albumCells()
    {
        const QList<std::tuple<int, int, QString>> albums = {{0, 3, ""}, {4, 2, "cc|cc|"}, {3, 2, "cc|c"}, {3, 0, "ccc"}};
        for (const auto &[pictures, perRow, rows] : albums) {
            HtmlOptions o;
            o.kind = HtmlKind::Album, o.face = "F", o.bold = o.underline = true, o.perRow = perRow;
            QList<HtmlCell> cells;
            for (int n = 1; n <= pictures; ++n)
                cells.append({QString("<T%1>").arg(n), n == 1 ? "trip #1.jpg" : PictureTarget(n, "C:\\a/b\\p.jpg", n > 2)});
            QStringList body = {"<div align=\"center\">", "<center>",
                                "<table border=\"0\" width=\"100%\" cellspacing=\"0\" cellpadding=\"0\">", "<tr>"};
            int n = 0;
            for (QChar c : rows) {
                if (c == u'|') {
                    body << "</tr>" << "<tr>";
                    continue;
                }
                ++n;
                body << QString("<td width=\"20%\" valign=\"top\" align=\"center\"><font face=\"F\" size=\"2\"><a href=\"%1\">"
                                "<img border=\"0\" src=\"image%2.jpg\"><br><b><u><T%2></u></b></a><br><br><br></font></td>")
                            .arg(n == 1 ? "trip %231.jpg" : n == 2 ? "p.jpg" : QString("imgb%1.jpg").arg(n)).arg(n);
            }
            QCOMPARE(HtmlPageBytes(o, {}, cells), Page("", body + QStringList{"</tr>", "</table>", "</center>", "</div>"}));
        }
    }

    void coloursAndSizes()
    {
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
        QCOMPARE(sizes, QList<int>({1, 2, 2, 3, 3, 4, 5, 6, 7, 7}));
    }

    // Fonts read one a tenth of a second: estimates after fonts 120 and 239
    // of 300; none for 119; a half goes to the even neighbour.
    void fontEstimates()
    {
        const auto shown = [](int count, double started, const std::function<double(int)> &at) {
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
        QCOMPARE(shown(121, 0, [](int i) { return i < 120 ? 0.0 : 300.0; }), QStringList({"120:Remaining: 2 seconds"}));
    }

    void dialogOptions()
    {
        const NoteExportSource note{"a\nb", "Georgia", 12, false, true, false, 16711680};
        NoteExportChoice forced{{"/p.html", "T", true, "Arial", "2 (10 pt)", false, false}, false, 0, 0xFFFFFF};
        HtmlOptions want;
        want.path = "/p.html", want.title = "T", want.text = "a\nb", want.face = "Arial";
        QCOMPARE(NoteExportOptions(forced, note), want);
        // The note's own style, whatever the forced controls hold.
        forced.forced = false, forced.fore = forced.back = 0x00FF00, forced.bold = true;
        want.face = "Georgia", want.size = 3, want.italic = true, want.textColour = "0000FF";
        QCOMPARE(NoteExportOptions(forced, note), want);

        HyperExportChoice links{{"/l.html", "L", true, "", "", true, false}};
        HtmlOptions page;
        page.path = "/l.html", page.title = "L", page.kind = HtmlKind::Hyper, page.bold = page.linkStyle = true;
        page.hover = "C04000";
        QCOMPARE(HyperExportOptions(links), page);
        links.forced = false, links.background = 0x00FF00;
        page.bold = page.linkStyle = false, page.hover = "FF9933", page.face = "verdana, arial";
        QCOMPARE(HyperExportOptions(links), page);
    }
};

QTEST_GUILESS_MAIN(TestHtmlPage)
#include "test_htmlpage.moc"
