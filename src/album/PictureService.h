#pragma once
// Album pictures from their files, window-free: the desktop's shared
// thumbnail cache, and the service that decodes the pictures the album page
// shows on a pool of its own and keeps the results in a bounded cache.
//
// The pool touches only files and images. The albums, their selection and
// every change to the document stay on the user-interface thread: results
// come back to it by queued call.

#include "album/PictureRead.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QString>
#include <QThreadPool>

#include <deque>
#include <functional>

namespace cairn {

// The desktop's shared thumbnail cache ($XDG_CACHE_HOME/thumbnails, by the
// freedesktop Thumbnail Managing Standard): a box up to 128 uses "normal",
// a bigger one "large". The path of a file's cached thumbnail there.
QString SharedThumbPath(const QString &path, int box);
// The cached thumbnail when it was made from the file as it is now (its
// URI and modification time match), else a null image.
QImage ReadSharedThumb(const QString &path, int box);
// Caches a thumbnail of a picture of fullSize; a cache that cannot be
// written is left alone.
void WriteSharedThumb(const QString &path, int box, const QImage &thumb, const QSize &fullSize);
// A picture's thumbnail through the shared cache: the cached one when
// valid, else decoded, and cached when the picture is larger than the box.
Decoded DecodeThumb(const QString &path, int box);

// The template thumbnail, element 0, outside every album: a holder that
// loads a picture at once, for whoever needs a picture now.
struct ThumbHolder {
    static constexpr int Width = 160;
    static constexpr int Height = 160;
    QString Path;
    QImage Picture; // null when the picture could not be loaded
    // Loads the picture fitted in the thumbnail box; true when it loaded.
    bool OpenPicture(const QString &path);
};

// What a decode is for: the picture's path, the box it is drawn in (device
// pixels) and the document generation it was asked in.
struct PictureKey {
    QString path;
    int box = ThumbBox;
    quint64 generation = 0;
    bool operator==(const PictureKey &other) const
    {
        return box == other.box && generation == other.generation && path == other.path;
    }
};
inline size_t qHash(const PictureKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.path, key.box, key.generation);
}

class PictureService : public QObject {
    Q_OBJECT

public:
    using Decoder = std::function<Decoded(const QString &path, int box)>;
    // Decodes with decoder (DecodeThumb when empty) on idealThreadCount threads.
    explicit PictureService(Decoder decoder = {}, QObject *parent = nullptr);
    ~PictureService() override;

    // The pictures wanted now, in the order they are wanted: those neither
    // decoded nor being decoded are queued, and queued ones no longer
    // wanted are dropped. A picture whose file changed is decoded again.
    void want(const QList<PictureKey> &keys);
    // Forgets the results of these pictures whose file's size or
    // modification time is no longer what it was when they were decoded.
    void dropChanged(const QList<PictureKey> &keys);
    // A decoded picture, or nullptr when it is not in the cache.
    const QImage *picture(const PictureKey &key);
    bool isBroken(const PictureKey &key) const { return m_broken.contains(key); }
    // The document was closed: queued work, results and the cache go, and
    // results of the old generation still on their way are dropped.
    void setGeneration(quint64 generation);
    quint64 generation() const { return m_generation; }

    int poolSize() const { return m_pool.maxThreadCount(); }
    // Decodes begun since the service was made, and those running or queued.
    int decodesStarted() const;
    bool busy() const;
    // The cache's bound and what it holds now, in bytes.
    static constexpr qsizetype CacheBytes = 64 * 1024 * 1024;
    qsizetype cachedBytes() const { return m_cache.totalCost(); }

Q_SIGNALS:
    // A picture was decoded (or found broken) for the current generation.
    void ready(const cairn::PictureKey &key, bool broken);

private:
    void work();
    void finished(const PictureKey &key, const Decoded &result, const FileStamp &stamp);

    Decoder m_decoder;
    QThreadPool m_pool;
    mutable QMutex m_mutex; // guards the queue, the running set and the counts
    std::deque<PictureKey> m_queue;
    QSet<PictureKey> m_running;
    int m_workers = 0;
    int m_started = 0;
    quint64 m_generation = 0;
    QCache<PictureKey, QImage> m_cache;
    QSet<PictureKey> m_broken;
    QHash<PictureKey, FileStamp> m_stamps; // each result's file as it was before decoding
};

} // namespace cairn
