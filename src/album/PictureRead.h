#pragma once
// Reading a picture file, the one way every picture of the program is read
// (thumbnails, previews, the full-size window, the picture dialog, HTML
// export). The file is read by the decoder a piece at a time, never whole;
// before anything is decoded its header is checked, a picture whose header
// is damaged (a PNG chunk longer than the file) is refused, and what its
// decode will take is worked out from the header and held against one
// budget that every decode running at once shares. A picture that could
// never fit in it is refused before anything is allocated for it.

#include "platform/Files.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <condition_variable>
#include <mutex>

class QIODevice;

namespace cairn {

// The square a thumbnail's picture is fitted in, in pixels.
inline constexpr int ThumbBox = 128;
// What decoding pictures may take, for the whole program: one
// 100-megapixel picture at 4 bytes a pixel, or several smaller ones at once.
inline constexpr int PictureAllocationLimitMB = 512;
inline constexpr qint64 PictureBudgetBytes = qint64(PictureAllocationLimitMB) << 20;

// A picture file looked at without decoding: the file's checks, and the
// size its header gives (upright, invalid when it is no picture).
struct PictureProbe {
    FileCheck file;
    QSize size;
};
PictureProbe ProbePicture(const QString &path);

// A picture fitted in a box of box by box pixels, its proportions kept and
// never enlarged, stood upright by its EXIF orientation. broken when the
// file is missing or unreadable, is no picture, is damaged or would take
// more than the budget to decode.
struct Decoded {
    QImage image;
    bool broken = true;
    QSize fullSize; // upright size of the whole picture
};
Decoded DecodePicture(const QString &path, int box);
// The same for a picture on device, open for reading at its start. With a
// format, the bytes are read as that format alone and the picture is taken
// as it is stored.
Decoded DecodePictureFrom(QIODevice &device, int box, const char *format = nullptr);

// Whether the picture on device may be handed to a decoder at all: the
// segments (JPEG) or chunks (PNG) it declares fit in the file, and a file
// of a kind whose decoder may read it whole is no larger than the budget.
// Checked before a decoder reads even the header, which would allocate a
// PNG chunk's length before it finds the file too short.
bool PictureHeaderFits(QIODevice &device);

// The bytes a decode fitted in target takes, worked out from the picture's
// header on device (left where it was): -1 when the header is damaged.
// stored is the size the decoder gives, wholeFormat its format read whole.
// A file of a kind whose decoder may read it whole counts as read whole.
struct DecodeNeeds {
    QSize stored;
    QSize target;
    QImage::Format wholeFormat = QImage::Format_ARGB32;
};
qint64 DecodeCost(QIODevice &device, const DecodeNeeds &needs);

// Memory shared by the decodes running at once: each takes what it needs
// before it allocates and gives it back after; one that would not fit
// beside the others waits for them, one larger than the whole is refused.
class DecodeBudget {
public:
    explicit DecodeBudget(qint64 bytes) : m_bytes(bytes) {}
    // False at once when bytes exceed the whole budget; else waits until
    // they fit beside the decodes running and takes them.
    bool take(qint64 bytes);
    void give(qint64 bytes);
    qint64 inUse() const;
    qint64 peak() const; // the most ever in use at once

private:
    const qint64 m_bytes;
    qint64 m_used = 0;
    qint64 m_peak = 0;
    mutable std::mutex m_mutex;
    std::condition_variable m_freed;
};
// The one budget of the program, PictureBudgetBytes.
DecodeBudget &PictureBudget();

} // namespace cairn
