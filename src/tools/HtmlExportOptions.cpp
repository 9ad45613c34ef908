/*
 * Turns the state an export dialog hands over into the HtmlOptions the page writer takes. A forced
 * choice uses the dialog's font, size item, styles and colours. Otherwise a note keeps its own
 * font, size, styles and colour on white, and a hyperlink page gets a fixed face with the
 * remaining options at their defaults.
 */
#include "tools/HtmlExportOptions.h"

#include <QStringList>

namespace cairn {

QStringList HtmlSizeItems()
{
    return {QStringLiteral("1 (8 pt)"),  QStringLiteral("2 (10 pt)"), QStringLiteral("3 (12 pt)"),
            QStringLiteral("4 (14 pt)"), QStringLiteral("5 (18 pt)"), QStringLiteral("6 (24 pt)"),
            QStringLiteral("7 (26 pt)")};
}

int HtmlSizeOfItem(const QString &item, int fallback)
{
    // The first character is read as a number: "4 (14 pt)" gives 4, and an empty item gives the
    // fallback.
    return item.isEmpty() ? fallback : item.left(1).toInt();
}

HtmlOptions NoteExportOptions(const NoteExportChoice &c, const NoteExportSource &note)
{
    HtmlOptions o;
    o.path = c.path;
    o.title = c.title;
    o.kind = HtmlKind::Note;
    o.text = note.text;
    if (c.forced) {
        o.face = c.font;
        // Unlike the hyperlink page's fallback of 2, a forced note with no size chosen gets 0.
        o.size = HtmlSizeOfItem(c.sizeItem, 0);
        o.underline = c.underline;
        o.bold = c.bold;
        o.italic = c.italic;
        o.textColour = HtmlColour(c.fore);
        o.background = HtmlColour(c.back);
    } else {
        o.face = note.fontName;
        // The note's point size is mapped to an HTML size: 11 points gives 3.
        o.size = HtmlSizeOfPoints(note.size);
        o.underline = note.underline;
        o.bold = note.bold;
        o.italic = note.italic;
        o.textColour = HtmlColour(note.colour);
        o.background = HtmlColour(0xFFFFFF);
    }
    return o;
}

HtmlOptions HyperExportOptions(const HyperExportChoice &c)
{
    HtmlOptions o;
    o.path = c.path;
    o.title = c.title;
    o.kind = HtmlKind::Hyper;
    if (c.forced) {
        o.face = c.font;
        o.size = HtmlSizeOfItem(c.sizeItem, 2);
        o.bold = c.bold;
        o.italic = c.italic;
        o.background = HtmlColour(c.background);
        o.linkStyle = true;
        o.link = HtmlColour(c.link);
        o.visited = HtmlColour(c.visited);
        o.active = HtmlColour(c.active);
        o.hover = HtmlColour(c.hover);
    } else {
        o.face = QStringLiteral("verdana, arial");
    }
    return o;
}

} // namespace cairn
