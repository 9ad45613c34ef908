#pragma once
// What File > Export takes from a page, as plain data: the note export
// dialog gets a note's text and style, the hyperlink one the page's links.
// The export dialogs stand above the kinds, so a kind hands over this and
// the main window opens the dialog that takes it.

#include "tree/Document.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

#include <functional>
#include <variant>

namespace cairn {

// The note as the note export dialog sees it: its whole text and the style
// of its selection's first character.
struct NoteExportSource {
    QString text; // every line break one LF
    QString fontName;
    double size = 10; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    quint32 colour = 0; // 24-bit, red in the low byte
};

// One picture of an album as it stood when the export began.
struct AlbumExportPicture {
    QString path;
    QString title;
    // Whether the album shows the picture: Shown and Broken when it tried
    // to load it, Untried when it has not yet.
    enum class State { Shown, Broken, Untried };
    State state = State::Untried;
    QImage thumb; // the thumbnail the album page holds, when it has one
};

// An album: its pictures in thumbnail or list order, its mode and the
// thumbnail size, with the album's own way of decoding a picture from its
// file (oriented as the album shows it; a null image when it cannot be
// decoded) and the picture that stands in for one that cannot be loaded.
struct AlbumExportSource {
    QList<AlbumExportPicture> pictures;
    bool listMode = false;
    int thumbSize = 128; // the square a thumbnail is fitted in, pixels
    std::function<QImage(const QString &path, int box)> decode;
    QImage broken;
};

// Nothing to export, a note, a hyperlink page's rows, or an album.
using ExportSource = std::variant<std::monostate, NoteExportSource, QList<LinkRow>, AlbumExportSource>;

} // namespace cairn
