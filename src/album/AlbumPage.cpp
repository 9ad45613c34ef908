#include "album/AlbumPage.h"

#include "album/mdlMemory.h"
#include "pages/PageHost.h"
#include "pages/ProgramState.h"
#include "tree/NodeCollection.h"
#include "tree/NodeModel.h"

#include <QAction>
#include <QListWidget>
#include <QSet>
#include <QToolBar>

namespace cairn {

namespace {

constexpr int MemoryCheckEvery = 64; // albums between looks at the free memory

bool hasPictures(const NodeBody &body)
{
    if (body.isRaw())
        return !body.rawBytes().trimmed().isEmpty();
    return !body.album().pictures.isEmpty();
}

} // namespace

AlbumPage::AlbumPage(PageHost &host) : PageKind(host)
{
    PicAlbum = new QWidget;
    PicAlbum->setObjectName(QStringLiteral("PicAlbum"));
    tbAlbum = NewPageToolbar(PicAlbum, QStringLiteral("tbAlbum"),
                             {"New", "Delete", "DeleteAll", "PreviewMode", "Find", "FindNext", "Export"});
    QAction *preview = ToolbarButton(tbAlbum, QStringLiteral("PreviewMode"));
    preview->setCheckable(true);
    preview->setChecked(true);
    connect(tbAlbum, &QToolBar::actionTriggered, this, &AlbumPage::tbAlbum_ButtonClick);
    // The pictures by title until the thumbnails and the preview come.
    m_view = new QListWidget(PicAlbum);
    m_view->setObjectName(QStringLiteral("lstAlbumTitles"));
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view->setUniformItemSizes(true);
    connect(m_view, &QListWidget::itemSelectionChanged, this, &AlbumPage::selectionChanged);
    StackPage(PicAlbum, tbAlbum, m_view);
}

long AlbumPage::kind() const { return KindAlbum; }

void AlbumPage::load(TreeNode &node)
{
    const QString &key = node.Key();
    NodeTag tag;
    NodeTag::parse(node.Tag(), &tag);
    if (!m_albums.contains(key))
        m_albums.setBody(key, m_host.Nodes().storedBody(node).album(), tag.low);
    if (!tag.low || m_lvAlbum.contains(key))
        return;
    m_lvAlbum.insert(key, tag.page);
    AlbumEntry &album = m_albums.album(key);
    album.rowKeys.clear();
    for (int i = 0; i < album.pictures.size(); ++i)
        album.rowKeys.append(QStringLiteral("LI") + QString::number(++lngImageCounter));
}

bool AlbumPage::reading(DocNode &stored, bool lowMemory)
{
    NodeTag parsed;
    NodeTag::parse(stored.tag, &parsed);
    if (parsed.low)
        return true;
    if (lowMemory) {
        parsed.low = true;
        stored.tag = parsed.toString();
        return true;
    }
    // Thumbnails stay loaded: watch the free memory while albums come in.
    if (!programState().OpenPreview && hasPictures(stored.body))
        return m_thumbAlbumsRead++ % MemoryCheckEvery != 0 || FreeMemoryPercent() >= 5;
    return true;
}

AlbumEntry *AlbumPage::lvAlbum(int index)
{
    const QString key = index == 0 ? QString() : m_lvAlbum.key(index);
    return key.isEmpty() ? nullptr : &m_albums.album(key);
}

void AlbumPage::show(TreeNode &node)
{
    load(node);
    m_shownKey = node.Key();
    const AlbumEntry *album = m_albums.find(m_shownKey);
    m_view->blockSignals(true);
    m_view->clear();
    if (album) {
        for (int i = 0; i < album->pictures.size(); ++i) {
            auto *item = new QListWidgetItem(album->pictures.at(i).title, m_view);
            item->setToolTip(album->pictures.at(i).path);
            item->setSelected(album->selected.contains(i));
        }
    }
    m_view->blockSignals(false);
    EnableAction(ToolbarButton(tbAlbum, QStringLiteral("Delete")), m_albums.hasSelection(m_shownKey));
    EnableAction(ToolbarButton(tbAlbum, QStringLiteral("DeleteAll")), m_albums.CountThumbs(m_shownKey) > 0);
}

void AlbumPage::selectionChanged()
{
    if (!m_albums.contains(m_shownKey))
        return;
    AlbumEntry &album = m_albums.album(m_shownKey);
    album.selected.clear();
    for (int i = 0; i < m_view->count(); ++i)
        if (m_view->item(i)->isSelected())
            album.selected.insert(i);
}

void AlbumPage::leave()
{
    m_view->blockSignals(true);
    m_view->clear();
    m_view->blockSignals(false);
    m_shownKey.clear();
}

void AlbumPage::destroy(const TreeNode &node)
{
    if (node.Key() == m_shownKey)
        leave();
    m_lvAlbum.remove(node.Key());
    m_albums.remove(node.Key());
}

void AlbumPage::releaseAll()
{
    leave();
    m_lvAlbum.clear();
    m_albums.clear();
    m_thumbAlbumsRead = 0;
    lngImageCounter = 0;
}

void AlbumPage::RemoveOrphanThumbs()
{
    QSet<QString> alive;
    for (const QString &album : m_albums.keys())
        if (m_host.Nodes().contains(album))
            alive.insert(album);
    m_albums.removeOrphans(alive);
}

bool AlbumPage::isEdited(const TreeNode &node) const
{
    const AlbumEntry *album = m_albums.find(node.Key());
    return album && album->edited;
}

NodeBody AlbumPage::collect(const TreeNode &node) const
{
    return m_albums.contains(node.Key()) ? NodeBody(m_albums.body(node.Key())) : m_host.Nodes().storedBody(node);
}

void AlbumPage::saved(const TreeNode &node)
{
    if (m_albums.contains(node.Key()))
        m_albums.album(node.Key()).edited = false;
}

void AlbumPage::setMenus(const TreeNode *node)
{
    enableFindNext(node, tbAlbum);
}

bool AlbumPage::newInListMode() const { return programState().OpenPreview; }

long AlbumPage::findPosition(const TreeNode &node) const
{
    return TagValue(TagListMode, node.Tag()) ? AlbumFindIndex : ThumbFindIndex;
}

long AlbumPage::findMode() const { return FindAlbum; }

PageFindData AlbumPage::findData(const TreeNode &node) const
{
    PageFindData data;
    if (TagValue(TagListMode, node.Tag())) {
        data.form = PageFindData::Rows;
        if (const AlbumEntry *album = node.Key() == m_shownKey ? m_albums.find(node.Key()) : nullptr)
            for (const AlbumPicture &picture : album->pictures)
                data.rows.append(QStringList(picture.title));
        return data;
    }
    data.form = PageFindData::Thumbs;
    data.album = node.Key();
    long number = 0;
    for (const QString &key : m_albums.keys()) {
        const AlbumEntry *album = m_albums.find(key);
        if (album->listMode)
            continue;
        for (const AlbumPicture &picture : album->pictures)
            data.thumbs.append({++number, key, picture.title});
    }
    return data;
}

void AlbumPage::applyFind(const TreeNode &node, const FindOutcome &outcome)
{
    const bool listMode = TagValue(TagListMode, node.Tag());
    (listMode ? AlbumFindIndex : ThumbFindIndex) = outcome.position;
    if (node.Key() != m_shownKey)
        return;
    if (listMode) {
        if (outcome.found > 0)
            SelectPicture(int(outcome.found - 1), true);
        // As after a key released in the list: its rows can be deleted.
        if (m_view->count() > 0)
            for (const char *button : {"Delete", "DeleteAll"})
                EnableAction(ToolbarButton(tbAlbum, QLatin1String(button)), true);
        m_view->setFocus();
        return;
    }
    // The found number back to its place in the shown album.
    long number = 0;
    for (const QString &key : m_albums.keys()) {
        const AlbumEntry *album = m_albums.find(key);
        if (album->listMode)
            continue;
        if (key == m_shownKey && outcome.found > number && outcome.found <= number + album->pictures.size()) {
            SelectPicture(int(outcome.found - number - 1), false);
            return;
        }
        number += album->pictures.size();
    }
}

void AlbumPage::SelectPicture(int position, bool only)
{
    QListWidgetItem *item = m_view->item(position);
    if (!item)
        return;
    if (only)
        m_view->setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
    else
        item->setSelected(true);
    m_view->scrollToItem(item);
    EnableAction(ToolbarButton(tbAlbum, QStringLiteral("Delete")), true);
}

void AlbumPage::tbAlbum_ButtonClick(QAction *button)
{
    if (sharedButton(button))
        return;
    // New, Delete, DeleteAll and PreviewMode come with the album page.
}

} // namespace cairn
