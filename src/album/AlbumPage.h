#pragma once
// The album pages: the pictures of every album (their paths and titles) and
// the album pane that shows the selected album's, with the album toolbar.
// An album held as thumbnails is drawn on one painted surface, picThumbs,
// which draws only the cells on screen and has their pictures decoded by
// the picture service; an album in list mode also has a page index
// (lvAlbum) and is shown as a list, one icon and title a picture, with the
// chosen row's picture in the preview beside the note box.

#include "album/AlbumStore.h"
#include "album/PictureService.h"
#include "pages/PageKind.h"

#include <QHash>
#include <QIcon>
#include <QPointer>
#include <QSet>

#include <memory>

class QListWidget;
class QListWidgetItem;
class QKeyEvent;
class QMenu;
class QPainter;
class QScrollBar;
class QStackedWidget;

namespace cairn {

class frmFull;
class tprThumb;

class AlbumPage final : public PageKind {
    Q_OBJECT

public:
    explicit AlbumPage(PageHost &host);
    ~AlbumPage() override;
    // The album kind of the main window, for dialogs of other kinds.
    static AlbumPage &of(PageHost &host);

    long kind() const override;
    QWidget *page() const override { return PicAlbum; }
    NodeBody newBody() const override { return NodeBody(AlbumBody()); }
    // The node wizard's new album, selected: the loader brings its
    // pictures in, modally over the wizard, with the wizard's titles.
    void wizardCreated(const QString &key, const WizardNode &choices) override;
    // The wizard's pictures page.
    WizardItems *wizardItems(QWidget *parent, PageHost &host) override;
    bool holdsIndex(int index) const override;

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
    // The shown album's pictures as they stand now, with what the page
    // knows of each (shown, broken, its thumbnail), for its HTML export.
    ExportSource exportSource() const override;

    // Where Find Next goes on from, in list mode and in thumbnail mode.
    long AlbumFindIndex = 0;
    long ThumbFindIndex = 0;
    // The running number of list rows' keys ("LI" and the number).
    long lngImageCounter = 0;

    AlbumStore &store() { return m_albums; }
    // The album in list mode with page index k, while it is made. It is
    // named after the page array the tag's index counts in; it gives the
    // album's entry, not a widget.
    // Where two albums hold one index, the shown one answers for it.
    AlbumEntry *lvAlbum(int index);
    // Drops the pictures of albums no longer in the tree.
    void RemoveOrphanThumbs();
    // The list of the shown album in list mode. A row holds the picture's
    // row key and path under these roles.
    QListWidget *view() const { return m_view; }
    static constexpr int RowKeyRole = Qt::UserRole;
    static constexpr int RowPathRole = Qt::UserRole + 1;
    // Selects the shown album's picture at a position (from 0) and scrolls
    // it into view; with only, every other picture is deselected and it
    // becomes the current one.
    void SelectPicture(int position, bool only);

    // Lays the shown album's thumbnails out in as many columns as the pane
    // is wide; a layout that changes the surface's height shows its first row.
    void AlignThumbs();
    // The row of a thumbnail of the shown album, counted from 1.
    int GetThumbCol(const tnThumb &thumb) const { return AlbumStore::GetThumbCol(thumb); }
    // Unselects every thumbnail of every album.
    void UnselectThumbs();
    // The column count of the last layout.
    int ThumbColumns = 0;
    // The template thumbnail, outside every album, which loads a picture at once.
    ThumbHolder tnAlbum0;

    PictureService &pictures() { return *m_pictures; }
    // Decodes the pictures with decoder from now on (tests count with it).
    void usePictureDecoder(PictureService::Decoder decoder);

    QWidget *PicAlbum = nullptr; // holds tbAlbum, the surface or the list, and fsbAlbumV
    QToolBar *tbAlbum = nullptr;
    QWidget *picThumbs = nullptr;
    QScrollBar *fsbAlbumV = nullptr;
    QMenu *mnuThumb = nullptr;
    QAction *mnuThumbPreview = nullptr;
    QAction *mnuThumbOpen = nullptr;
    QAction *mnuThumbNew = nullptr;
    QAction *mnuThumbRename = nullptr;
    QAction *mnuThumbDelete = nullptr;
    void tbAlbum_ButtonClick(QAction *button);

    // The pane's handlers: the bar's range after a paint and a resize.
    void PicAlbum_Paint();
    void PicAlbum_Resize();
    void fsbAlbumV_Change(int value);
    // The thumbnail at a position of the shown album.
    void tnAlbum_Click(int position);
    void tnAlbum_MouseUp(int position, Qt::MouseButton button, const QPoint &globalPos);
    void tnAlbum_DblClick(int position);
    void picThumbs_MouseUp(Qt::MouseButton button, const QPoint &globalPos);
    // "View image": the selected picture, by its title, in a modal window.
    void mnuThumbPreview_Click();
    // The list: a double-click shows the row's picture by its file name
    // without blocking; Enter on the focused, selected row does so modally,
    // Ctrl+A selects every row.
    void lvAlbum_DblClick();
    void lvAlbum_KeyPress(QKeyEvent *event);
    // A key or a mouse button on the list: with rows, Delete and Delete all
    // are enabled (never disabled). After a release the selected row's
    // picture goes into the preview unless it is there already; the right
    // button first shows the picture menu.
    void lvAlbum_KeyUp();
    void lvAlbum_MouseDown();
    void lvAlbum_MouseUp(Qt::MouseButton button, const QPoint &globalPos);
    // The preview beside the note box, shown for an album in list mode.
    tprThumb *preview() const { return m_preview; }
    QWidget *notePreview() const override;
    bool showsNotePreview() const override;
    // "Rename": a new title for the selected picture of the album shown.
    void mnuThumbRename_Click();
    // "Open": the selected picture in the desktop's program for it.
    void mnuThumbOpen_Click();
    // "Delete" of the menu, the same as the toolbar's.
    void mnuThumbDelete_Click();
    // The Delete key on the surface or the list asks as the toolbar's Delete.
    void deleteKey() override;
    // Insert on the album page, "Add new" and the toolbar's New: the picture
    // dialog, modal, for the selected album.
    void insertKey() override { mnuThumbNew_Click(); }
    void mnuThumbNew_Click();
    // Adds a picture at the end of an album as the only selected one: no
    // other thumbnail of any album stays selected.
    void AddPicture(const QString &key, const AlbumPicture &picture);
    // Brings the shown album's last picture into view.
    void ShowLastPicture();
    // The batch loader works on the album: its commands do nothing meanwhile.
    void setLoadingAlbum(const QString &key, bool on);
    // The album is held as a list under a page index (0: no longer).
    void holdAsList(const QString &key, int page);
    // The album properties dialog for an album node.
    void showProperties(const QString &key) override;
    // Shows the picture at path, captioned by title, in the full-size window,
    // closing a visible one first: there is only ever one.
    void ShowFull(const QString &path, const QString &title, bool modal);
    frmFull *fullWindow() const;

private:
    friend class ThumbSurface;
    void selectionChanged();
    // Fills the list with the album's pictures, in order.
    void fillList(AlbumEntry &album);
    // The list's selected row: the current one when it is selected, else
    // the first selected; nullptr for none.
    QListWidgetItem *selectedRow() const;
    // Enables Delete all, and Delete too (only with a selected row when
    // deleteOnSelection); disables neither.
    void enableListDeletes(bool deleteOnSelection);
    // The preview step: the selected row's picture, unless shown already.
    void previewRow();
    AlbumEntry *shownThumbs();
    bool eventFilter(QObject *watched, QEvent *event) override;
    void applyRange(int smallPercent, int largePercent);
    void enableThumbMenu(bool on);
    // Asks, and on Yes removes the shown album's selected pictures (with
    // all, every one); the page and the menus are refreshed after either answer.
    void deletePictures(bool all);
    // "PreviewMode": asks, and on Yes holds a thumbnail album as a list.
    void switchMode(QAction *button);
    // The surface's drawing: the cells in rect, and the wanted pictures.
    void paintSurface(QPainter &painter, const QRect &rect);
    void drawCell(QPainter &painter, const QPoint &at, AlbumEntry &album, int position);
    // The position of the cell under a surface point, -1 for none.
    int thumbAt(const QPoint &point) const;
    PictureKey keyOf(const QString &path) const;
    void connectPictures();
    // The shown album is being loaded.
    bool loadingShown() const { return m_loading.contains(m_shownKey); }
    // "PreviewMode" from a list: the loader makes the rows thumbnails, without blocking.
    void convertToThumbnails();

    AlbumStore m_albums;
    QHash<QString, int> m_lvAlbum; // albums in list mode -> their page index
    QListWidget *m_view = nullptr;
    QIcon m_rowIcon; // the one picture every row shows
    tprThumb *m_preview = nullptr;
    QStackedWidget *m_area = nullptr; // the surface or the list, under the toolbar
    std::unique_ptr<PictureService> m_pictures;
    int m_surfaceHeight = ThumbCell; // picThumbs' height, pane pixels
    int m_wheelAngle = 0;            // wheel turns short of a notch
    QString m_shownKey;
    QPointer<frmFull> m_full;
    int m_thumbAlbumsRead = 0; // albums read as thumbnails since the document was closed
    QSet<QString> m_loading;   // albums the batch loader works on
};

} // namespace cairn
