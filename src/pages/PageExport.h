#pragma once
// What File > Export takes from a page, as plain data: the note export
// dialog gets a note's text and style, the hyperlink one the page's links.
// The export dialogs stand above the kinds, so a kind hands over this and
// the main window opens the dialog that takes it.

#include "tree/Document.h"

#include <QList>
#include <QString>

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

// Nothing to export, a note, or a hyperlink page's rows.
using ExportSource = std::variant<std::monostate, NoteExportSource, QList<LinkRow>>;

} // namespace cairn
