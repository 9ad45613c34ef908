/*
 * Builds the wizard's pictures page: a toolbar over a two-column report list, wrapped in a
 * PictureListView that turns rows into AlbumPicture values and back for the picture dialog and for
 * fill(). Each command and double-click ends by recomputing Delete and Edit from the row count and
 * selection.
 */
#include "album/AlbumWizardItems.h"

#include "album/frmAddPic.h"
#include "pages/ListTexts.h"
#include "pages/PageKind.h"

#include <QAction>
#include <QToolBar>
#include <QTreeWidget>

#include <algorithm>

namespace cairn {

namespace {
// Finds the toolbar action by its key text and sets its enabled state.
void enable(QToolBar *toolbar, const char *key, bool on) { EnableAction(ToolbarButton(toolbar, QString::fromLatin1(key)), on); }
} // namespace

void PictureListView::setUp(QTreeWidget &view)
{
    SetUpReportList(view, {QStringLiteral("Image title"), QStringLiteral("Image path")});
}

// Reads back the columns itemOf writes: title in column 0, path in column 1.
AlbumPicture PictureListView::rowOf(const QTreeWidgetItem &item) const { return {item.text(1), item.text(0)}; }

QTreeWidgetItem *PictureListView::itemOf(const AlbumPicture &picture) const
{
    return new QTreeWidgetItem({picture.title, picture.path});
}

AlbumWizardItems::AlbumWizardItems(QWidget *parent, PageHost &host) : QWidget(parent), m_host(host)
{
    tbAlbum = NewPageToolbar(this, QStringLiteral("tbAlbum"), {"New", "Delete", "Edit"});
    lvAlbum = new QTreeWidget(this);
    lvAlbum->setObjectName(QStringLiteral("lvAlbum"));
    PictureListView::setUp(*lvAlbum);
    m_pictures = std::make_unique<PictureListView>(*lvAlbum);
    StackWizardItems(this, tbAlbum, lvAlbum, [this] { SetAlbumButtons(); }, false);
    // The list starts empty, so only New begins enabled.
    enable(tbAlbum, "New", true);
    enable(tbAlbum, "Delete", false);
    enable(tbAlbum, "Edit", false);
    connect(tbAlbum, &QToolBar::actionTriggered, this, &AlbumWizardItems::tbAlbum_ButtonClick);
    connect(lvAlbum, &QTreeWidget::itemDoubleClicked, this, &AlbumWizardItems::lvAlbum_DblClick);
}

AlbumWizardItems::~AlbumWizardItems() = default;

int AlbumWizardItems::count() const { return m_pictures->count(); }

void AlbumWizardItems::fill(WizardNode &node) const { node.pictures = m_pictures->rows(); }

void AlbumWizardItems::SetAlbumButtons()
{
    const LinkCommands c = LinkCommandRule(m_pictures->count(), SelectedRowCount(*lvAlbum));
    enable(tbAlbum, "Delete", c.deleteOn);
    enable(tbAlbum, "Edit", c.editOn);
}

void AlbumWizardItems::tbAlbum_ButtonClick(QAction *button)
{
    // A null button gives an empty key, which matches no command; the buttons are still refreshed.
    const QString key = button ? button->data().toString() : QString();
    if (key == u"New")
        showPicture(false);
    else if (key == u"Edit")
        showPicture(true);
    else if (key == u"Delete")
        RemoveSelectedRows(*lvAlbum, false);
    SetAlbumButtons();
}

void AlbumWizardItems::lvAlbum_DblClick()
{
    showPicture(true);
    SetAlbumButtons();
}

void AlbumWizardItems::showPicture(bool edit)
{
    const int row = SelectedCurrentRow(*lvAlbum);
    // Edit without a selected current row opens nothing; New needs no row.
    if (edit && row < 0)
        return;
    // Edit hands the dialog the row counted from 1, New hands 0.
    frmAddPic dialog(m_host, window(), m_pictures.get(), edit ? PicTarget::EditRow : PicTarget::NewRow, edit ? row + 1 : 0);
    dialog.exec();
}

} // namespace cairn
