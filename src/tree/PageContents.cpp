/*
 * Moves a page's contents between the stored bodies and the Qt widgets that show them, through a
 * Fill function and a matching From function for each page kind. Whatever a body must keep but a
 * widget does not show (a column's width in twips and its definition, a link's target and kind, a
 * note's colour value, the real field count) is put by the Fill function into item data roles or
 * widget properties. The From function reads it back from there, so it expects a widget that its
 * Fill function filled.
 */
#include "tree/PageContents.h"

#include <QHeaderView>
#include <QTextDocument>
#include <QTextEdit>
#include <QTreeWidget>

#include <cmath>

namespace cairn {

namespace {
constexpr int TwipsPerPixel = 15;
// The same role numbers are used on header items for list columns and on rows for links and
// pictures; they never meet on one item.
constexpr int RoleDefinition = Qt::UserRole;
constexpr int RoleTwips = Qt::UserRole + 1;
constexpr int RoleTarget = Qt::UserRole;
constexpr int RoleKind = Qt::UserRole + 1;
constexpr int RoleRowKey = Qt::UserRole + 2;
const char *const FieldCountProperty = "fieldCount";
const char *const ColourProperty = "noteColour";
} // namespace

QString PlainTextOf(const QTextDocument *document)
{
    QString text = document->toRawText();
    for (QChar &c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
    }
    return text;
}

void FillNotePage(QTextEdit *page, const NoteBody &body)
{
    QFont font(body.fontName);
    font.setBold(body.bold);
    font.setItalic(body.italic);
    // A size of 0 or less keeps the default font's size.
    if (body.size > 0)
        font.setPointSizeF(body.size);
    font.setStrikeOut(body.strikethrough);
    font.setUnderline(body.underline);
    page->document()->setDefaultFont(font);
    // The low byte is red, the next green and the third blue, so 0x0000FF is shown as red.
    const QColor colour(int(body.colour & 0xff), int((body.colour >> 8) & 0xff),
                        int((body.colour >> 16) & 0xff));
    QPalette palette = page->palette();
    palette.setColor(QPalette::Text, colour);
    page->setPalette(palette);
    // The 24-bit value is kept as given, so NoteFromPage returns it unchanged instead of
    // rebuilding it from the palette colour.
    page->setProperty(ColourProperty, QVariant::fromValue<quint32>(body.colour & 0xffffff));
    page->setPlainText(body.text);
}

NoteBody NoteFromPage(const QTextEdit *page)
{
    NoteBody body;
    const QFont font = page->document()->defaultFont();
    body.fontName = font.family();
    body.bold = font.bold();
    body.italic = font.italic();
    body.size = font.pointSizeF();
    body.strikethrough = font.strikeOut();
    body.underline = font.underline();
    // A page that FillNotePage never filled has no such property, and its colour reads as 0.
    body.colour = page->property(ColourProperty).value<quint32>();
    body.text = PlainTextOf(page->document());
    return body;
}

void FillListPage(QTreeWidget *page, const ListBody &body)
{
    const int fields = int(body.columns.size());
    // A list without fields still gets one column, with its header hidden, so that its entries
    // stay visible.
    const int cells = std::max(1, fields);
    // The real count is kept apart because columnCount() is at least 1 and cannot tell 0 fields
    // from 1.
    page->setProperty(FieldCountProperty, fields);
    page->setColumnCount(cells);
    page->setHeaderHidden(fields == 0);
    page->header()->setStretchLastSection(false);
    auto *header = new QTreeWidgetItem;
    for (int c = 0; c < fields; ++c) {
        const ListColumn &column = body.columns.at(c);
        header->setText(c, column.text);
        header->setData(c, RoleDefinition, column.definition);
        header->setData(c, RoleTwips, column.width);
    }
    page->setHeaderItem(header);
    for (int c = 0; c < fields; ++c)
        page->header()->resizeSection(c, int(std::lround(body.columns.at(c).width / double(TwipsPerPixel))));
    QList<QTreeWidgetItem *> rows;
    rows.reserve(body.entries.size());
    for (const QStringList &entry : body.entries) {
        auto *row = new QTreeWidgetItem;
        for (int c = 0; c < cells; ++c)
            row->setText(c, c < entry.size() ? entry.at(c) : QString());
        rows.append(row);
    }
    page->addTopLevelItems(rows);
}

ListBody ListFromPage(const QTreeWidget *page)
{
    ListBody body;
    const int fields = page->property(FieldCountProperty).toInt();
    const QTreeWidgetItem *header = page->headerItem();
    for (int c = 0; c < fields; ++c) {
        ListColumn column;
        column.text = header->text(c);
        column.definition = header->data(c, RoleDefinition).toString();
        const int twips = header->data(c, RoleTwips).toInt();
        const int shown = page->header()->sectionSize(c);
        // Keep the stored width unless the user has resized the column.
        column.width = shown == int(std::lround(twips / double(TwipsPerPixel))) ? twips : shown * TwipsPerPixel;
        body.columns.append(column);
    }
    // With no fields this still reads one cell per row, the same single column FillListPage
    // filled.
    const int cells = std::max(1, fields);
    body.entries.reserve(page->topLevelItemCount());
    for (int r = 0; r < page->topLevelItemCount(); ++r) {
        const QTreeWidgetItem *row = page->topLevelItem(r);
        QStringList entry;
        entry.reserve(cells);
        for (int c = 0; c < cells; ++c)
            entry.append(row->text(c));
        body.entries.append(entry);
    }
    return body;
}

void FillLinkPage(QTreeWidget *page, const HyperBody &body)
{
    page->setColumnCount(2);
    page->setHeaderLabels({QStringLiteral("Title"), QStringLiteral("Target")});
    QList<QTreeWidgetItem *> rows;
    for (const LinkRow &link : body.links) {
        auto *row = new QTreeWidgetItem({link.title, link.target});
        // The target is shown in the second column and also kept here; LinksFromPage reads it from
        // this role, not from the shown text.
        row->setData(0, RoleTarget, link.target);
        row->setData(0, RoleKind, link.kind);
        rows.append(row);
    }
    page->addTopLevelItems(rows);
}

HyperBody LinksFromPage(const QTreeWidget *page)
{
    HyperBody body;
    for (int r = 0; r < page->topLevelItemCount(); ++r) {
        const QTreeWidgetItem *row = page->topLevelItem(r);
        body.links.append(LinkRow{row->text(0), row->data(0, RoleTarget).toString(),
                                  row->data(0, RoleKind).toString()});
    }
    return body;
}

void FillAlbumList(QTreeWidget *page, const AlbumBody &body, long *counter)
{
    page->setColumnCount(1);
    page->setHeaderHidden(true);
    QList<QTreeWidgetItem *> rows;
    for (const AlbumPicture &picture : body.pictures) {
        auto *row = new QTreeWidgetItem({picture.title});
        row->setData(0, RoleTarget, picture.path);
        // The counter is increased before each key is made and is shared between calls, so with
        // the counter at 5, two pictures get LI6 and LI7 and leave it at 7.
        row->setData(0, RoleRowKey, QStringLiteral("LI") + QString::number(++*counter));
        row->setToolTip(0, picture.path);
        rows.append(row);
    }
    page->addTopLevelItems(rows);
}

} // namespace cairn
