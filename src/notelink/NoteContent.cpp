#include "notelink/NoteContent.h"

#include <QFont>

namespace cairn {

QString PlainTextOf(const QTextDocument *document)
{
    QString text = document->toRawText();
    for (QChar &c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
    }
    return text;
}

QFont NoteFont(const NoteBody &body)
{
    QFont font(body.fontName);
    font.setBold(body.bold);
    font.setItalic(body.italic);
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
    content->header.text.clear();
    content->document.setDefaultFont(NoteFont(body));
    content->document.setPlainText(body.text);
    content->document.clearUndoRedoStacks();
    content->document.setModified(false);
    return content;
}

NoteBody NoteBodyOf(const NoteContent &content)
{
    NoteBody body = content.header;
    body.text = PlainTextOf(&content.document);
    return body;
}

} // namespace cairn
