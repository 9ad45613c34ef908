/*
 * Finds and writes shared thumbnail files for pictures, and decodes pictures in the background for
 * display. A cached thumbnail lives under the user's cache folder, named by the MD5 of the
 * picture's file URI and tagged with that URI, the file's time and size, and the picture's full
 * size. PictureService keeps a queue of wanted keys that pool workers take under m_mutex, along
 * with m_running, m_workers, m_started and m_generation. Workers post each result back to the
 * object's thread by a queued call to finished. m_cache, m_broken and m_stamps are used without
 * the mutex and never by workers.
 */
#include "album/PictureService.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QMutexLocker>
#include <QSaveFile>
#include <QThread>
#include <QUrl>

#include <limits>

#include <sys/stat.h>

namespace cairn {

namespace {

QString FileUri(const QString &path)
{
    return QString::fromLatin1(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded());
}

QString CacheBase()
{
    // An unset or empty XDG_CACHE_HOME falls back to .cache in the home folder.
    const QString xdg = qEnvironmentVariable("XDG_CACHE_HOME");
    return xdg.isEmpty() ? QDir::homePath() + QStringLiteral("/.cache") : xdg;
}

} // namespace

QString SharedThumbPath(const QString &path, int box)
{
    const QByteArray md5 = QCryptographicHash::hash(FileUri(path).toUtf8(), QCryptographicHash::Md5).toHex();
    // A box of 128 or less, ThumbBox among them, goes to the normal folder; any larger box goes to
    // large.
    return CacheBase() + QStringLiteral("/thumbnails/") + (box <= 128 ? "normal/" : "large/")
           + QString::fromLatin1(md5) + QStringLiteral(".png");
}

QImage ReadSharedThumb(const QString &path, int box)
{
    const FileStamp stamp = StampOf(path);
    QFile file;
    // A negative size from StampOf ends the read with no image, before the cache folder is
    // touched.
    if (stamp.size < 0 || !OpenRegularFile(SharedThumbPath(path, box), file).ok())
        return {};
    // Read as stored, whatever its size, under the same checks as a picture.
    const QImage thumb = DecodePictureFrom(file, std::numeric_limits<int>::max(), "png").image;
    if (thumb.isNull() || thumb.text(QStringLiteral("Thumb::URI")) != FileUri(path)
        || thumb.text(QStringLiteral("Thumb::MTime")) != QString::number(stamp.seconds))
        return {};
    // The time is in whole seconds: a file changed within its second tells by its size.
    const QString size = thumb.text(QStringLiteral("Thumb::Size"));
    // A thumbnail without a size tag is judged by URI and time alone.
    if (!size.isEmpty() && size != QString::number(stamp.size))
        return {};
    // A thumbnail larger than the box asked for, such as a large one, is shrunk to fit it.
    if (thumb.width() > box || thumb.height() > box)
        return thumb.scaled(box, box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return thumb;
}

void WriteSharedThumb(const QString &path, int box, const QImage &thumb, const QSize &fullSize)
{
    const FileStamp stamp = StampOf(path);
    if (thumb.isNull() || stamp.size < 0)
        return;
    const QString file = SharedThumbPath(path, box);
    const QString folder = QFileInfo(file).absolutePath();
    // Makes the folders above the thumbnails folder; the loop then creates the last two itself so
    // they get mode 0700, and folders that already exist keep their mode.
    if (!QDir().mkpath(QFileInfo(folder).absolutePath()))
        return;
    // The thumbnails folder and its size folder are the user's alone.
    for (const QString &dir : {QFileInfo(folder).absolutePath(), folder}) {
        const QByteArray name = QFile::encodeName(dir);
        if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
            return;
    }
    QImage tagged = thumb;
    tagged.setText(QStringLiteral("Thumb::URI"), FileUri(path));
    tagged.setText(QStringLiteral("Thumb::MTime"), QString::number(stamp.seconds));
    tagged.setText(QStringLiteral("Thumb::Size"), QString::number(stamp.size));
    tagged.setText(QStringLiteral("Thumb::Image::Width"), QString::number(fullSize.width()));
    tagged.setText(QStringLiteral("Thumb::Image::Height"), QString::number(fullSize.height()));
    tagged.setText(QStringLiteral("Software"), QStringLiteral("Tamrick Cairnholder"));
    // Written whole under a temporary name and renamed, so no reader ever
    // sees half a thumbnail.
    QSaveFile out(file);
    // The temporary file is set to 0600 before anything is written into it.
    if (!out.open(QIODevice::WriteOnly) || ::fchmod(out.handle(), 0600) != 0) {
        out.cancelWriting();
        return;
    }
    QImageWriter writer(&out, "png");
    if (!writer.write(tagged)) {
        out.cancelWriting();
        return;
    }
    out.commit();
}

Decoded DecodeThumb(const QString &path, int box)
{
    Decoded result;
    result.image = ReadSharedThumb(path, box);
    if (!result.image.isNull()) {
        result.broken = false;
        // Pictures that have no width or height tags give a size of 0 from toInt.
        result.fullSize = QSize(result.image.text(QStringLiteral("Thumb::Image::Width")).toInt(),
                                result.image.text(QStringLiteral("Thumb::Image::Height")).toInt());
        return result;
    }
    result = DecodePicture(path, box);
    // Only a picture larger than the box is written to the cache, since a smaller one is already
    // its own thumbnail at full size.
    if (!result.broken && (result.fullSize.width() > box || result.fullSize.height() > box))
        WriteSharedThumb(path, box, result.image, result.fullSize);
    return result;
}

bool ThumbHolder::OpenPicture(const QString &path)
{
    Path = path;
    const Decoded decoded = DecodePicture(path, ThumbBox);
    Picture = decoded.image;
    return !decoded.broken;
}

PictureService::PictureService(Decoder decoder, QObject *parent)
    : QObject(parent), m_decoder(decoder ? std::move(decoder) : Decoder(DecodeThumb))
{
    m_pool.setMaxThreadCount(QThread::idealThreadCount());
    m_cache.setMaxCost(CacheBytes);
}

PictureService::~PictureService()
{
    {
        QMutexLocker lock(&m_mutex);
        // With the queue empty, each worker returns after its current decode; waitForDone then
        // blocks until they all have.
        m_queue.clear();
    }
    m_pool.waitForDone();
}

void PictureService::dropChanged(const QList<PictureKey> &keys)
{
    for (const PictureKey &key : keys) {
        const auto made = m_stamps.constFind(key);
        // Only keys already finished have a stamp, so only these can be dropped. Dropping them
        // lets want queue them again.
        if (made != m_stamps.cend() && *made != StampOf(key.path)) {
            m_cache.remove(key);
            m_broken.remove(key);
            m_stamps.erase(made);
        }
    }
}

void PictureService::want(const QList<PictureKey> &keys)
{
    dropChanged(keys);
    int start = 0;
    {
        QMutexLocker lock(&m_mutex);
        m_queue.clear();
        QSet<PictureKey> queued;
        for (const PictureKey &key : keys) {
            // The queue is replaced by the new keys in order, less stale, cached, broken, running
            // and repeated ones.
            if (key.generation != m_generation || m_cache.contains(key) || m_broken.contains(key)
                || m_running.contains(key) || queued.contains(key))
                continue;
            queued.insert(key);
            m_queue.push_back(key);
        }
        // Starts only as many workers as there are free pool slots; for example, 8 slots, 6
        // workers and 5 queued keys start 2. The count is raised under the lock before the workers
        // start.
        start = qMin(int(m_queue.size()), m_pool.maxThreadCount() - m_workers);
        m_workers += qMax(0, start);
    }
    for (int i = 0; i < start; ++i)
        m_pool.start([this] { work(); });
}

void PictureService::work()
{
    for (;;) {
        PictureKey key;
        {
            QMutexLocker lock(&m_mutex);
            if (m_queue.empty()) {
                // The count is lowered under the same lock that finds the queue empty, so want
                // never counts a worker that is leaving.
                --m_workers;
                return;
            }
            key = m_queue.front();
            m_queue.pop_front();
            m_running.insert(key);
            ++m_started;
        }
        // Taken first, so a change while it is decoded shows as a change.
        const FileStamp stamp = StampOf(key.path);
        const Decoded result = m_decoder(key.path, key.box);
        QMetaObject::invokeMethod(this, [this, key, result, stamp] { finished(key, result, stamp); },
                                  Qt::QueuedConnection);
    }
}

void PictureService::finished(const PictureKey &key, const Decoded &result, const FileStamp &stamp)
{
    {
        QMutexLocker lock(&m_mutex);
        // The key leaves m_running even when its result is stale, so busy stays true until the
        // posted result arrives.
        m_running.remove(key);
    }
    if (key.generation != m_generation)
        return;
    m_stamps.insert(key, stamp);
    if (result.broken)
        m_broken.insert(key);
    else
        m_cache.insert(key, new QImage(result.image), qMax<qsizetype>(1, result.image.sizeInBytes()));
    Q_EMIT ready(key, result.broken);
}

// Null when the key was never decoded, came out broken or was evicted; the cache owns the image.
const QImage *PictureService::picture(const PictureKey &key) { return m_cache.object(key); }

void PictureService::setGeneration(quint64 generation)
{
    {
        QMutexLocker lock(&m_mutex);
        // Decodes already running still finish, but finished drops their results by generation.
        m_queue.clear();
        m_generation = generation;
    }
    m_cache.clear();
    m_broken.clear();
    m_stamps.clear();
}

int PictureService::decodesStarted() const
{
    QMutexLocker lock(&m_mutex);
    return m_started;
}

bool PictureService::busy() const
{
    QMutexLocker lock(&m_mutex);
    return m_workers > 0 || !m_running.isEmpty();
}

} // namespace cairn
