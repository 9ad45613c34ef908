#pragma once
// The contents of one note page: a rich-text document with its own undo
// history, and the font and colour the document file gives the whole note.

#include "notelink/RichText.h"
#include "tree/Document.h"
#include "tree/PlainText.h"

#include <QTextCharFormat>
#include <QTextDocument>

#include <memory>

namespace cairn {

struct NoteContent {
    // The font settings and colour as read or last set; the text lives in
    // the document, so `header.text` is not used.
    NoteBody header;
    QTextDocument document;
    bool edited = false; // changed since it was read or last saved
    bool formatted = false; // holds formatting from a rich-text import

    bool isEdited() const { return edited; }
    void setEdited(bool on) { edited = on; }
};

// A note page's contents from its stored body: the whole text in one font.
std::unique_ptr<NoteContent> MakeNoteContent(const NoteBody &body);
// The stored form of a note page: its first character's font and colour
// with the plain text.
NoteBody NoteBodyOf(const NoteContent &content);

// The font a note is shown in.
QFont NoteFont(const NoteBody &body);

// Sets a stored note's font and colour settings from a style.
void SetBodyStyle(NoteBody *body, const RichStyle &style);

// A character format's style, what it leaves open taken from the note.
RichStyle StyleOfFormat(const QTextCharFormat &format, const NoteContent &content);

// The note's text with every character's style; a character with no
// format of its own has the note's font and colour.
RichText RichTextOf(const NoteContent &content);
// Replaces the note's text and formatting in one edit, which leaves
// nothing to undo, as the old text is gone. Object replacement characters
// are dropped.
void SetRichText(NoteContent &content, const RichText &form);
// The style the document file keeps for the note: its first character's,
// or the insertion point's when the note is empty.
RichStyle NoteStyle(const NoteContent &content);
// Gives the whole note one style, as its default too, in one edit.
void RestyleNote(NoteContent &content, const RichStyle &style);

// Writes text over as many characters from start, one format run at a
// time in one edit, so every character keeps its format. Line breaks in
// the range stay; text holds a character (any) in their places.
void OverwriteText(QTextDocument &document, int start, const QString &text);

} // namespace cairn
