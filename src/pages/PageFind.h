#pragma once
// What the find commands read from a page and hand back to it, as plain
// data: a page kind gives the contents of the page it shows, the find rules
// search them, and the kind shows the outcome.

#include <QList>
#include <QString>
#include <QStringList>

namespace cairn {

// What the find dialog searches (FindMode): the node names or the page of
// a kind.
enum FindModes : long { FindNodes = 1, FindNote, FindList, FindLinks, FindAlbum, FindItems };

// A thumbnail as a search sees it: its element number, the key of the
// album it belongs to and its title.
struct FindThumb {
    long index = 0;
    QString album;
    QString caption;
};

// The contents of a page, in the order the page shows them.
struct PageFindData {
    enum Form { Nothing, Text, Rows, Thumbs };
    Form form = Nothing;
    QString text;              // Text: the whole text, one LF per line break
    QList<QStringList> rows;   // Rows: each row's cells, its first column first
    int columns = -1;          // Rows: the columns the page shows (-1: every cell)
    bool otherColumns = false; // Rows: when no row begins with the text, look inside the other columns
    QList<FindThumb> thumbs;   // Thumbs: every thumbnail, in element order
    QString album;             // Thumbs: the key of the album shown
};

// What a search of a page came to.
struct FindOutcome {
    QString text;      // the search text
    long found = 0;    // 1-based row, character position or thumbnail number; 0 when none
    long position = 0; // the kind's find position from now on
};

} // namespace cairn
