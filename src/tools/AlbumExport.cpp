/*
 * Holds the album export's rules without any window. These are the column and quality boxes' text
 * rules, the mapping from the dialog's choices to page options and JPEG qualities, and the making
 * of each picture's files. AlbumPictureFiles::write handles one picture: it decodes or reuses an
 * image, writes the thumbnail JPEG, then writes either a large JPEG or a byte copy of the picture
 * file. Each JPEG is encoded in memory before the disk is touched. A copy searches for a free name
 * and reuses a name only when that file is this picture or holds the same bytes. Failures come
 * back in a Result, which also carries the name the page links to.
 */
#include "tools/AlbumExport.h"

#include "platform/Files.h"
#include "tools/HtmlExportOptions.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageWriter>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace cairn {

namespace {

constexpr int MaxColumns = 32000;
constexpr int BestQuality = 100;

// The box's number when the text passes BoxNumber, else fallback.
double NumberOr(const QString &text, double fallback)
{
    double value = fallback;
    return BoxNumber(text, &value) ? value : fallback;
}

// An unchecked compression box means full quality. Otherwise the leave rule runs first, then the
// value is rounded and clamped. For example, "72.5" gives 72, "abc" becomes "100" and gives 100,
// and "-5" is kept by QualityLeave and clamped to 0.
int BoxQuality(bool compress, const QString &text)
{
    if (!compress)
        return BestQuality;
    return std::clamp(RoundHalfEven(NumberOr(QualityLeave(text), BestQuality)), 0, BestQuality);
}

// Only shrinks. A picture already inside the box is returned as it is; a larger one keeps its
// aspect ratio, so 800x600 in a box of 100 becomes 100x75.
QImage Fitted(const QImage &image, int box)
{
    if (image.width() <= box && image.height() <= box)
        return image;
    return image.scaled(box, box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// A JPEG has no transparency: what shows through becomes white, not black.
// An image held nowhere else is flattened in its own pixels, so a large
// picture is not held twice.
QImage OnWhite(QImage image)
{
    if (!image.hasAlphaChannel())
        return image;
    // Premultiplied format so the painter can composite the white layer.
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&image);
        // DestinationOver paints white only where the existing pixels leave it showing through.
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
        painter.fillRect(image.rect(), Qt::white);
    }
    // Every pixel is opaque now: the same bytes read as RGB32.
    image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}

// canonicalFilePath is empty for a path that does not exist. A missing file therefore never counts
// as the same file, even when both paths are missing.
QString SameFile(const QString &a, const QString &b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath() ? ca : QString();
}

// The text for why the picture file could not be opened. A failure at the type step reads "Not a
// regular file"; otherwise the system's message for the error code is used when there is one.
QString ReadReason(const QString &path)
{
    const FileCheck check = CheckRegularFile(path);
    if (check.failed == FileStep::Type)
        return QStringLiteral("Not a regular file");
    if (check.error)
        return QString::fromLocal8Bit(std::strerror(check.error));
    return QStringLiteral("The file could not be read");
}

// 1 MiB per read, so large pictures are never read whole into memory.
constexpr qint64 Piece = qint64(1) << 20;

// Whether the file at path holds the bytes of source, both read a piece at
// a time; source is left at its start.
bool SameBytes(QFile &source, const QString &path)
{
    QFile other;
    // Files of different size are rejected before any byte is read.
    bool same = OpenRegularFile(path, other).ok() && other.size() == source.size() && source.seek(0);
    while (same && !source.atEnd()) {
        const QByteArray piece = source.read(Piece);
        // An empty piece before the end is a failed read and counts as different.
        same = !piece.isEmpty() && piece == other.read(Piece);
    }
    // The seek runs first in every case, so source is rewound even after a mismatch.
    return source.seek(0) && same;
}

// The bytes of source written to out, a piece at a time.
bool CopyBytes(QFile &source, QFile &out)
{
    // SameBytes may already have read source, so the copy starts again at byte 0.
    if (!source.seek(0))
        return false;
    while (!source.atEnd()) {
        const QByteArray piece = source.read(Piece);
        if (piece.isEmpty() || !WriteAll(out, piece.constData(), piece.size()))
            return false;
    }
    return true;
}

} // namespace

bool BoxNumber(const QString &text, double *value)
{
    // Leading blanks are allowed but not trailing ones. " 12.5" passes, while "12." and ".5" do
    // not.
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?[0-9]+(\\.[0-9]+)?$"));
    if (!number.match(text).hasMatch())
        return false;
    bool ok = false;
    const double parsed = text.trimmed().toDouble(&ok);
    if (ok && value)
        *value = parsed;
    return ok;
}

// Ten fixed decimals with trailing zeros and the dot removed. 3.5 gives "3.5000000000" and then
// "3.5"; 6 gives "6"; a tiny negative such as -1e-11 gives "-0" and becomes "0".
QString PlainNumber(double value)
{
    QString text = QString::number(value, 'f', 10);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

// A number from 1 to MaxColumns is kept as typed, so " 7.5" stays " 7.5" and is rounded only in
// AlbumExportOptions. Non-numbers and values below 1 give "1"; values above the limit give
// "32000".
QString ColumnLeave(const QString &text)
{
    double value = 0;
    if (!BoxNumber(text, &value))
        return QStringLiteral("1");
    if (value > MaxColumns)
        return QString::number(MaxColumns);
    return value < 1 ? QStringLiteral("1") : text;
}

// Values up to 2 give "1", and anything else loses one: "2.5" gives "1.5" and "6" gives "5".
QString ColumnDown(const QString &text)
{
    double value = 0;
    if (!BoxNumber(text, &value) || value <= 2)
        return QStringLiteral("1");
    return PlainNumber(value - 1);
}

// At or above MaxColumns the text is returned unchanged; below it, one is added.
QString ColumnUp(const QString &text)
{
    double value = 0;
    if (!BoxNumber(text, &value))
        return QStringLiteral("1");
    return value < MaxColumns ? PlainNumber(value + 1) : text;
}

// Non-numbers and values over 100 become "100". Negative values are kept here and clamped to 0 by
// BoxQuality.
QString QualityLeave(const QString &text)
{
    double value = 0;
    if (!BoxNumber(text, &value) || value > BestQuality)
        return QString::number(BestQuality);
    return text;
}

// The leave rule runs first, so "abc" becomes "100" and then "99". Values below 1 stay as the
// leave rule left them.
QString QualityDown(const QString &text)
{
    const QString left = QualityLeave(text);
    const double value = NumberOr(left, 0);
    return value >= 1 ? PlainNumber(value - 1) : left;
}

// The leave rule runs first. Only values from 0 up to just under 100 are raised, so "100" and
// negative texts come back as left.
QString QualityUp(const QString &text)
{
    const QString left = QualityLeave(text);
    const double value = NumberOr(left, 0);
    return value >= 0 && value < BestQuality ? PlainNumber(value + 1) : left;
}

int RoundHalfEven(double value)
{
    return int(std::nearbyint(std::clamp(value, -2.0e9, 2.0e9)));
}

AlbumExport AlbumExportOptions(const AlbumExportChoice &choice)
{
    AlbumExport result;
    HtmlOptions &o = result.options;
    o.path = choice.path;
    o.title = choice.title;
    o.kind = HtmlKind::Album;
    // Font face, size, bold and italic come from the dialog only when forced; otherwise the fixed
    // defaults apply.
    o.face = choice.forced ? choice.font : QStringLiteral("verdana, arial");
    o.size = choice.forced ? HtmlSizeOfItem(choice.sizeItem, 2) : 2;
    o.bold = choice.forced && choice.bold;
    o.italic = choice.forced && choice.italic;
    // The column text goes through the leave rule before rounding: "7.5" gives 8 and "abc" gives
    // 1.
    o.perRow = RoundHalfEven(NumberOr(ColumnLeave(choice.columns), 1));
    result.thumbQuality = BoxQuality(choice.compressThumbs, choice.thumbQuality);
    result.imageQuality = BoxQuality(choice.compressImages, choice.imageQuality);
    // An unchecked image box means the picture files are copied instead of converted to large
    // JPEGs.
    result.bigImages = choice.compressImages;
    return result;
}

QString PictureProgressText(int n, int count, bool bigImages)
{
    return (bigImages ? QStringLiteral("Converting image ") : QStringLiteral("Copying image "))
           + QString::number(n) + u'/' + QString::number(count) + QStringLiteral("...");
}

// The qualities are clamped again, so a caller passing any int still gives the writer 0 to 100.
AlbumPictureFiles::AlbumPictureFiles(AlbumExportSource source, QString folder, int thumbQuality, int imageQuality,
                                     bool bigImages)
    : m_source(std::move(source)), m_folder(std::move(folder)), m_thumbQuality(std::clamp(thumbQuality, 0, 100)),
      m_imageQuality(std::clamp(imageQuality, 0, 100)), m_bigImages(bigImages)
{
}

QString AlbumPictureFiles::thumbName(int n) const { return QStringLiteral("image%1.jpg").arg(n); }
QString AlbumPictureFiles::bigName(int n) const { return QStringLiteral("imgb%1.jpg").arg(n); }

// Only names that already exist on disk have a canonical path, so only an existing generated file
// can match. The search ends early once no album picture resolves.
QString AlbumPictureFiles::overwrittenPicture() const
{
    // The album's pictures by their canonical paths, each looked up once, so
    // that a large album is checked in one pass over the generated names.
    QHash<QString, QString> pictures;
    for (const AlbumExportPicture &picture : m_source.pictures) {
        const QString canonical = QFileInfo(picture.path).canonicalFilePath();
        // When several album entries resolve to one file, the first entry's path is the one
        // reported.
        if (!canonical.isEmpty() && !pictures.contains(canonical))
            pictures.insert(canonical, picture.path);
    }
    const QDir folder(m_folder);
    // Copies are not checked, since copy never writes over an existing file.
    for (int n = 1; n <= count() && !pictures.isEmpty(); ++n) {
        QStringList names{thumbName(n)};
        if (m_bigImages)
            names.append(bigName(n));
        for (const QString &name : std::as_const(names)) {
            const QString canonical = QFileInfo(folder.filePath(name)).canonicalFilePath();
            if (!canonical.isEmpty() && pictures.contains(canonical))
                return pictures.value(canonical);
        }
    }
    return {};
}

AlbumPictureFiles::Result AlbumPictureFiles::write(int n) const
{
    // n runs from 1 to count(); at() requires it to be in range.
    const AlbumExportPicture &picture = m_source.pictures.at(n - 1);
    Result result;
    // The target is set before any work, so a failure still names the file the cell would link to.
    result.target = PictureTarget(n, picture.path, m_bigImages);
    const auto decode = [this, &picture](int box) {
        // Without a decoder every picture comes out null and is treated as broken.
        return m_source.decode ? m_source.decode(picture.path, box) : QImage();
    };

    QImage full;
    QImage thumb;
    if (picture.state != AlbumExportPicture::State::Broken) {
        if (m_bigImages) {
            // One full-size decode gives both files.
            full = OnWhite(decode(1 << 30));
            if (!full.isNull())
                thumb = Fitted(full, m_source.thumbSize);
        } else if (picture.state == AlbumExportPicture::State::Shown && !picture.thumb.isNull()) {
            thumb = Fitted(picture.thumb, m_source.thumbSize);
        } else {
            thumb = Fitted(decode(m_source.thumbSize), m_source.thumbSize);
        }
    }
    // Broken pictures and failed decodes both get the broken image as their thumbnail.
    const bool loadable = !thumb.isNull();
    if (!writeJpeg(loadable ? thumb : m_source.broken, thumbName(n), m_thumbQuality, result))
        return result;
    // A thumbnail without its picture gets nothing more.
    if (!loadable && !m_source.listMode)
        return result;
    if (m_bigImages) {
        writeJpeg(loadable ? full : m_source.broken, bigName(n), m_imageQuality, result);
        return result;
    }
    // Only the copy path reaches here: large JPEGs are off and the picture either loaded or list
    // mode is on.
    QFile source;
    const FileCheck check = OpenRegularFile(picture.path, source);
    if (!check.ok()) {
        result.ok = false;
        result.description = QStringLiteral("Cannot copy ") + picture.path + QStringLiteral(": ")
                             + ReadReason(picture.path);
        result.number = check.error;
        return result;
    }
    copy(picture.path, source, result);
    return result;
}

bool AlbumPictureFiles::writeJpeg(const QImage &image, const QString &name, int quality, Result &result) const
{
    // The JPEG is built in a memory buffer first, so a failed encode leaves no file behind.
    const QString path = QDir(m_folder).filePath(name);
    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(quality);
        // OnWhite again, because the broken image or a reused thumbnail may still carry alpha; an
        // opaque image passes through unchanged.
        if (!writer.write(OnWhite(image))) {
            result.ok = false;
            result.description = QStringLiteral("Cannot write ") + path + QStringLiteral(": ") + writer.errorString();
            return false;
        }
    }
    QString reason;
    QFileDevice::FileError error = QFileDevice::NoError;
    const auto put = [&jpeg](QIODevice &device) { return WriteAll(device, jpeg.constData(), jpeg.size()); };
    // On failure, SaveFileWhole fills in the reason and error code used below.
    if (SaveFileWhole(path, put, &reason, &error))
        return true;
    result.ok = false;
    result.number = long(error);
    result.description = QStringLiteral("Cannot write ") + path + QStringLiteral(": ") + reason;
    return false;
}

// Names are tried in turn, such as "cat.jpg", then "cat (2).jpg", "cat (3).jpg" and so on. A name
// with its only dot first, such as ".profile", has no extension and becomes ".profile (2)".
bool AlbumPictureFiles::copy(const QString &path, QFile &source, Result &result) const
{
    const QString own = FileNameOf(path);
    const int dot = own.lastIndexOf(u'.');
    const QString base = dot > 0 ? own.left(dot) : own;
    const QString ext = dot > 0 ? own.mid(dot) : QString();
    const QDir folder(m_folder);
    for (int k = 1; k < 100000; ++k) {
        const QString name = k == 1 ? own : base + QStringLiteral(" (%1)").arg(k) + ext;
        const QString dest = folder.filePath(name);
        const QFileInfo info(dest);
        // exists() follows links, so a dangling link is caught by isSymLink and its name is never
        // written through.
        if (info.exists() || info.isSymLink()) {
            // The picture itself, or the same bytes under its name: kept.
            if (!SameFile(dest, path).isEmpty() || SameBytes(source, dest)) {
                result.target = name;
                return true;
            }
            continue;
        }
        QFile file(dest);
        // NewOnly refuses an existing file, so a file made between the check and the open is not
        // overwritten.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (QFileInfo::exists(dest))
                continue; // made meanwhile: the next name
            result.ok = false;
            result.number = long(file.error());
            result.description = QStringLiteral("Cannot copy ") + path + QStringLiteral(": ") + file.errorString();
            return false;
        }
        // The flush makes write errors show before the copy counts as done.
        if (CopyBytes(source, file) && file.flush()) {
            file.close();
            result.target = name;
            return true;
        }
        // Only the unfinished copy this run made goes.
        result.number = long(file.error());
        result.description = QStringLiteral("Cannot copy ") + path + QStringLiteral(": ") + file.errorString();
        file.close();
        // The file was created by this call with NewOnly, so removing it deletes nothing of the
        // user's.
        file.remove();
        result.ok = false;
        return false;
    }
    // Reached after names up to "(99999)" are all taken by other contents.
    result.ok = false;
    result.description = QStringLiteral("Cannot copy ") + path + QStringLiteral(": no free name is left");
    return false;
}

} // namespace cairn
