#include "album/AlbumStore.h"

namespace cairn {

AlbumEntry &AlbumStore::album(const QString &albumKey)
{
    auto it = m_albums.find(albumKey);
    if (it == m_albums.end()) {
        m_order.append(albumKey);
        it = m_albums.insert(albumKey, AlbumEntry());
    }
    return *it;
}

const AlbumEntry *AlbumStore::find(const QString &albumKey) const
{
    const auto it = m_albums.constFind(albumKey);
    return it == m_albums.cend() ? nullptr : &*it;
}

void AlbumStore::remove(const QString &albumKey)
{
    if (m_albums.remove(albumKey))
        m_order.removeOne(albumKey);
}

void AlbumStore::removeOrphans(const QSet<QString> &alive)
{
    const QStringList order = m_order;
    for (const QString &key : order)
        if (!alive.contains(key))
            remove(key);
}

void AlbumStore::clear()
{
    m_albums.clear();
    m_order.clear();
}

int AlbumStore::CountThumbs(const QString &albumKey) const
{
    const AlbumEntry *entry = find(albumKey);
    return entry && !entry->listMode ? int(entry->pictures.size()) : 0;
}

bool AlbumStore::hasSelection(const QString &albumKey) const
{
    const AlbumEntry *entry = find(albumKey);
    return entry && !entry->selected.isEmpty();
}

AlbumBody AlbumStore::body(const QString &albumKey) const
{
    AlbumBody body;
    if (const AlbumEntry *entry = find(albumKey))
        body.pictures = entry->pictures;
    return body;
}

void AlbumStore::setBody(const QString &albumKey, const AlbumBody &body, bool listMode)
{
    AlbumEntry &entry = album(albumKey);
    entry.pictures = body.pictures;
    entry.selected.clear();
    entry.listMode = listMode;
    entry.rowKeys.clear();
    entry.edited = false;
}

void AlbumStore::setPictures(const QString &albumKey, const QList<AlbumPicture> &pictures)
{
    AlbumEntry &entry = album(albumKey);
    entry.pictures = pictures;
    entry.selected.clear();
    entry.rowKeys.clear();
    entry.edited = true;
}

} // namespace cairn
