#pragma once
// Pictures made in memory for the album tests, the picture fuzz target's
// seeds and the hostile-picture benchmark: plain ones, and ones whose
// headers lie, a few hundred bytes each.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>

namespace cairn::test {

inline QImage Filled(int w, int h, QColor colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

inline QByteArray Encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A progressive JPEG whose frame says w by h, and a 400 by 300 PNG whose
// first or last text chunk claims 2 GB.
inline QByteArray ProgressiveJpeg(int w, int h)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    writer.write(Filled(16, 16, Qt::red));
    const int sof = jpeg.indexOf("\xff\xc2");
    const char size[] = {char(h >> 8), char(h), char(w >> 8), char(w)};
    return jpeg.replace(sof + 5, 4, size, 4);
}
inline QByteArray LyingPng(bool early)
{
    const QByteArray png = Encoded(Filled(400, 300, Qt::white), "png");
    return QByteArray(png).insert(early ? 33 : png.size() - 12,
                                  QByteArray("\x7f\xff\xff\xf0tEXtComment\0x\0\0\0\0", 21));
}

} // namespace cairn::test
