/*
 * Shows one picture fitted to the widget. ShowPicture and every resize call decode, which asks the
 * decoder for the image at about the widget's longest side in device pixels and records whether it
 * failed. It then keeps a copy scaled to fit without enlarging. paintEvent centres that copy or
 * draws the torn-sheet sign.
 */
#include "album/tprThumb.h"

#include "album/PictureService.h"

#include <QPainter>
#include <QPainterPath>

namespace cairn {

void DrawBrokenPicture(QPainter &painter, const QRect &box)
{
    // A torn sheet: a white page with a red tear across it.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The sheet is three fifths of the shorter side: a 100 x 80 box gives a 48-pixel sheet.
    const int side = qMin(box.width(), box.height()) * 3 / 5;
    const QRect sheet(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    painter.setPen(QPen(QColor(110, 110, 110), 1));
    painter.setBrush(Qt::white);
    painter.drawRect(sheet);
    QPainterPath tear;
    tear.moveTo(sheet.left(), sheet.top() + side * 0.55);
    // The tear zigzags over six steps, between 40% and 60% of the sheet's height, starting from
    // 55%.
    for (int i = 1; i <= 6; ++i)
        tear.lineTo(sheet.left() + side * i / 6.0, sheet.top() + side * (i % 2 ? 0.40 : 0.60));
    // The tear's pen grows with the sheet but is at least 2 wide: a 48-pixel sheet gives 3.
    painter.setPen(QPen(QColor(200, 30, 30), qMax(2, side / 16)));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(tear);
    painter.restore();
}

tprThumb::tprThumb(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tprThumb"));
}

void tprThumb::ShowPicture(const QString &path)
{
    m_path = path;
    decode();
    update();
}

void tprThumb::Clear()
{
    m_path.clear();
    m_picture = QImage();
    m_broken = false;
    update();
}

void tprThumb::decode()
{
    m_picture = QImage();
    m_broken = false;
    if (m_path.isEmpty())
        return;
    // The decoder's size hint is the longest side in device pixels, never below 1.
    const int side = int(qMax(width(), height()) * devicePixelRatioF());
    Decoded decoded = m_decode(m_path, qMax(1, side));
    m_broken = decoded.broken;
    if (!decoded.broken) {
        // Fitted to the area, never enlarged beyond the picture's own size.
        QSize fit = decoded.fullSize.scaled(size() * devicePixelRatioF(), Qt::KeepAspectRatio);
        // Worked: a 400 x 300 picture in an 800 x 600 device area scales to 800 x 600, which is
        // wider than 400, so the fit stays 400 x 300.
        if (fit.width() > decoded.fullSize.width())
            fit = decoded.fullSize;
        // expandedTo keeps a tiny widget from asking for a zero size.
        m_picture = decoded.image.scaled(fit.expandedTo(QSize(1, 1)), Qt::KeepAspectRatio,
                                         Qt::SmoothTransformation);
        // Marks the image as device pixels, so paintEvent's deviceIndependentSize is in widget
        // units.
        m_picture.setDevicePixelRatio(devicePixelRatioF());
    }
}

void tprThumb::resizeEvent(QResizeEvent *)
{
    // Decodes again at the new size rather than stretching the old image.
    if (!m_path.isEmpty())
        decode();
}

void tprThumb::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (m_broken) {
        DrawBrokenPicture(painter, rect());
        return;
    }
    if (m_picture.isNull())
        return;
    const QSizeF shown = m_picture.deviceIndependentSize();
    painter.drawImage(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2), m_picture);
}

} // namespace cairn
