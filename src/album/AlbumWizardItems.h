#pragma once
// The node wizard's pictures page of a new Album: the pictures (title and
// full path) in a list under the toolbar "tbAlbum" (New, Delete, Edit).
// Pictures are added and edited through "Add Image", handed this list.

#include "album/PictureList.h"
#include "pages/WizardItems.h"

#include <QWidget>

#include <memory>

class QAction;
class QToolBar;
class QTreeWidget;

namespace cairn {

class PageHost;

// The pictures page's list as the picture dialog sees it: title and full path.
class PictureListView final : public ReportRows<PictureList, AlbumPicture> {
public:
    using ReportRows::ReportRows;
    // The columns "Image title" and "Image path", several rows selectable.
    static void setUp(QTreeWidget &view);

private:
    AlbumPicture rowOf(const QTreeWidgetItem &item) const override;
    QTreeWidgetItem *itemOf(const AlbumPicture &row) const override;
};

class AlbumWizardItems final : public QWidget, public WizardItems {
    Q_OBJECT

public:
    AlbumWizardItems(QWidget *parent, PageHost &host);
    ~AlbumWizardItems() override;

    QWidget *widget() override { return this; }
    void refresh() override { SetAlbumButtons(); }
    int count() const override;
    void fill(WizardNode &node) const override;

    QToolBar *tbAlbum = nullptr;
    QTreeWidget *lvAlbum = nullptr;

    void tbAlbum_ButtonClick(QAction *button);
    void lvAlbum_DblClick();
    // The toolbar's Delete and Edit, from the rows and the selection.
    void SetAlbumButtons();

private:
    // The picture dialog over the wizard, on new rows or the selected one.
    void showPicture(bool edit);

    PageHost &m_host;
    std::unique_ptr<PictureListView> m_pictures;
};

} // namespace cairn
