#pragma once
// The HTML page of an exported note, hyperlink page or album, built whole in
// memory: UTF-8 with a byte-order mark, every line ended by CR LF. Titles,
// note text, link titles and picture titles are shown as the user wrote
// them: "&", "<" and ">" become their entities, and so does a double quote
// inside an attribute; text without them is written as it stands.

#include "tree/Document.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace cairn {

enum class HtmlKind { Note, Album, Hyper };

// What the page writer is told: the export dialog's choices.
struct HtmlOptions {
    QString path;  // the page file
    QString title; // the page title
    HtmlKind kind = HtmlKind::Note;
    QString face; // the font face, as given ("verdana, arial"; "" for none)
    int size = 2; // the HTML font size, 1 to 7
    bool underline = false; // not written on a hyperlink page
    bool bold = false;
    bool italic = false;
    QString textColour = QStringLiteral("000000"); // six hexadecimal digits
    QString background = QStringLiteral("FFFFFF");
    QString text;   // the note, every line break one LF
    int perRow = 0; // album pictures per table row; 0 or less: all in one row
    // The hyperlink page's style block with its four link colours.
    bool linkStyle = false;
    QString link = QStringLiteral("0000FF");
    QString visited = QStringLiteral("800080");
    QString active = QStringLiteral("FF0000");
    QString hover = QStringLiteral("FF9933");

    bool operator==(const HtmlOptions &o) const;
};

// One album cell: the picture's title and the file its thumbnail links to.
struct HtmlCell {
    QString title;
    QString target;
};

// The page's bytes: a note page from the options alone, a hyperlink page
// with one line per link, an album page with one cell per picture, whose
// thumbnail is "image" + its number + ".jpg".
QByteArray HtmlPageBytes(const HtmlOptions &options, const QList<LinkRow> &links = {},
                         const QList<HtmlCell> &cells = {});

// The address a link row's line gives: a "WWW" target gets "http://" unless
// it has "http://" or "https://" already.
QString LinkHref(const LinkRow &link);
// A file name or path as an href: "%", "#", "?", double quotes and
// backslashes escaped, each as its percent code.
QString FileHref(const QString &name);
// What picture n (from 1) of an album page links to: its large picture
// "imgb{n}.jpg" when big images are made, else its own file, copied beside
// the page.
QString PictureTarget(int n, const QString &path, bool bigImages);

// Six upper-case hexadecimal digits, red, green, blue: 33023 gives "FF8000".
QString HtmlColour(quint32 colour);
// The HTML size of a point size: below 8 gives 1, up to 10 gives 2, then
// up to 12, 15, 18 and 24 give 3 to 6, and above 24 gives 7.
int HtmlSizeOfPoints(double points);

} // namespace cairn
