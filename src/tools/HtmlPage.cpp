/*
 * Builds a whole HTML page in memory as lines, then as bytes. HtmlPageBytes estimates the size and
 * writes the head from the options. It then writes the note text, the link lines or the album
 * table according to the kind, followed by the ending. User text goes through the escaping
 * helpers, and an href through LinkHref or FileHref and then attribute escaping. The colour and
 * size helpers turn stored values into the strings and numbers HtmlOptions holds.
 */
#include "tools/HtmlPage.h"

#include "pages/FontList.h"
#include "platform/Files.h"
#include "platform/ShellOpen.h"

#include <QRegularExpression>

#include <algorithm>

namespace cairn {

namespace {

// The page in the making: each line with its CR LF.
class PageLines {
public:
    // Reserving the estimate made by HtmlPageBytes keeps the page from reallocating as lines are
    // appended.
    explicit PageLines(qsizetype expected) { m_page.reserve(expected); }
    void add(const QString &line)
    {
        m_page += line;
        m_page += QLatin1String("\r\n");
    }
    // A left fold appends the parts in the order given and then one line end, so one call makes
    // one line.
    template <typename... Parts>
    void add(const Parts &...parts)
    {
        (m_page += ... += parts);
        m_page += QLatin1String("\r\n");
    }
    QByteArray bytes() const { return QByteArrayLiteral("\xEF\xBB\xBF") + m_page.toUtf8(); }

private:
    QString m_page;
};

QString OpeningTags(bool bold, bool italic, bool underline)
{
    QString tags;
    if (bold)
        tags += QLatin1String("<b>");
    if (italic)
        tags += QLatin1String("<i>");
    if (underline)
        tags += QLatin1String("<u>");
    return tags;
}

// The entity a character of the user's text is written as, or nullptr for
// one written as it is; a double quote only inside an attribute value.
const char *Entity(QChar c, bool attribute)
{
    switch (c.unicode()) {
    case u'&': return "&amp;";
    case u'<': return "&lt;";
    case u'>': return "&gt;";
    case u'"': return attribute ? "&quot;" : nullptr;
    default: return nullptr;
    }
}

QString Escaped(const QString &text, bool attribute)
{
    QString escaped;
    escaped.reserve(text.size());
    // One pass, each character either copied or replaced by its entity: "a<b & c" gives "a&lt;b
    // &amp; c".
    for (const QChar c : text) {
        if (const char *entity = Entity(c, attribute))
            escaped += QLatin1String(entity);
        else
            escaped += c;
    }
    return escaped;
}

// Whether a link row is written as a link: a web address always, an e-mail
// address with its "mailto:", a file or folder as a path (no scheme but a
// drive letter or "file:"). Any other target is written as text.
bool LinkIsLive(const LinkRow &link)
{
    if (link.kind == LinkKindWeb)
        return true;
    if (link.kind == LinkKindEmail)
        return link.target.startsWith(MailtoPrefix, Qt::CaseInsensitive);
    // A path: no scheme but a drive letter or "file:".
    static const QRegularExpression scheme(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]+):"));
    const QRegularExpressionMatch match = scheme.match(link.target);
    return !match.hasMatch() || match.captured(1).compare(QLatin1String("file"), Qt::CaseInsensitive) == 0;
}

// Text as a page shows it, and an attribute value ('"' as "&quot;" too).
QString HtmlText(const QString &text) { return Escaped(text, false); }
QString HtmlAttribute(const QString &value) { return Escaped(value, true); }

// The note as the page shows it: a line break becomes "<br>", every two
// blanks from the left "&nbsp;&nbsp;", and markup characters their entities.
QString NoteLine(const QString &text)
{
    QString line;
    // Room for some growth, as entities and "<br>" are longer than the characters they replace.
    line.reserve(text.size() + text.size() / 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\n') {
            line += QLatin1String("<br>");
        } else if (c == u' ' && i + 1 < text.size() && text.at(i + 1) == u' ') {
            line += QLatin1String("&nbsp;&nbsp;");
            ++i;
        } else if (const char *entity = Entity(c, false)) {
            line += QLatin1String(entity);
        } else {
            line += c;
        }
    }
    return line;
}

void Head(PageLines &page, const HtmlOptions &o)
{
    page.add(QStringLiteral("<html>"));
    page.add(QStringLiteral("<head>"));
    page.add(QStringLiteral("<meta name=\"GENERATOR\" content=\"Tamrick Cairnholder 1.0\">"));
    page.add(QStringLiteral("<title>"), HtmlText(o.title), QStringLiteral("</title>"));
    // The style block is written only for a hyperlink page whose options ask for it; each rule
    // puts a colour's six digits after "#".
    if (o.kind == HtmlKind::Hyper && o.linkStyle) {
        page.add(QStringLiteral("<STYLE type=text/css>"));
        const QString rule = QStringLiteral("; TEXT-DECORATION: none }");
        page.add(QStringLiteral("A:link {    COLOR: #"), o.link, rule);
        page.add(QStringLiteral("A:active {  COLOR: #"), o.active, rule);
        page.add(QStringLiteral("A:visited {     COLOR: #"), o.visited, rule);
        page.add(QStringLiteral("A:hover:unknown {   COLOR: #"), o.hover, rule);
        page.add(QStringLiteral("</STYLE>"));
    }
    page.add(QStringLiteral("</head>"));
    page.add(QStringLiteral("<body bgcolor=\"#"), o.background, QStringLiteral("\" text=\"#"), o.textColour,
             QStringLiteral("\" > "));
}

QString FontTag(const HtmlOptions &o)
{
    return QStringLiteral("<font face=\"") + HtmlAttribute(o.face) + QStringLiteral("\" size=\"") + QString::number(o.size)
        + QStringLiteral("\">");
}

void Ending(PageLines &page)
{
    page.add(QStringLiteral("</body>"));
    page.add(QStringLiteral("</html>"));
}

} // namespace

bool HtmlOptions::operator==(const HtmlOptions &o) const
{
    // Compares each field of HtmlOptions, the note text and link colours included.
    return path == o.path && title == o.title && kind == o.kind && face == o.face && size == o.size
        && underline == o.underline && bold == o.bold && italic == o.italic && textColour == o.textColour
        && background == o.background && text == o.text && perRow == o.perRow && linkStyle == o.linkStyle
        && link == o.link && visited == o.visited && active == o.active && hover == o.hover;
}

QByteArray HtmlPageBytes(const HtmlOptions &o, const QList<LinkRow> &links, const QList<HtmlCell> &cells)
{
    // A rough size: 1024 for the fixed markup, the note text twice over for entities, and for each
    // link and each cell a fixed allowance plus its strings.
    qsizetype expected = 1024 + o.text.size() * 2 + o.title.size();
    for (const LinkRow &link : links)
        expected += 40 + link.title.size() + link.target.size();
    expected += cells.size() * (200 + o.face.size());
    PageLines page(expected);
    Head(page, o);
    switch (o.kind) {
    case HtmlKind::Note: {
        // The closing tags stand in the opening tags' order.
        const QString tags = OpeningTags(o.bold, o.italic, o.underline);
        page.add(FontTag(o), QStringLiteral(" "));
        page.add(tags);
        page.add(NoteLine(o.text));
        page.add(QString(tags).replace(u'<', QLatin1String("</")));
        page.add(QStringLiteral("</font>"));
        break;
    }
    case HtmlKind::Hyper: {
        // Underline is never passed for this kind, so a hyperlink page has bold and italic tags
        // only.
        const QString tags = OpeningTags(o.bold, o.italic, false);
        page.add(FontTag(o), QStringLiteral(" "));
        page.add(tags);
        for (const LinkRow &link : links) {
            // A live link becomes an anchor whose href is escaped for the attribute; any other row
            // is written as its title with the target in brackets, as plain text.
            if (LinkIsLive(link))
                page.add(QStringLiteral("<a href=\""), HtmlAttribute(LinkHref(link)), QStringLiteral("\">"),
                         HtmlText(link.title), QStringLiteral("</a><br>"));
            else
                page.add(HtmlText(link.title), QStringLiteral(" ("), HtmlText(link.target), QStringLiteral(")<br>"));
        }
        page.add(QString(tags).replace(u'<', QLatin1String("</")));
        page.add(QStringLiteral("</font>"));
        break;
    }
    case HtmlKind::Album: {
        page.add(QStringLiteral("<div align=\"center\">"));
        page.add(QStringLiteral("<center>"));
        page.add(QStringLiteral("<table border=\"0\" width=\"100%\" cellspacing=\"0\" cellpadding=\"0\">"));
        page.add(QStringLiteral("<tr>"));
        // A cell's closing tags are the opening ones in reverse.
        const QString open = OpeningTags(o.bold, o.italic, o.underline);
        QString close;
        if (o.underline)
            close += QLatin1String("</u>");
        if (o.italic)
            close += QLatin1String("</i>");
        if (o.bold)
            close += QLatin1String("</b>");
        const QString cellStart = QStringLiteral("<td width=\"20%\" valign=\"top\" align=\"center\">") + FontTag(o)
            + QStringLiteral("<a href=\"");
        int column = 0;
        // n counts from 1, so the first cell's thumbnail is "image1.jpg".
        for (qsizetype n = 1; n <= cells.size(); ++n) {
            const HtmlCell &cell = cells.at(n - 1);
            page.add(cellStart, HtmlAttribute(FileHref(cell.target)), QStringLiteral("\"><img border=\"0\" src=\"image"),
                     QString::number(n), QStringLiteral(".jpg\"><br>"), open, HtmlText(cell.title), close,
                     QStringLiteral("</a><br><br><br></font></td>"));
            // After every perRow cells the row is closed and a new one opened: with perRow 3 and 7
            // cells, rows end after cells 3 and 6. column is already 1 after the first cell, so a
            // perRow of 0 or less is never reached and all cells share one row.
            if (++column == o.perRow) {
                column = 0;
                page.add(QStringLiteral("</tr>"));
                page.add(QStringLiteral("<tr>"));
            }
        }
        page.add(QStringLiteral("</tr>"));
        page.add(QStringLiteral("</table>"));
        page.add(QStringLiteral("</center>"));
        page.add(QStringLiteral("</div>"));
        break;
    }
    }
    Ending(page);
    return page.bytes();
}

QString LinkHref(const LinkRow &link)
{
    if (link.kind == LinkKindWeb) {
        QString address = link.target;
        if (!address.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
            && !address.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
            address.prepend(QLatin1String("http://"));
        // A double quote becomes "%22"; attribute escaping later turns the other markup characters
        // into entities.
        return address.replace(u'"', QLatin1String("%22"));
    }
    if (link.kind == LinkKindEmail)
        return QString(link.target).replace(u'"', QLatin1String("%22"));
    // Any kind other than web or e-mail is taken as a file path.
    return FileHref(link.target);
}

QString FileHref(const QString &name)
{
    QString href = name;
    // "%" is replaced first, so the codes added after it are not escaped again: "a#b%" gives
    // "a%23b%25", not "a%2523b%25".
    href.replace(u'%', QLatin1String("%25"));
    href.replace(u'#', QLatin1String("%23"));
    href.replace(u'?', QLatin1String("%3F"));
    href.replace(u'"', QLatin1String("%22"));
    href.replace(u'\\', QLatin1String("%5C")); // a browser would read it as "/"
    return href;
}

QString PictureTarget(int n, const QString &path, bool bigImages)
{
    // Big images use the numbered large picture; otherwise the link goes to FileNameOf the
    // picture's path.
    return bigImages ? QStringLiteral("imgb%1.jpg").arg(n) : FileNameOf(path);
}

QString HtmlColour(quint32 colour)
{
    int red, green, blue;
    // The top byte is masked off before the conversion; each part is then written as two
    // upper-case digits, zero-padded, so 5 gives "05".
    ColorToRGB(colour & 0xFFFFFF, red, green, blue);
    QString s;
    for (int part : {red, green, blue})
        s += QStringLiteral("%1").arg(part, 2, 16, QLatin1Char('0')).toUpper();
    return s;
}

int HtmlSizeOfPoints(double points)
{
    // Bounds are inclusive: 8 and 10 give 2, 10.5 gives 3, 15 gives 4, 24 gives 6 and 24.5 gives
    // 7.
    if (points < 8)
        return 1;
    static const double upTo[] = {10, 12, 15, 18, 24};
    int size = 2;
    for (double bound : upTo) {
        if (points <= bound)
            return size;
        ++size;
    }
    return 7;
}

} // namespace cairn
