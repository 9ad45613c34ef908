#pragma once
// The contents of one note page: a rich-text document with its own undo
// history, and the font and colour the document file gives the whole note.

#include "tree/Document.h"

#include <QTextDocument>

#include <memory>

namespace cairn {

struct NoteContent {
    // The font settings and colour as read or last set; the text lives in
    // the document, so `header.text` is not used.
    NoteBody header;
    QTextDocument document;
    bool edited = false; // changed since it was read or last saved

    bool isEdited() const { return edited; }
    void setEdited(bool on) { edited = on; }
};

// A note page's contents from its stored body: the whole text in one font.
std::unique_ptr<NoteContent> MakeNoteContent(const NoteBody &body);
// The stored form of a note page: its font and colour with the plain text.
NoteBody NoteBodyOf(const NoteContent &content);

// The text of a document with LF line breaks, every character kept
// (non-breaking spaces included).
QString PlainTextOf(const QTextDocument *document);

// The font a note is shown in.
QFont NoteFont(const NoteBody &body);

} // namespace cairn
