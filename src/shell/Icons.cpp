/*
 * Draws each named picture with QPainter on a 16-by-16 grid of units, so one set of coordinates
 * serves every size. DrawIcon makes a transparent square pixmap, scales the painter by size/16 and
 * passes it to draw, which picks the picture by its exact name and builds many of them from the
 * shared shapes above it. ButtonIcon gathers one picture drawn at three sizes into a QIcon. Pen
 * widths, font sizes and coordinates are all in grid units, so they grow with the scale.
 */
#include "shell/Icons.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace cairn {

namespace {

// A sheet with its top-right corner folded: the outline cuts from (10,1) to (13,4), and the two
// lines drawn after the fill mark the fold as a right angle at (10,4). The Note picture passes a
// pale yellow fill instead of white.
void page(QPainter &p, const QColor &fill)
{
    QPainterPath path;
    path.moveTo(3, 1);
    path.lineTo(10, 1);
    path.lineTo(13, 4);
    path.lineTo(13, 15);
    path.lineTo(3, 15);
    path.closeSubpath();
    p.setPen(QPen(QColor(90, 90, 90), 0.8));
    p.setBrush(fill);
    p.drawPath(path);
    p.drawLine(QPointF(10, 1), QPointF(10, 4));
    p.drawLine(QPointF(10, 4), QPointF(13, 4));
}

// The back with its tab (the step from (6,4) to (7,5.5)) is drawn first, then a lighter front
// rectangle from y 7 to 14 is painted over its lower half.
void folder(QPainter &p)
{
    p.setPen(QPen(QColor(150, 110, 20), 0.8));
    p.setBrush(QColor(240, 200, 80));
    QPainterPath path;
    path.moveTo(1, 4);
    path.lineTo(6, 4);
    path.lineTo(7, 5.5);
    path.lineTo(15, 5.5);
    path.lineTo(15, 14);
    path.lineTo(1, 14);
    path.closeSubpath();
    p.drawPath(path);
    p.setBrush(QColor(252, 222, 120));
    p.drawRect(QRectF(1, 7, 14, 7));
}

void magnifier(QPainter &p)
{
    p.setPen(QPen(QColor(60, 60, 60), 1.6));
    p.setBrush(QColor(200, 230, 255));
    p.drawEllipse(QRectF(2, 2, 8, 8));
    p.setPen(QPen(QColor(120, 70, 20), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9.5, 9.5), QPointF(14, 14));
}

// Callers choose r: a 10-unit square for Delete, an 8-unit square at the lower right for DeleteAll
// so that the page shows behind it.
void cross(QPainter &p, const QRectF &r)
{
    p.setPen(QPen(QColor(200, 30, 30), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
}

// A landscape fitted to r: sky, then a hill whose corners are fractions of r (peak 40% across and
// down, dip at 70%, right edge at half height), then a sun a quarter in from the right and top.
// The sun's radius stays 1.5 units whatever r is. For r = (3.5,3.5,9,9) the peak lands at
// (7.1,7.1).
void picture(QPainter &p, const QRectF &r)
{
    p.setPen(QPen(QColor(80, 80, 80), 0.8));
    p.setBrush(QColor(170, 215, 255));
    p.drawRect(r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 150, 60));
    QPainterPath hill;
    hill.moveTo(r.left(), r.bottom());
    hill.lineTo(r.left() + r.width() * 0.4, r.top() + r.height() * 0.4);
    hill.lineTo(r.left() + r.width() * 0.7, r.top() + r.height() * 0.7);
    hill.lineTo(r.right(), r.top() + r.height() * 0.5);
    hill.lineTo(r.right(), r.bottom());
    hill.closeSubpath();
    p.drawPath(hill);
    p.setBrush(QColor(255, 210, 0));
    p.drawEllipse(QPointF(r.right() - r.width() * 0.25, r.top() + r.height() * 0.25), 1.5, 1.5);
}

// Names match exactly; pairs such as Open and TextOpen, Save and TextSave, Properties and Edit
// share one picture, and List/Field and Album/Thumb each share a branch that differs only inside
// it.
void draw(QPainter &p, const QString &name)
{
    if (name == u"New") {
        page(p, Qt::white);
        p.setPen(QPen(QColor(255, 190, 0), 1.4));
        p.drawLine(QPointF(11, 9), QPointF(15, 13));
        p.drawLine(QPointF(15, 9), QPointF(11, 13));
        p.drawLine(QPointF(13, 8), QPointF(13, 14));
    } else if (name == u"Open" || name == u"TextOpen") {
        folder(p);
        p.setPen(QPen(QColor(30, 120, 30), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(11, 1), QPointF(11, 6));
        p.drawLine(QPointF(9, 3), QPointF(11, 1));
        p.drawLine(QPointF(13, 3), QPointF(11, 1));
    } else if (name == u"Save" || name == u"TextSave") {
        p.setPen(QPen(QColor(20, 40, 100), 0.8));
        p.setBrush(QColor(60, 100, 190));
        p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1.5, 1.5);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4, 2, 8, 5));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(4.5, 10, 7, 4.5));
    } else if (name == u"Folder") {
        folder(p);
    } else if (name == u"Note") {
        page(p, QColor(255, 255, 210));
        p.setPen(QPen(QColor(120, 120, 160), 0.8));
        for (int y = 6; y <= 13; y += 2)
            p.drawLine(QPointF(5, y), QPointF(11.5, y));
    } else if (name == u"List" || name == u"Field") {
        p.setPen(QPen(QColor(70, 70, 70), 0.8));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(1.5, 2.5, 13, 11));
        p.setBrush(QColor(100, 150, 210));
        p.drawRect(QRectF(1.5, 2.5, 13, 3));
        // Row lines at y 8 and 11 under the coloured heading strip; the vertical line at x 6 marks
        // a first column.
        for (int y = 8; y <= 11; y += 3)
            p.drawLine(QPointF(1.5, y), QPointF(14.5, y));
        p.drawLine(QPointF(6, 2.5), QPointF(6, 13.5));
        if (name == u"Field") {
            p.setPen(QPen(QColor(200, 120, 0), 1.6));
            p.drawLine(QPointF(10, 7), QPointF(10, 13));
            p.drawLine(QPointF(7, 10), QPointF(13, 10));
        }
    } else if (name == u"Album" || name == u"Thumb") {
        if (name == u"Album") {
            p.setPen(QPen(QColor(90, 60, 30), 0.8));
            p.setBrush(QColor(150, 100, 50));
            p.drawRect(QRectF(1.5, 1.5, 13, 13));
            picture(p, QRectF(3.5, 3.5, 9, 9));
        } else {
            picture(p, QRectF(1.5, 1.5, 5.5, 5.5));
            picture(p, QRectF(9, 1.5, 5.5, 5.5));
            picture(p, QRectF(1.5, 9, 5.5, 5.5));
            picture(p, QRectF(9, 9, 5.5, 5.5));
        }
    } else if (name == u"Hyper") {
        p.setPen(QPen(QColor(20, 80, 150), 0.9));
        p.setBrush(QColor(120, 190, 240));
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(5, 1.5, 6, 13));
        p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
        p.drawLine(QPointF(8, 1.5), QPointF(8, 14.5));
    } else if (name == u"Wizard") {
        p.setPen(QPen(QColor(60, 40, 20), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(2, 14), QPointF(9, 7));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 190, 0));
        QPainterPath star;
        const QPointF c(11, 5);
        // Ten corners around (11,5), each step turning 36 degrees and starting at -90 so the first
        // corner points straight up at (11,0.7); even steps use the outer radius 4.3, odd ones the
        // inner 1.8.
        for (int i = 0; i < 10; ++i) {
            const double a = 3.14159265 / 5 * i - 3.14159265 / 2;
            const double r = i % 2 ? 1.8 : 4.3;
            const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
            // The first corner starts the path; the other nine extend it.
            i ? star.lineTo(pt) : star.moveTo(pt);
        }
        star.closeSubpath();
        p.drawPath(star);
    } else if (name == u"Delete") {
        cross(p, QRectF(3, 3, 10, 10));
    } else if (name == u"DeleteAll") {
        page(p, Qt::white);
        cross(p, QRectF(6, 6, 8, 8));
    } else if (name == u"Properties" || name == u"Edit") {
        page(p, Qt::white);
        p.setPen(QPen(QColor(40, 90, 170), 1.2));
        for (int y = 6; y <= 12; y += 3) {
            p.drawLine(QPointF(5, y), QPointF(6, y));
            p.drawLine(QPointF(7.5, y), QPointF(11.5, y));
        }
    } else if (name == u"Find") {
        magnifier(p);
    } else if (name == u"FindNext") {
        magnifier(p);
        p.setPen(QPen(QColor(30, 120, 30), 1.4));
        p.drawLine(QPointF(10, 3), QPointF(15, 3));
        p.drawLine(QPointF(13, 1), QPointF(15, 3));
        p.drawLine(QPointF(13, 5), QPointF(15, 3));
    } else if (name == u"Export") {
        page(p, Qt::white);
        p.setPen(QPen(QColor(200, 80, 0), 1.3));
        p.drawLine(QPointF(7, 6), QPointF(4.5, 9));
        p.drawLine(QPointF(4.5, 9), QPointF(7, 12));
        p.drawLine(QPointF(9, 6), QPointF(11.5, 9));
        p.drawLine(QPointF(11.5, 9), QPointF(9, 12));
    } else if (name == u"Lock") {
        p.setPen(QPen(QColor(110, 110, 110), 1.8));
        p.setBrush(Qt::NoBrush);
        // Arc angles are in sixteenths of a degree: 0 to 180*16 is the upper half of the ellipse,
        // from its right end round to its left, the shackle of the lock.
        p.drawArc(QRectF(4.5, 1.5, 7, 9), 0, 180 * 16);
        p.drawLine(QPointF(4.5, 6), QPointF(4.5, 8));
        p.drawLine(QPointF(11.5, 6), QPointF(11.5, 8));
        p.setPen(QPen(QColor(140, 100, 0), 0.8));
        p.setBrush(QColor(230, 180, 30));
        p.drawRoundedRect(QRectF(2.5, 7.5, 11, 7), 1, 1);
        p.setBrush(QColor(80, 60, 0));
        p.drawEllipse(QPointF(8, 11), 1, 1);
    } else if (name == u"Help") {
        p.setPen(QPen(QColor(20, 60, 140), 0.8));
        p.setBrush(QColor(50, 110, 210));
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        QFont f;
        f.setBold(true);
        f.setPixelSize(11);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(1.5, 1.5, 13, 13), Qt::AlignCenter, QStringLiteral("?"));
    } else if (name == u"Plus") {
        p.setPen(QPen(QColor(30, 140, 30), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, 3), QPointF(8, 13));
        p.drawLine(QPointF(3, 8), QPointF(13, 8));
    } else {
        p.setPen(QPen(Qt::darkGray, 0.8));
        p.setBrush(Qt::lightGray);
        p.drawRect(QRectF(2.5, 2.5, 11, 11));
    }
}

} // namespace

QPixmap DrawIcon(const QString &name, int size)
{
    // For size 24 the scale is 1.5, so the grid point (13,4) lands at pixel (19.5,6);
    // anti-aliasing softens the half-pixel edges this gives.
    QPixmap pixmap(size, size);
    // Filled first because a new QPixmap's contents are undefined and the pictures leave parts of
    // the square unpainted.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 16.0, size / 16.0);
    draw(p, name);
    return pixmap;
}

QIcon ButtonIcon(const QString &name)
{
    QIcon icon;
    // Each size is drawn on its own rather than scaled from one pixmap, so QIcon can pick the
    // closest one for the space it is shown in.
    for (int size : {16, 24, 32})
        icon.addPixmap(DrawIcon(name, size));
    return icon;
}

} // namespace cairn
