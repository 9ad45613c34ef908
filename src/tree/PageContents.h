#pragma once
// Filling page widgets from a node's contents and reading them back, so that
// what was read is written again unchanged.

#include "tree/Document.h"

#include <QHash>
#include <QVariant>

class QPlainTextEdit;
class QTextDocument;
class QTextEdit;
class QTreeWidget;

namespace cairn {

// Each page widget and note box names the key of its node in this property.
inline const char *const PageOwnerProperty = "nodeKey";

// The widget at index of a page array when it belongs to the node key;
// element 0, the template, belongs to none.
template <typename W>
W *OwnedPage(const QHash<int, W *> &array, int index, const QString &key)
{
    W *widget = array.value(index);
    return widget && index != 0 && widget->property(PageOwnerProperty).toString() == key ? widget : nullptr;
}

// The text of a rich-text or plain-text box with LF line breaks, every
// character kept (non-breaking spaces included).
QString PlainTextOf(const QTextDocument *document);

void FillNotePage(QTextEdit *page, const NoteBody &body);
NoteBody NoteFromPage(const QTextEdit *page);

// Column widths: the document keeps twips, the screen shows 15 twips a pixel.
void FillListPage(QTreeWidget *page, const ListBody &body);
ListBody ListFromPage(const QTreeWidget *page);

void FillLinkPage(QTreeWidget *page, const HyperBody &body);
HyperBody LinksFromPage(const QTreeWidget *page);

// An album in list mode: rows with key "LI" + n, text the title, tag the path.
// counter is lngImageCounter.
void FillAlbumList(QTreeWidget *page, const AlbumBody &body, long *counter);

} // namespace cairn
