/*
 * Draws the icons of the four link kinds in code. drawKind paints one kind on a 16-unit grid,
 * drawIcon renders it at 16 and 32 pixels into one QIcon, and LinkKindIcon caches the result per
 * kind. Any other kind gets an empty icon and is not cached.
 */
#include "icons/LinkIcons.h"

#include "platform/ShellOpen.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace cairn {

namespace {

// Each picture is drawn on a 16 x 16 grid and scaled to the size asked.
void drawKind(QPainter &p, const QString &kind)
{
    p.setRenderHint(QPainter::Antialiasing);
    // The shared outline pen for the file, folder and email pictures.
    const QPen outline(QColor(0x40, 0x40, 0x40), 0.8);
    if (kind == LinkKindWeb) {
        p.setPen(QPen(QColor(0x1f, 0x5f, 0xb0), 1.0));
        p.setBrush(QColor(0x6f, 0xb0, 0xf0));
        // Half-unit coordinates such as 1.5 put 1-unit strokes on pixel centres at 16 pixels, so
        // the lines stay sharp.
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(5, 1.5, 6, 13));
        p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
        p.drawLine(QPointF(3, 4.5), QPointF(13, 4.5));
        p.drawLine(QPointF(3, 11.5), QPointF(13, 11.5));
    } else if (kind == LinkKindFile) {
        QPainterPath sheet;
        sheet.moveTo(3, 1.5);
        sheet.lineTo(10, 1.5);
        sheet.lineTo(13, 4.5);
        sheet.lineTo(13, 14.5);
        sheet.lineTo(3, 14.5);
        sheet.closeSubpath();
        p.setPen(outline);
        p.setBrush(Qt::white);
        p.drawPath(sheet);
        // The folded corner: two lines close off the cut at the sheet's top right.
        p.drawLine(QPointF(10, 1.5), QPointF(10, 4.5));
        p.drawLine(QPointF(10, 4.5), QPointF(13, 4.5));
        p.setPen(QPen(QColor(0x70, 0x80, 0x98), 0.8));
        for (qreal y : {7.0, 9.0, 11.0})
            p.drawLine(QPointF(5, y), QPointF(11, y));
    } else if (kind == LinkKindFolder) {
        p.setPen(outline);
        p.setBrush(QColor(0xd9, 0xa8, 0x3a));
        p.drawRect(QRectF(1.5, 3.5, 5, 2));
        p.setBrush(QColor(0xf2, 0xc9, 0x5c));
        p.drawRect(QRectF(1.5, 5, 13, 9));
    } else if (kind == LinkKindEmail) {
        p.setPen(outline);
        p.setBrush(QColor(0xfa, 0xfa, 0xf0));
        p.drawRect(QRectF(1.5, 3.5, 13, 9));
        p.drawLine(QPointF(1.5, 3.5), QPointF(8, 9));
        p.drawLine(QPointF(14.5, 3.5), QPointF(8, 9));
    }
}

QIcon drawIcon(const QString &kind)
{
    QIcon icon;
    for (int size : {16, 32}) {
        // Premultiplied ARGB filled with transparent, so everything outside the shape stays clear.
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        // Scaling by size / 16 lets drawKind keep one set of coordinates: at 32, each unit is 2
        // pixels.
        p.scale(size / 16.0, size / 16.0);
        drawKind(p, kind);
        p.end();
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace

QIcon LinkKindIcon(const QString &kind)
{
    // A function-local cache, filled on first use; each kind is drawn once for the program's life.
    static QHash<QString, QIcon> icons;
    // Any other string gets a null icon and never enters the cache.
    if (kind != LinkKindWeb && kind != LinkKindFile && kind != LinkKindFolder && kind != LinkKindEmail)
        return {};
    auto found = icons.find(kind);
    if (found == icons.end())
        found = icons.insert(kind, drawIcon(kind));
    return *found;
}

} // namespace cairn
