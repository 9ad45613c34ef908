#pragma once
// The pictures of every album of the open document, window-free: per album
// its pictures (path and title) in order, which of them are selected, and
// whether the album is held as thumbnails or as a list (",low" in its tag).
// Pictures are only named here, never decoded; the album page draws them.
// An album held as thumbnails also has one thumbnail record per picture:
// its element number and its cell on the album's surface.

#include "tree/Document.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace cairn {

// Every thumbnail cell is this many pixels square; the picture is fitted in
// a ThumbBox square in it.
inline constexpr int ThumbCell = 160;
// The surface's first row lies this far down the album pane, under its toolbar.
inline constexpr int ThumbFirstTop = 22;

// One thumbnail of an album held as thumbnails. Its caption, path and
// selection are the entry's picture and selection at the same position.
struct tnThumb {
    long Index = 0; // element number; element 0, outside every album, is never made
    QString Tag;    // the album's key
    int Left = 0;   // the cell on the album's surface, pane pixels
    int Top = 0;
    bool Visible = false;
    bool broken = false; // its picture was checked and could not be shown
    static constexpr int Width = ThumbCell;
    static constexpr int Height = ThumbCell;
};

// A layout's result: the column count and the surface's height.
struct ThumbGrid {
    int columns = 1;
    int height = ThumbCell;
};

// The vertical bar's range for a surface of a height in a pane of a height:
// SmallChange and LargeChange are smallPercent and largePercent of Max.
struct ScrollRange {
    bool visible = false;
    int max = 0;
    int smallChange = 1;
    int largeChange = 1;
};
ScrollRange ScrollRangeFor(int surfaceHeight, int paneHeight, int smallPercent, int largePercent);

struct AlbumEntry {
    QList<AlbumPicture> pictures; // in thumbnail order or list order
    QList<tnThumb> thumbs;        // thumbnail mode: one per picture, same order
    QSet<int> selected;           // 0-based picture positions
    bool listMode = false;        // ",low": held as a list with a preview
    QStringList rowKeys;          // list mode: the rows' keys, "LI" and a running number
    bool edited = false;          // pictures changed since read or last saved
};

class AlbumStore {
public:
    bool contains(const QString &albumKey) const { return m_albums.contains(albumKey); }
    // The album's entry, created empty (in creation order) when missing.
    AlbumEntry &album(const QString &albumKey);
    const AlbumEntry *find(const QString &albumKey) const;
    // Albums in the order they were created.
    const QStringList &keys() const { return m_order; }

    void remove(const QString &albumKey);
    // Drops every album whose key is not in `alive`.
    void removeOrphans(const QSet<QString> &alive);
    void clear();

    bool hasSelection(const QString &albumKey) const;
    bool CountSelectedThumbs(const QString &albumKey) const { return hasSelection(albumKey); }
    // Position of the album's first selected thumbnail, -1 when none.
    int GetSelectedThumb(const QString &albumKey) const;
    // Unselects the album's thumbnails but the one with element number
    // index (0: every one).
    void UnselectOtherThumbs(const QString &albumKey, long index);
    // Unselects every thumbnail of every album.
    void UnselectThumbs();

    // Lays the album's thumbnails out in rows of paneWidth / ThumbCell
    // (at least 1), the first at (0, ThumbFirstTop); the thumbnails of the
    // album laid out before are hidden where they stand. The same as
    // visiting every thumbnail of the document, at the cost of two albums.
    ThumbGrid AlignThumbs(const QString &albumKey, int paneWidth);
    // The row of a laid-out thumbnail, counted from 1.
    static int GetThumbCol(const tnThumb &thumb) { return (thumb.Top + thumb.Height) / thumb.Height; }

    // The highest thumbnail element number made since the document was
    // opened; every new thumbnail takes the next.
    long lngThumbCounter = 0;
    // Raised whenever the document is closed, so that work begun for a
    // closed document can tell.
    quint64 generation() const { return m_generation; }

    // The document form of an album.
    AlbumBody body(const QString &albumKey) const;
    void setBody(const QString &albumKey, const AlbumBody &body, bool listMode);
    // New pictures for an album: it counts as edited.
    void setPictures(const QString &albumKey, const QList<AlbumPicture> &pictures);
    // Removes the album's selected pictures (with all, every one) together
    // with their thumbnails or row keys; the rest keep theirs, in order.
    // Returns how many went; the album counts as edited when any did.
    int removePictures(const QString &albumKey, bool all);
    // Adds a picture at the album's end: as a thumbnail with the next
    // element number, or in list mode as a row keyed "LI" and the next
    // number of rowCounter. The album counts as edited. Its position.
    int appendPicture(const QString &albumKey, const AlbumPicture &picture, long &rowCounter);

private:
    void makeThumbs(const QString &albumKey, AlbumEntry &entry);

    QHash<QString, AlbumEntry> m_albums;
    QString m_aligned; // the album whose thumbnails the last layout showed
    quint64 m_generation = 1;
    QStringList m_order;
};

} // namespace cairn
