/*
 * Converts note bodies to and from a NoteContent, whose header holds the body's fields without the
 * text and whose QTextDocument holds the text. RichTextOf and SetRichText move styled runs out of
 * and into the document. NoteStyle reads the style of the first character, RestyleNote gives all
 * the text one style, and OverwriteText replaces characters in place. Colours are 24-bit values
 * with red in the low byte, green in the middle byte and blue in the high byte.
 */
#include "notelink/NoteContent.h"

#include <QFont>
#include <QHash>
#include <QTextBlock>
#include <QTextCursor>

namespace cairn {

QFont NoteFont(const NoteBody &body)
{
    QFont font(body.fontName);
    font.setBold(body.bold);
    font.setItalic(body.italic);
    // A size of zero or less keeps the font's default size.
    if (body.size > 0)
        font.setPointSizeF(body.size);
    font.setStrikeOut(body.strikethrough);
    font.setUnderline(body.underline);
    return font;
}

std::unique_ptr<NoteContent> MakeNoteContent(const NoteBody &body)
{
    auto content = std::make_unique<NoteContent>();
    content->header = body;
    // The text lives only in the document; the header keeps everything else.
    content->header.text.clear();
    content->document.setDefaultFont(NoteFont(body));
    content->document.setPlainText(body.text);
    // Loading is not an edit: it leaves no undo step and the document is not modified.
    content->document.clearUndoRedoStacks();
    content->document.setModified(false);
    return content;
}

NoteBody NoteBodyOf(const NoteContent &content)
{
    NoteBody body = content.header;
    // The style is read back from the document, so a restyle shows up in the body.
    SetBodyStyle(&body, NoteStyle(content));
    body.text = PlainTextOf(&content.document);
    return body;
}

void SetBodyStyle(NoteBody *body, const RichStyle &style)
{
    body->fontName = style.family;
    body->size = style.size;
    body->bold = style.bold;
    body->italic = style.italic;
    body->underline = style.underline;
    body->strikethrough = style.strikethrough;
    body->colour = style.colour & 0xffffff;
}

namespace {

QColor ColourOf(quint32 colour)
{
    // For example, 0x0000ff gives red (255, 0, 0) and 0xff0000 gives blue.
    return QColor(int(colour & 0xff), int((colour >> 8) & 0xff), int((colour >> 16) & 0xff));
}

quint32 ColourValue(const QColor &colour)
{
    return quint32(colour.red()) | (quint32(colour.green()) << 8) | (quint32(colour.blue()) << 16);
}

} // namespace

RichStyle StyleOfFormat(const QTextCharFormat &format, const NoteContent &content)
{
    // Any attribute the format leaves unset comes from the document's default font.
    const QFont font = format.font().resolve(content.document.defaultFont());
    RichStyle style;
    style.family = font.family();
    // A size in pixels, or no size at all, falls back to the header's size.
    style.size = font.pointSizeF() > 0 ? font.pointSizeF() : content.header.size;
    style.bold = font.bold();
    style.italic = font.italic();
    style.underline = font.underline();
    style.strikethrough = font.strikeOut();
    // A format without a foreground brush takes the header's colour.
    style.colour = format.foreground().style() != Qt::NoBrush ? ColourValue(format.foreground().color())
                                                              : (content.header.colour & 0xffffff);
    return style;
}

namespace {

QTextCharFormat FormatOf(const RichStyle &style, const NoteContent &content)
{
    QTextCharFormat format;
    // An empty family or a size of zero falls back to the header's values.
    format.setFontFamilies(QStringList{style.family.isEmpty() ? content.header.fontName : style.family});
    format.setFontPointSize(style.size > 0 ? style.size : content.header.size);
    format.setFontWeight(style.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(style.italic);
    format.setFontUnderline(style.underline);
    format.setFontStrikeOut(style.strikethrough);
    format.setForeground(ColourOf(style.colour));
    return format;
}

} // namespace

RichText RichTextOf(const NoteContent &content)
{
    RichText form;
    QHash<int, RichStyle> styles; // by format index, as a long note reuses few
    // Styles are cached by format index; block formats use negative keys, so they never clash with
    // fragment indexes.
    auto styleAt = [&](int index, const QTextFormat &format) -> const RichStyle & {
        auto it = styles.find(index);
        if (it == styles.end())
            it = styles.insert(index, StyleOfFormat(format.toCharFormat(), content));
        return *it;
    };
    const QTextDocument &document = content.document;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin()) {
            // A line break goes with the text before it.
            const RichStyle style = form.runs.isEmpty() ? styleAt(-1 - block.charFormatIndex(), block.charFormat())
                                                        : form.runs.last().style;
            form.append(QStringLiteral("\n"), style);
        }
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QString text = fragment.text();
            // Soft line breaks become \n and embedded objects are dropped, so only plain text goes
            // into the runs.
            text.replace(QChar::LineSeparator, u'\n');
            text.remove(QChar::ObjectReplacementCharacter);
            form.append(text, styleAt(fragment.charFormatIndex(), fragment.charFormat()));
        }
    }
    return form;
}

void SetRichText(NoteContent &content, const RichText &form)
{
    // As a loaded file replaces the old text for good, the history would only
    // hold every line once more.
    content.document.setUndoRedoEnabled(false);
    QTextCursor cursor(&content.document);
    cursor.beginEditBlock();
    // The old text is removed inside the same edit block as the new text.
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    qsizetype at = 0;
    for (const RichRun &run : form.runs) {
        // The runs are consecutive slices of form.text, and at tracks where the next slice begins.
        QString text = form.text.mid(at, run.length);
        text.remove(QChar::ObjectReplacementCharacter);
        const QTextCharFormat format = FormatOf(run.style, content);
        if (at == 0) // the first line takes the first run's format
            cursor.setBlockCharFormat(format);
        at += run.length;
        cursor.insertText(text, format);
    }
    // Any text past the last run goes in with the cursor's current format.
    if (at < form.text.size())
        cursor.insertText(form.text.mid(at));
    cursor.endEditBlock();
    content.document.setUndoRedoEnabled(true);
    // A note counts as formatted only with more than one run; ChangeFont relies on this when it
    // decides whether a Cancel leaves the note as it is.
    content.formatted = form.runs.size() > 1;
}

RichStyle NoteStyle(const NoteContent &content)
{
    QTextCursor cursor(const_cast<QTextDocument *>(&content.document));
    // Position 1 reads the first character's format; an empty document (character count 1) is read
    // at 0.
    if (content.document.characterCount() > 1)
        cursor.movePosition(QTextCursor::NextCharacter);
    return StyleOfFormat(cursor.charFormat(), content);
}

void RestyleNote(NoteContent &content, const RichStyle &style)
{
    NoteBody &header = content.header;
    SetBodyStyle(&header, style);
    // The default font changes too, so text typed later takes the new style.
    content.document.setDefaultFont(NoteFont(header));
    QTextCursor cursor(&content.document);
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    const QTextCharFormat format = FormatOf(style, content);
    cursor.setCharFormat(format);
    // The block char format is set as well, because RichTextOf reads it for a line break that
    // comes before any run.
    cursor.setBlockCharFormat(format);
    cursor.endEditBlock();
    // With one style everywhere, the note no longer counts as formatted.
    content.formatted = false;
}

void OverwriteText(QTextDocument &document, int start, const QString &text)
{
    const int end = start + int(text.size());
    struct Piece {
        int at, length;
        QTextCharFormat format;
    };
    // The runs first: writing a run may join it to its neighbours.
    QList<Piece> pieces;
    for (QTextBlock block = document.findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Each fragment is cut to the range [start, end); for example, start 5 with a
            // 4-character text and a fragment at 3..7 gives a piece at 5 of length 2.
            const int from = std::max(fragment.position(), start);
            const int to = std::min(fragment.position() + fragment.length(), end);
            if (from < to)
                pieces.append({from, to - from, fragment.charFormat()});
        }
    }
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (const Piece &piece : pieces) {
        // The piece's offset from start picks the matching slice of the new text.
        const QString part = text.mid(piece.at - start, piece.length);
        cursor.setPosition(piece.at);
        cursor.setPosition(piece.at + piece.length, QTextCursor::KeepAnchor);
        // An unchanged part is skipped, and a changed part is written with its own old format.
        if (cursor.selectedText() != part)
            cursor.insertText(part, piece.format);
    }
    cursor.endEditBlock();
}

} // namespace cairn
