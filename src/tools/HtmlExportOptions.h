#pragma once
// What the note and hyperlink export dialogs hand the page writer, from the
// state of their controls, window-free.

#include "pages/PageExport.h"
#include "tools/HtmlPage.h"

namespace cairn {

// The size list of the export dialogs; an item's first character is its HTML size.
QStringList HtmlSizeItems();
// The HTML size of a size item: its first character; fallback for none.
int HtmlSizeOfItem(const QString &item, int fallback);

// What every export dialog gives the writer: the page's path and title,
// and the font part.
struct ExportChoice {
    QString path;
    QString title;
    bool forced = false; // optForce
    QString font;        // the chosen font ("" when none is)
    QString sizeItem;    // the chosen size item
    bool bold = false;
    bool italic = false;
};

// The note export dialog: the note's own style (optSame) or the one chosen.
struct NoteExportChoice : ExportChoice {
    bool underline = false;
    quint32 fore = 0;        // text colour
    quint32 back = 0xFFFFFF; // background
};
HtmlOptions NoteExportOptions(const NoteExportChoice &choice, const NoteExportSource &note);

// The hyperlink export dialog: the browser's link colours (optSame) or the
// font and five colours chosen.
struct HyperExportChoice : ExportChoice {
    quint32 link = 0xFF0000;     // blue
    quint32 visited = 0x800080;  // purple
    quint32 active = 0x0000FF;   // red
    quint32 hover = 0x0040C0;    // brown orange
    quint32 background = 0xFFFFFF;
};
HtmlOptions HyperExportOptions(const HyperExportChoice &choice);

} // namespace cairn
