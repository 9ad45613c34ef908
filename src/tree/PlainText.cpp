/*
 * Converts a text document's raw text to its stored form, turning Unicode paragraph and line
 * separators into LF.
 */
#include "tree/PlainText.h"

#include <QTextDocument>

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

} // namespace cairn
