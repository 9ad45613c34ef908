#pragma once
// The pictures of every album of the open document, window-free: per album
// its pictures (path and title) in order, which of them are selected, and
// whether the album is held as thumbnails or as a list (",low" in its tag).
// Pictures are only named here, never decoded; the album page draws them.

#include "tree/Document.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace cairn {

struct AlbumEntry {
    QList<AlbumPicture> pictures; // in thumbnail order or list order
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

    int CountThumbs(const QString &albumKey) const;
    bool hasSelection(const QString &albumKey) const;

    // The document form of an album.
    AlbumBody body(const QString &albumKey) const;
    void setBody(const QString &albumKey, const AlbumBody &body, bool listMode);
    // New pictures for an album: it counts as edited.
    void setPictures(const QString &albumKey, const QList<AlbumPicture> &pictures);

private:
    QHash<QString, AlbumEntry> m_albums;
    QStringList m_order;
};

} // namespace cairn
