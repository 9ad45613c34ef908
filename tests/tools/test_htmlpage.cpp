// The exported pages byte for byte, the colour strings and HTML sizes, the
// font reader's estimates, and what the export dialogs' choices give the writer.
#include "tools/FontList.h"
#include "tools/HtmlExportOptions.h"
#include "tools/HtmlPage.h"

#include <QTest>

using namespace cairn;

namespace {

// The BOM, then every line with its CR LF.
QByteArray Page(const QStringList &lines)
{
    return "\xEF\xBB\xBF" + (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

QStringList Head(const QString &title, const QStringList &style = {})
{
    return QStringList{"<html>", "<head>", "<meta name=\"GENERATOR\" content=\"Tamrick Cairnholder 1.0\">",
                       "<title>" + title + "</title>"}
        + style + QStringList{"</head>", "<body bgcolor=\"#FFFFFF\" text=\"#000000\" > "};
}

const QStringList Ending = {"</body>", "</html>"};

} // namespace

class TestHtmlPage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void notePage()
    {
        HtmlOptions o;
        o.title = QStringLiteral("Q&A <1>");
        o.face = QStringLiteral("Arial");
        o.size = 3;
        o.bold = o.underline = true;
        o.text = QStringLiteral("a  b\nx   y\n<i>Ελληνικά 中文 😀</i> & \"q\"\u00a0");
        QCOMPARE(HtmlPageBytes(o),
                 Page(Head("Q&A <1>") + QStringList{"<font face=\"Arial\" size=\"3\"> ", "<b><u>",
                                                    "a&nbsp;&nbsp;b<br>x&nbsp;&nbsp; y<br><i>Ελληνικά 中文 😀</i> & \"q\"\u00a0",
                                                    "</b></u>", "</font>"} + Ending));
        o = HtmlOptions();
        QCOMPARE(HtmlPageBytes(o), Page(Head("") + QStringList{"<font face=\"\" size=\"2\"> ", "", "", "", "</font>"} + Ending));
    }

    void linkPage()
    {
        const QList<LinkRow> rows = {{"Home", "www.x.org", "WWW"},        {"Secure", "HTTPS://y.org", "WWW"},
                                     {"Plain", "http://z.org/?a=\"b\"#c", "WWW"}, {"Trip", "/p/trip #2?100%\".jpg", "File"},
                                     {"Mail", "mailto:a@b.org?subject=x#y", "Email"}};
        const QStringList lines = {"<a href=\"http://www.x.org\">Home</a><br>", "<a href=\"HTTPS://y.org\">Secure</a><br>",
                                   "<a href=\"http://z.org/?a=%22b%22#c\">Plain</a><br>",
                                   "<a href=\"/p/trip %232%3F100%25%22.jpg\">Trip</a><br>",
                                   "<a href=\"mailto:a@b.org?subject=x#y\">Mail</a><br>"};
        HtmlOptions o;
        o.kind = HtmlKind::Hyper;
        o.title = QStringLiteral("Links");
        o.face = QStringLiteral("verdana, arial");
        o.bold = o.italic = o.underline = true;
        const QStringList body = QStringList{"<font face=\"verdana, arial\" size=\"2\"> ", "<b><i>"} + lines
            + QStringList{"</b></i>", "</font>"} + Ending;
        QCOMPARE(HtmlPageBytes(o, rows), Page(Head("Links") + body));
        o.linkStyle = true;
        o.link = QStringLiteral("111111"), o.visited = QStringLiteral("222222");
        o.active = QStringLiteral("333333"), o.hover = QStringLiteral("444444");
        const QStringList style = {"<STYLE type=text/css>", "A:link {    COLOR: #111111; TEXT-DECORATION: none }",
                                   "A:active {  COLOR: #333333; TEXT-DECORATION: none }",
                                   "A:visited {     COLOR: #222222; TEXT-DECORATION: none }",
                                   "A:hover:unknown {   COLOR: #444444; TEXT-DECORATION: none }", "</STYLE>"};
        QCOMPARE(HtmlPageBytes(o, rows), Page(Head("Links", style) + body));
    }

    // Rows as "c" for a cell and "|" for a row break.
    void albumCells_data()
    {
        QTest::addColumn<int>("pictures");
        QTest::addColumn<int>("perRow");
        QTest::addColumn<QString>("rows");
        QTest::newRow("none") << 0 << 3 << "";
        QTest::newRow("a multiple of the row") << 4 << 2 << "cc|cc|";
        QTest::newRow("a row and a part") << 3 << 2 << "cc|c";
        QTest::newRow("0 per row: one row") << 3 << 0 << "ccc";
    }
    void albumCells()
    {
        QFETCH(int, pictures);
        QFETCH(int, perRow);
        QFETCH(QString, rows);
        HtmlOptions o;
        o.kind = HtmlKind::Album;
        o.face = QStringLiteral("F");
        o.bold = o.underline = true;
        o.perRow = perRow;
        QList<HtmlCell> cells;
        for (int n = 1; n <= pictures; ++n)
            cells.append({QStringLiteral("<T%1>").arg(n), n == 1 ? "trip #1.jpg" : PictureTarget(n, "C:\\a/b\\p.jpg", n > 2)});
        QStringList lines = Head("") + QStringList{"<div align=\"center\">", "<center>",
                                                   "<table border=\"0\" width=\"100%\" cellspacing=\"0\" cellpadding=\"0\">", "<tr>"};
        int n = 0;
        for (QChar c : rows) {
            if (c == u'|') {
                lines << "</tr>" << "<tr>";
                continue;
            }
            ++n;
            const QString target = n == 1 ? "trip %231.jpg" : n > 2 ? QStringLiteral("imgb%1.jpg").arg(n) : "p.jpg";
            lines << QStringLiteral("<td width=\"20%\" valign=\"top\" align=\"center\"><font face=\"F\" size=\"2\"><a href=\"%1\">"
                                    "<img border=\"0\" src=\"image%2.jpg\"><br><b><u><T%2></u></b></a><br><br><br></font></td>")
                         .arg(target).arg(n);
        }
        QCOMPARE(HtmlPageBytes(o, {}, cells), Page(lines + QStringList{"</tr>", "</table>", "</center>", "</div>"} + Ending));
    }

    void coloursAndSizes()
    {
        int r, g, b;
        const QList<std::tuple<quint32, int, int, int, QString>> colours = {
            {0, 0, 0, 0, "000000"}, {16777215, 255, 255, 255, "FFFFFF"}, {33023, 255, 128, 0, "FF8000"},
            {16711680, 0, 0, 255, "0000FF"}, {10, 10, 0, 0, "0A0000"}, {0x0F0F0F, 15, 15, 15, "0F0F0F"}};
        for (const auto &[colour, red, green, blue, text] : colours) {
            ColorToRGB(colour, r, g, b);
            QCOMPARE(QList<int>({r, g, b}), QList<int>({red, green, blue}));
            QCOMPARE(HtmlColour(colour), text);
        }
        const QList<QPair<double, int>> sizes = {{7.5, 1}, {8, 2},  {10, 2},   {10.5, 3}, {12, 3},
                                                 {15, 4},  {18, 5}, {24, 6},   {24.5, 7}, {26, 7}};
        for (const auto &[points, size] : sizes)
            QCOMPARE(HtmlSizeOfPoints(points), size);
    }

    // Fonts read one a tenth of a second: an estimate after fonts 120 and
    // 239 of 300; none for 119; halves to the even neighbour.
    void fontEstimates()
    {
        const auto shown = [](int count, double started, const std::function<double(int)> &at) {
            FontReadEstimate estimate(count, started);
            QStringList texts;
            for (int i = 1; i <= count; ++i)
                if (const QString text = estimate.after(i, at(i)); !text.isEmpty())
                    texts << QString::number(i) + u':' + text.mid(11);
            return texts;
        };
        const auto tenths = [](int i) { return i / 10.0; };
        QCOMPARE(shown(300, 0.4, tenths), QStringList({"120:18 seconds", "239:6 seconds"}));
        QCOMPARE(shown(119, 0, tenths), QStringList());
        QCOMPARE(shown(121, 0, [](int i) { return i < 120 ? 0.0 : 300.0; }), QStringList({"120:2 seconds"}));
        QCOMPARE(ListedFontNames({"", "Zeta", "arial", "Beta"}), QStringList({"arial", "Beta", "Zeta"}));
    }

    void dialogOptions()
    {
        const NoteExportSource note{"a\nb", "Georgia", 12, false, true, false, 16711680};
        NoteExportChoice forced{"/p.html", "T", true, "Arial", "2 (10 pt)", false, false, false, 0, 0xFFFFFF};
        HtmlOptions want;
        want.path = "/p.html", want.title = "T", want.text = "a\nb", want.face = "Arial";
        QCOMPARE(NoteExportOptions(forced, note), want);
        // The note's own style, whatever the forced controls hold.
        NoteExportChoice same = forced;
        same.forced = false, same.fore = 0x00FF00, same.back = 0x00FF00, same.bold = true;
        want.face = "Georgia", want.size = 3, want.italic = true, want.textColour = "0000FF";
        QCOMPARE(NoteExportOptions(same, note), want);

        HyperExportChoice links{"/l.html", "L", true, "", "", true, false};
        HtmlOptions page;
        page.path = "/l.html", page.title = "L", page.kind = HtmlKind::Hyper, page.bold = true;
        page.linkStyle = true, page.hover = "C04000";
        QCOMPARE(HyperExportOptions(links), page);
        links.forced = false, links.background = 0x00FF00;
        page.bold = page.linkStyle = false, page.hover = "FF9933", page.face = "verdana, arial";
        QCOMPARE(HyperExportOptions(links), page);
    }
};

QTEST_GUILESS_MAIN(TestHtmlPage)
#include "test_htmlpage.moc"
