#pragma once
// The album pages: the pictures of every album (their paths and titles, never
// decoded here) and the one view that shows the selected album's, with the
// album toolbar. An album in list mode also has a page index (lvAlbum).

#include "album/AlbumStore.h"
#include "pages/PageKind.h"

#include <QHash>

class QListWidget;

namespace cairn {

class AlbumPage final : public PageKind {
    Q_OBJECT

public:
    explicit AlbumPage(PageHost &host);

    long kind() const override;
    QWidget *page() const override { return PicAlbum; }
    NodeBody newBody() const override { return NodeBody(AlbumBody()); }
    bool holdsIndex(int index) const override { return !m_lvAlbum.key(index).isEmpty(); }

    void load(TreeNode &node) override;
    void show(TreeNode &node) override;
    void leave() override;
    void destroy(const TreeNode &node) override;
    void releaseAll() override;
    void nodesDeleted() override { RemoveOrphanThumbs(); }
    // In list mode when every album is read as a list; else, while albums
    // with pictures come in as thumbnails, false once free memory runs low.
    bool reading(DocNode &stored, bool lowMemory) override;

    bool isEdited(const TreeNode &node) const override;
    NodeBody collect(const TreeNode &node) const override;
    void saved(const TreeNode &node) override;

    bool newInListMode() const override;
    void setMenus(const TreeNode *node) override;
    long findPosition(const TreeNode &node) const override;
    long findMode() const override;
    // An album in list mode: its rows by title. In thumbnail mode: the
    // thumbnails of every album held as thumbnails, numbered from 1 in the
    // order the albums were made and their pictures stand.
    PageFindData findData(const TreeNode &node) const override;
    // In list mode a found row becomes the current and only selected one;
    // a found thumbnail joins the selection. Either is scrolled into view.
    void applyFind(const TreeNode &node, const FindOutcome &outcome) override;
    bool exportable() const override { return true; }

    // Where Find Next goes on from, in list mode and in thumbnail mode.
    long AlbumFindIndex = 0;
    long ThumbFindIndex = 0;
    // The running number of list rows' keys ("LI" and the number).
    long lngImageCounter = 0;

    AlbumStore &store() { return m_albums; }
    // The album in list mode with page index k, while it is made. The name
    // is the design's page array; it gives the album's entry, not a widget.
    AlbumEntry *lvAlbum(int index);
    // Drops the pictures of albums no longer in the tree.
    void RemoveOrphanThumbs();
    QListWidget *view() const { return m_view; }
    // Selects the shown album's picture at a position (from 0) and scrolls
    // it into view; with only, every other picture is deselected and it
    // becomes the current one.
    void SelectPicture(int position, bool only);

    QWidget *PicAlbum = nullptr; // holds tbAlbum and the view
    QToolBar *tbAlbum = nullptr;
    void tbAlbum_ButtonClick(QAction *button);

private:
    void selectionChanged();

    AlbumStore m_albums;
    QHash<QString, int> m_lvAlbum; // albums in list mode -> their page index
    QListWidget *m_view = nullptr;
    QString m_shownKey;
    int m_thumbAlbumsRead = 0; // albums read as thumbnails since the document was closed
};

} // namespace cairn
