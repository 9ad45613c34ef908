#pragma once
// The batch picture loader's jobs, window-free and synchronous: list rows,
// thumbnails (which fall back to list mode when free memory runs low) and
// the conversion of an album's rows into thumbnails. A job never decodes a
// picture: a thumbnail is decoded when it is shown.
//
// A job works on one album, by the key it was given, and stops before the
// next picture, touching nothing more, once that album is deleted or the
// document is closed or replaced.

#include "album/AlbumStore.h"

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace cairn {

class NodeCollection;

// What a job changes besides the album's pictures; the album page.
class PicLoadTarget {
public:
    virtual ~PicLoadTarget() = default;
    virtual AlbumStore &store() = 0;
    virtual NodeCollection &nodes() = 0;
    // Makes the album's pictures from its stored body when they are not
    // made yet; false when there is no such album.
    virtual bool loadAlbum(const QString &key) = 0;
    // The album page counter (lngAlbCounter) and the row key counter.
    virtual long &albumCounter() = 0;
    // Raises the album page counter to the next index no list album holds.
    virtual int nextListIndex() = 0;
    virtual long &imageCounter() = 0;
    // The album is held as a list under this page index (0: no longer).
    virtual void holdAsList(const QString &key, int page) = 0;
};

struct PicJob {
    QStringList paths;  // entry 0 is never loaded
    bool convert = false;  // the album's rows become thumbnails; paths unused
    bool listMode = false; // list rows rather than thumbnails
    // Picture i's title is titles[i - 1] when there is one, else its file name.
    QStringList titles;
};

// What a job reaches outside the store: message boxes over parent, the
// pending events before each picture, and the progress line.
struct PicLoadSeams {
    QWidget *parent = nullptr;
    std::function<void()> beforePicture;
    std::function<void(int value, int maximum, const QString &text)> progress;
    std::function<void()> hide; // the window goes before the switch to list mode
};

// "Loading picture 3/12 -- 78% Memory remains."
QString ProgressText(int value, int maximum, int freePercent);

class PicLoader {
public:
    PicLoader(PicLoadTarget &target, const QString &albumKey);

    // Runs the job to its end: true when it ended on the album, false when
    // the album or the document went away meanwhile.
    bool run(const PicJob &job, const PicLoadSeams &seams);

    // Asked for before each picture: the job ends as its kind ends on Cancel.
    bool CancelLoad = false;
    const QString &key() const { return m_key; }

private:
    bool alive() const;
    bool next(); // the pending events, then whether the album is still there
    AlbumEntry &album() { return m_target.store().album(m_key); }
    QString title(const PicJob &job, int i) const;
    void append(const AlbumPicture &picture);
    void setTag(int page, bool low);
    void progress(int value, int maximum);
    bool listRows(const PicJob &job);
    bool thumbnails(const PicJob &job);
    bool toListMode(const PicJob &job, const QList<AlbumPicture> &before, int made);
    bool convert();

    PicLoadTarget &m_target;
    QString m_key;
    quint64 m_generation;
    PicLoadSeams m_seams;
};

} // namespace cairn
