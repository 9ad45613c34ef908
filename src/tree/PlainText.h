#pragma once
// The text of a note or note box as the document stores it.

#include <QString>

class QTextDocument;

namespace cairn {

// LF line breaks, every character kept (non-breaking spaces included).
QString PlainTextOf(const QTextDocument *document);

} // namespace cairn
