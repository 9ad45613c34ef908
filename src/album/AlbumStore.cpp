/*
 * Keeps each album's pictures, selection and mode in a hash, with a separate key list holding
 * creation order, which the hash lacks. Writers (setBody, setPictures, appendPicture) go through
 * album() and so create unknown albums, while the queries go through find() and never do.
 * Thumbnail records are rebuilt from the pictures by makeThumbs when the pictures are replaced,
 * and kept parallel to them by removePictures and appendPicture. clear() empties everything and
 * raises the generation.
 */
#include "album/AlbumStore.h"

#include <algorithm>
#include <utility>

namespace cairn {

// The key joins m_order only on first insertion, so keys() lists each album once, in order of
// first use.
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

// Left hidden with the defaults when the surface fits the pane. Example: surface 1000, pane 400,
// percents 5 and 50 give max 600, small 30, large 300; with max 10, 5% rounds down to 0 and is
// raised to 1. The product is taken in qint64 so it cannot overflow int.
ScrollRange ScrollRangeFor(int surfaceHeight, int paneHeight, int smallPercent, int largePercent)
{
    ScrollRange range;
    if (surfaceHeight <= paneHeight)
        return range;
    range.visible = true;
    range.max = surfaceHeight - paneHeight;
    range.smallChange = qMax(1, int(qint64(range.max) * smallPercent / 100));
    range.largeChange = qMax(1, int(qint64(range.max) * largePercent / 100));
    return range;
}

void AlbumStore::makeThumbs(const QString &albumKey, AlbumEntry &entry)
{
    // A list-mode album gets no thumbnails; otherwise each picture gets one with the next element
    // number, so numbers keep rising across albums and rebuilds until clear().
    entry.thumbs.clear();
    if (entry.listMode)
        return;
    entry.thumbs.reserve(entry.pictures.size());
    for (qsizetype i = 0; i < entry.pictures.size(); ++i) {
        tnThumb thumb;
        thumb.Index = ++lngThumbCounter;
        thumb.Tag = albumKey;
        entry.thumbs.append(thumb);
    }
}

int AlbumStore::GetSelectedThumb(const QString &albumKey) const
{
    const AlbumEntry *entry = find(albumKey);
    if (!entry || entry->selected.isEmpty())
        return -1;
    // QSet has no order, so the smallest position is searched for.
    return *std::min_element(entry->selected.cbegin(), entry->selected.cend());
}

void AlbumStore::UnselectOtherThumbs(const QString &albumKey, long index)
{
    auto it = m_albums.find(albumKey);
    if (it == m_albums.end())
        return;
    // Only positions whose thumbnail has the given element number survive. Element 0 is never
    // made, so index 0 clears the selection, and a list-mode album, having no thumbnails, loses
    // its whole selection.
    QSet<int> kept;
    for (int position : std::as_const(it->selected))
        if (position < it->thumbs.size() && it->thumbs.at(position).Index == index)
            kept.insert(position);
    it->selected = kept;
}

void AlbumStore::UnselectThumbs()
{
    for (AlbumEntry &entry : m_albums)
        if (!entry.listMode)
            entry.selected.clear();
}

ThumbGrid AlbumStore::AlignThumbs(const QString &albumKey, int paneWidth)
{
    // Only the album laid out before is hidden, which keeps a layout's cost to two albums.
    if (m_aligned != albumKey) {
        if (auto before = m_albums.find(m_aligned); before != m_albums.end())
            for (tnThumb &thumb : before->thumbs)
                thumb.Visible = false;
        m_aligned = albumKey;
    }
    ThumbGrid grid;
    // Example: width 500 gives 3 columns; 7 thumbnails land at lefts 0, 160, 320 on tops 22, 182,
    // 342, so the height is 342 + 160 = 502. A pane narrower than a cell still gets one column.
    grid.columns = qMax(1, paneWidth / ThumbCell);
    auto it = m_albums.find(albumKey);
    if (it == m_albums.end())
        return grid;
    int column = 0, left = 0, top = ThumbFirstTop, lastTop = 0;
    for (tnThumb &thumb : it->thumbs) {
        thumb.Left = left;
        thumb.Top = top;
        thumb.Visible = true;
        lastTop = top;
        if (++column == grid.columns) {
            column = 0;
            left = 0;
            top += thumb.Height;
        } else {
            left += thumb.Width;
        }
    }
    grid.height = lastTop + ThumbCell;
    return grid;
}

void AlbumStore::remove(const QString &albumKey)
{
    if (m_albums.remove(albumKey))
        m_order.removeOne(albumKey);
}

void AlbumStore::removeOrphans(const QSet<QString> &alive)
{
    // A copy is iterated because remove() edits m_order.
    const QStringList order = m_order;
    for (const QString &key : order)
        if (!alive.contains(key))
            remove(key);
}

void AlbumStore::clear()
{
    m_albums.clear();
    m_order.clear();
    m_aligned.clear();
    lngThumbCounter = 0;
    ++m_generation;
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
    makeThumbs(albumKey, entry);
}

void AlbumStore::setPictures(const QString &albumKey, const QList<AlbumPicture> &pictures)
{
    AlbumEntry &entry = album(albumKey);
    entry.pictures = pictures;
    entry.selected.clear();
    entry.rowKeys.clear();
    entry.edited = true;
    makeThumbs(albumKey, entry);
}

int AlbumStore::removePictures(const QString &albumKey, bool all)
{
    auto it = m_albums.find(albumKey);
    if (it == m_albums.end())
        return 0;
    AlbumEntry &entry = *it;
    // Example: 5 pictures with {1, 3} selected keep 0, 2 and 4 and return 2. With all, the three
    // lists stay empty.
    const int before = entry.pictures.size();
    // One pass over the three parallel lists, so that a large selection
    // costs no more than the album's length.
    QList<AlbumPicture> pictures;
    QList<tnThumb> thumbs;
    QStringList rowKeys;
    if (!all) {
        for (int i = 0; i < before; ++i) {
            if (entry.selected.contains(i))
                continue;
            pictures.append(entry.pictures.at(i));
            if (i < entry.thumbs.size())
                thumbs.append(entry.thumbs.at(i));
            if (i < entry.rowKeys.size())
                rowKeys.append(entry.rowKeys.at(i));
        }
    }
    entry.pictures = std::move(pictures);
    entry.thumbs = std::move(thumbs);
    entry.rowKeys = std::move(rowKeys);
    // Positions shift after a removal, so the old selection would name other pictures.
    entry.selected.clear();
    const int removed = before - entry.pictures.size();
    if (removed > 0)
        entry.edited = true;
    return removed;
}

int AlbumStore::appendPicture(const QString &albumKey, const AlbumPicture &picture, long &rowCounter)
{
    AlbumEntry &entry = album(albumKey);
    entry.pictures.append(picture);
    if (entry.listMode) {
        // Example: with rowCounter at 4 the row is keyed "LI5" and the caller's counter becomes 5.
        entry.rowKeys.append(QStringLiteral("LI") + QString::number(++rowCounter));
    } else {
        tnThumb thumb;
        thumb.Index = ++lngThumbCounter;
        thumb.Tag = albumKey;
        entry.thumbs.append(thumb);
    }
    entry.edited = true;
    return int(entry.pictures.size()) - 1;
}

} // namespace cairn
