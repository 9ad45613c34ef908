#include "album/PictureRead.h"

#include <QFile>
#include <QImageReader>
#include <QPixelFormat>

#include <cmath>

namespace cairn {

namespace {

// Qt's own limit on one image, set once for the whole program before the
// first picture is read: a second guard behind the budget.
void SetAllocationLimit()
{
    static std::once_flag once;
    std::call_once(once, [] { QImageReader::setAllocationLimit(PictureAllocationLimitMB); });
}

// A reader that decides the format by the bytes, not the name, and stands
// photos upright.
void Prepare(QImageReader &reader)
{
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
}

bool QuarterTurn(const QImageReader &reader)
{
    return reader.transformation() & QImageIOHandler::TransformationRotate90;
}

// Bytes of the device at offset, the device left where it was.
QByteArray BytesAt(QIODevice &device, qint64 offset, qint64 count)
{
    const qint64 was = device.pos();
    QByteArray bytes;
    if (device.seek(offset))
        bytes = device.read(count);
    device.seek(was);
    return bytes;
}

quint32 BigEndian(const QByteArray &bytes, int at, int width)
{
    quint32 value = 0;
    for (int i = 0; i < width; ++i)
        value = (value << 8) | quint8(bytes.at(at + i));
    return value;
}

constexpr qint64 Damaged = -1;
// The most chunks or segments the header checks walk.
constexpr int MostPieces = 1 << 20;

// Every chunk's length must fit in the file, up to the end chunk: libpng
// allocates a chunk's length before it finds the file too short.
bool PngChunksFit(QIODevice &device, qint64 fileSize)
{
    // More chunks than an 8 GB picture of ordinary ones has are damage too,
    // or the walk itself would take minutes.
    int chunks = 0;
    for (qint64 at = 8; at < fileSize;) {
        if (++chunks > MostPieces)
            return false;
        const QByteArray head = BytesAt(device, at, 8);
        if (head.size() < 8)
            return false;
        const qint64 length = BigEndian(head, 0, 4);
        if (length > 0x7fffffff || at + 12 + length > fileSize)
            return false;
        if (head.mid(4, 4) == "IEND")
            return true;
        at += 12 + length;
    }
    return true; // no end chunk: the decoder says what it makes of that
}

// A JPEG frame as its header declares it.
struct JpegFrame {
    qint64 width = 0, height = 0;
    struct Component { int h, v; };
    QList<Component> components;
    bool progressive = false;
    int scanComponents = 0; // of the first scan
};

// Walks the segments from the start of the picture to its first scan:
// false when a segment runs past the end of the file or is malformed, or
// the scan comes before any frame.
bool ReadJpegFrame(QIODevice &device, qint64 fileSize, JpegFrame *frame)
{
    qint64 at = 2;
    bool framed = false;
    qint64 stray = 0;
    for (int pieces = 0; at + 4 <= fileSize && pieces < MostPieces; ++pieces) {
        const QByteArray head = BytesAt(device, at, 4);
        if (head.size() < 4)
            return false;
        if (quint8(head.at(0)) != 0xff) {
            // Stray bytes before a marker, which the decoder skips: up to 1 MiB.
            const qsizetype next = BytesAt(device, at, 4096).indexOf('\xff');
            if (next < 0 || (stray += next) > (1 << 20))
                return false;
            at += next;
            continue;
        }
        const int marker = quint8(head.at(1));
        if (marker == 0xff) { // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd8)) {
            at += 2;
            continue;
        }
        if (marker == 0xd9)
            return false; // ended before its first scan
        const qint64 length = BigEndian(head, 2, 2);
        if (length < 2 || at + 2 + length > fileSize)
            return false;
        const bool sof = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (sof || marker == 0xda) {
            const QByteArray body = BytesAt(device, at + 4, length - 2);
            if (body.size() != length - 2)
                return false;
            if (marker == 0xda) {
                frame->scanComponents = body.isEmpty() ? 0 : quint8(body.at(0));
                return framed && frame->scanComponents > 0;
            }
            if (body.size() < 6)
                return false;
            const int count = quint8(body.at(5));
            if (count == 0 || body.size() < 6 + 3 * count)
                return false;
            frame->height = BigEndian(body, 1, 2);
            frame->width = BigEndian(body, 3, 2);
            // SOF2, SOF6, SOF10 and SOF14 are progressive.
            frame->progressive = (marker & 0x03) == 0x02;
            frame->components.clear();
            for (int i = 0; i < count; ++i) {
                const int factors = quint8(body.at(6 + 3 * i + 1));
                frame->components.append({qMax(1, factors >> 4), qMax(1, factors & 0x0f)});
            }
            framed = true;
        }
        at += 2 + length;
    }
    return false;
}

qint64 CeilDiv(qint64 a, qint64 b) { return (a + b - 1) / b; }

// A progressive or multi-scan JPEG keeps the coefficients of the whole
// picture while it is decoded, whatever size it is decoded at: 64
// coefficients of 2 bytes for each 8 by 8 block of each component, the
// blocks of a row and column rounded up to whole units of its sampling.
qint64 JpegCoefficientBytes(const JpegFrame &frame)
{
    if (!frame.progressive && frame.scanComponents >= frame.components.size())
        return 0;
    int hmax = 1, vmax = 1;
    for (const auto &c : frame.components)
        hmax = qMax(hmax, c.h), vmax = qMax(vmax, c.v);
    qint64 bytes = 0;
    for (const auto &c : frame.components) {
        const qint64 across = CeilDiv(CeilDiv(CeilDiv(frame.width * c.h, hmax), 8), c.h) * c.h;
        const qint64 down = CeilDiv(CeilDiv(CeilDiv(frame.height * c.v, vmax), 8), c.v) * c.v;
        bytes += across * down * 128;
    }
    return bytes;
}

qint64 Pixels(const QSize &size) { return qint64(size.width()) * size.height(); }

bool IsJpeg(const QByteArray &magic) { return magic.startsWith("\xff\xd8\xff"); }
bool IsPng(const QByteArray &magic) { return magic == QByteArray("\x89PNG\r\n\x1a\n", 8); }

// JPEG, PNG, GIF, BMP and the portable maps are read as they go; any other
// kind may be read whole, even to find its size.
bool Streamed(const QByteArray &magic)
{
    return IsJpeg(magic) || IsPng(magic) || magic.startsWith("GIF8") || magic.startsWith("BM")
           || (magic.size() > 1 && magic.at(0) == 'P' && magic.at(1) >= '1' && magic.at(1) <= '6');
}

} // namespace

bool PictureHeaderFits(QIODevice &device)
{
    if (device.isSequential())
        return false;
    const QByteArray magic = BytesAt(device, 0, 8);
    JpegFrame frame;
    if (IsJpeg(magic))
        return ReadJpegFrame(device, device.size(), &frame);
    if (IsPng(magic))
        return PngChunksFit(device, device.size());
    return Streamed(magic) || device.size() <= PictureBudgetBytes;
}

qint64 DecodeCost(QIODevice &device, const DecodeNeeds &needs)
{
    if (device.isSequential() || !needs.stored.isValid())
        return Damaged;
    const qint64 fileSize = device.size();
    const QByteArray magic = BytesAt(device, 0, 8);
    const qint64 target = Pixels(needs.target) * 4;
    if (IsJpeg(magic)) {
        JpegFrame frame;
        if (!ReadJpegFrame(device, fileSize, &frame))
            return Damaged;
        // The JPEG decoder works at the fewest eighths of the picture's size
        // that still cover the target, with a few rows of every component;
        // the result is fitted to the target and turned upright, a copy each.
        const QSize stored = needs.stored;
        const double f = qMin(double(stored.width()) / qMax(1, needs.target.width()),
                              double(stored.height()) / qMax(1, needs.target.height()));
        const int eighths = qBound(1, int(std::ceil(8 / qMax(f, 1e-9))), 8);
        const qint64 out = CeilDiv(qint64(stored.width()) * eighths, 8) * CeilDiv(qint64(stored.height()) * eighths, 8);
        const qint64 rows = frame.width * frame.components.size() * 32;
        return JpegCoefficientBytes(frame) + rows + out * 4 + 2 * target;
    }
    // Read whole in its own format, in full colour when it has fewer bits,
    // then fitted to the target; a file that may be read whole counts too.
    const QPixelFormat format = QImage::toPixelFormat(needs.wholeFormat);
    const qint64 whole = Pixels(needs.stored) * qMax(1, int(format.bitsPerPixel()) / 8);
    const bool fitted = needs.stored != needs.target;
    const qint64 colour = fitted && format.bitsPerPixel() < 32 ? Pixels(needs.stored) * 4 : 0;
    return whole + colour + (fitted ? target : 0) + (Streamed(magic) ? 0 : fileSize);
}

bool DecodeBudget::take(qint64 bytes)
{
    if (bytes > m_bytes)
        return false;
    std::unique_lock<std::mutex> lock(m_mutex);
    m_freed.wait(lock, [&] { return m_used + bytes <= m_bytes; });
    m_used += bytes;
    m_peak = qMax(m_peak, m_used);
    return true;
}

void DecodeBudget::give(qint64 bytes)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_used -= bytes;
    }
    m_freed.notify_all();
}

qint64 DecodeBudget::inUse() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_used;
}

qint64 DecodeBudget::peak() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_peak;
}

DecodeBudget &PictureBudget()
{
    static DecodeBudget budget(PictureBudgetBytes);
    return budget;
}

PictureProbe ProbePicture(const QString &path)
{
    PictureProbe probe;
    QFile file;
    probe.file = OpenRegularFile(path, file);
    if (!probe.file.ok() || !PictureHeaderFits(file))
        return probe;
    QImageReader reader(&file);
    Prepare(reader);
    const QSize stored = reader.size();
    probe.size = QuarterTurn(reader) ? stored.transposed() : stored;
    return probe;
}

Decoded DecodePictureFrom(QIODevice &device, int box, const char *format)
{
    SetAllocationLimit();
    Decoded result;
    if (!PictureHeaderFits(device))
        return result;
    QImageReader reader(&device, format);
    if (!format)
        Prepare(reader);
    const QSize stored = reader.size();
    if (!stored.isValid() || stored.isEmpty())
        return result;
    const bool quarter = QuarterTurn(reader);
    result.fullSize = quarter ? stored.transposed() : stored;
    QSize target = result.fullSize;
    if (target.width() > box || target.height() > box)
        target = target.scaled(box, box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    // Only the JPEG reader decodes at a smaller size; the others read the
    // whole picture and scale it in its own format, palette pictures badly.
    const bool scaling = reader.format() == "jpeg" && reader.supportsOption(QImageIOHandler::ScaledSize);
    DecodeNeeds needs{stored, target, reader.imageFormat()};
    if (needs.wholeFormat == QImage::Format_Invalid)
        needs.wholeFormat = QImage::Format_ARGB32;
    const qint64 cost = DecodeCost(device, needs);
    if (cost < 0 || !PictureBudget().take(cost))
        return result;
    const struct Given {
        qint64 bytes;
        ~Given() { PictureBudget().give(bytes); }
    } given{cost};
    if (scaling) {
        reader.setScaledSize(quarter ? target.transposed() : target);
        // Below 50 the JPEG reader takes its fast transform and plain
        // upsampling, which a picture shrunk to a thumbnail does not show.
        if (box <= 2 * ThumbBox)
            reader.setQuality(49);
        result.image = reader.read();
    } else {
        QImage whole = reader.read();
        // A palette picture is scaled in full colour: scaled as it is, a
        // one-bit picture would come out dithered black and white.
        if (!whole.isNull() && whole.size() != target && whole.depth() < 32)
            whole = whole.convertToFormat(whole.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                 : QImage::Format_RGB32);
        if (!whole.isNull() && whole.size() != target)
            whole = whole.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        result.image = whole;
    }
    result.broken = result.image.isNull();
    return result;
}

Decoded DecodePicture(const QString &path, int box)
{
    QFile file;
    if (!OpenRegularFile(path, file).ok())
        return {};
    return DecodePictureFrom(file, box);
}

} // namespace cairn
