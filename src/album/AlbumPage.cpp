/*
 * Runs the album page. A toolbar sits over a stacked area that shows either a painted thumbnail
 * surface (ThumbSurface) or a QListWidget in list mode, with a hand-placed scroll bar and a
 * context menu. Album data lives in m_albums, keyed by node key, and m_lvAlbum gives each
 * list-mode album its page index. Thumbnails come from a PictureService: paintSurface() tells it
 * which pictures are on screen, and its ready signal repaints the surface. show() first loads the
 * node and then fills the surface or the list. leave(), destroy() and releaseAll() drop what was
 * shown, and releaseAll() also moves the service to the new generation.
 */
#include "album/AlbumPage.h"

#include "album/AlbumWizardItems.h"
#include "album/FullSize.h"
#include "album/PictureList.h"
#include "album/frmAlbumPro.h"
#include "album/frmAddPic.h"
#include "album/frmFull.h"
#include "album/frmReadPic.h"
#include "album/frmRename.h"
#include "album/mdlMemory.h"
#include "album/tprThumb.h"
#include "icons/Icons.h"
#include "pages/PageHost.h"
#include "pages/ProgramState.h"
#include "platform/BusyPointer.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/ShellOpen.h"
#include "tree/NodeCollection.h"
#include "tree/NodeModel.h"

#include <QAction>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QSet>
#include <QStackedWidget>
#include <QTimer>
#include <QToolBar>
#include <QWheelEvent>

#include <algorithm>

namespace cairn {

namespace {

constexpr int MemoryCheckEvery = 64; // albums between looks at the free memory

// A body still held raw counts as having pictures if its bytes are not all whitespace. A parsed
// body counts if its picture list is not empty.
bool hasPictures(const NodeBody &body)
{
    if (body.isRaw())
        return !body.rawBytes().trimmed().isEmpty();
    return !body.album().pictures.isEmpty();
}

constexpr QSize RowCell(96, 64); // a list row: its icon and two lines of title
constexpr int BarWidth = 17;  // fsbAlbumV
constexpr int BarMargin = 4;  // between the bar and the pane's right and bottom edges
constexpr int CellDrawn = 139; // a cell draws only in its left part, clear of the bar
constexpr int BoxAt = 6;       // the picture box's offset in its cell
// The grey that fills a cell whose picture is neither decoded nor known to be broken yet.
const QColor NotDecoded(200, 200, 200);

} // namespace

// The painted surface of the shown album: it draws only the cells that meet
// the visible part of the pane and turns mouse events into the thumbnails'.
class ThumbSurface final : public QWidget {
public:
    ThumbSurface(AlbumPage &page, QWidget *parent) : QWidget(parent), m_page(page)
    {
        // paintSurface fills the whole dirty rectangle itself, so Qt need not clear it first.
        setAttribute(Qt::WA_OpaquePaintEvent);
        // A click gives it the keys, Insert and Delete among them.
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        m_page.paintSurface(painter, event->rect());
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // A release on no cell goes to the surface handler, which only acts on the right button.
        // On a cell, MouseUp selects it first, and a left release then also runs Click.
        const int position = m_page.thumbAt(event->position().toPoint());
        const QPoint global = event->globalPosition().toPoint();
        if (position < 0) {
            m_page.picThumbs_MouseUp(event->button(), global);
            return;
        }
        m_page.tnAlbum_MouseUp(position, event->button(), global);
        if (event->button() == Qt::LeftButton)
            m_page.tnAlbum_Click(position);
    }
    void mouseDoubleClickEvent(QMouseEvent *event) override
    {
        const int position = m_page.thumbAt(event->position().toPoint());
        if (position >= 0 && event->button() == Qt::LeftButton)
            m_page.tnAlbum_DblClick(position);
    }
    // Sent through the page's filter as if it came to the scroll bar, so the wheel scrolls the
    // same amount over the surface and over the bar.
    void wheelEvent(QWheelEvent *event) override { m_page.eventFilter(m_page.fsbAlbumV, event); }

private:
    AlbumPage &m_page;
};

// The album's page. The page kind watches it and the widgets in it; the
// watching ends before its children go, so that no event of a child still
// alive reaches the filter once the list view is gone.
class AlbumPageWidget final : public QWidget {
public:
    explicit AlbumPageWidget(QObject *filter) : m_filter(filter) {}
    ~AlbumPageWidget() override
    {
        // The QPointer is null once the page kind is gone, and then there is no filter left to
        // remove.
        if (!m_filter)
            return;
        removeEventFilter(m_filter);
        for (QObject *child : findChildren<QObject *>())
            child->removeEventFilter(m_filter);
    }

private:
    QPointer<QObject> m_filter;
};

AlbumPage::AlbumPage(PageHost &host) : PageKind(host)
{
    // The page widget is told about the filter so that its destructor can detach it from every
    // child.
    PicAlbum = new AlbumPageWidget(this);
    PicAlbum->setObjectName(QStringLiteral("PicAlbum"));
    tbAlbum = NewPageToolbar(PicAlbum, QStringLiteral("tbAlbum"), AlbumToolbarKeys);
    // The first row of thumbnails lies right under the toolbar.
    tbAlbum->setFixedHeight(ThumbFirstTop);
    QAction *preview = ToolbarButton(tbAlbum, QStringLiteral("PreviewMode"));
    preview->setCheckable(true);
    preview->setChecked(true);
    connect(tbAlbum, &QToolBar::actionTriggered, this, &AlbumPage::tbAlbum_ButtonClick);
    // The list of an album in list mode: one icon a picture, its title under it.
    m_view = new QListWidget(PicAlbum);
    m_view->setObjectName(QStringLiteral("lvAlbum"));
    m_view->setViewMode(QListView::IconMode);
    // uniformItemSizes and a fixed grid let the view lay out thousands of rows without measuring
    // each one.
    m_view->setIconSize(QSize(32, 32));
    // Every row the same cell: room for a title of a few words in two
    // lines under its icon (each row gives it as its size).
    m_view->setGridSize(RowCell + QSize(8, 8));
    m_view->setWordWrap(true);
    m_view->setMovement(QListView::Static);
    m_view->setResizeMode(QListView::Adjust);
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view->setUniformItemSizes(true);
    // A single icon is shared by every row.
    m_rowIcon = QIcon(DrawIcon(QStringLiteral("Image"), 32));
    connect(m_view, &QListWidget::itemSelectionChanged, this, &AlbumPage::selectionChanged);
    connect(m_view, &QListWidget::itemDoubleClicked, this, &AlbumPage::lvAlbum_DblClick);
    m_view->installEventFilter(this);
    m_view->viewport()->installEventFilter(this);
    // The main window keeps it beside the note box.
    m_preview = new tprThumb(PicAlbum);
    m_preview->hide();
    picThumbs = new ThumbSurface(*this, PicAlbum);
    picThumbs->setObjectName(QStringLiteral("picThumbs"));
    m_area = new QStackedWidget(PicAlbum);
    m_area->addWidget(picThumbs);
    m_area->addWidget(m_view);
    StackPage(PicAlbum, tbAlbum, m_area);
    // The bar is a direct child of PicAlbum and sits outside the stack. PicAlbum_Resize places it
    // by hand, and applyRange raises it above the area.
    fsbAlbumV = new QScrollBar(Qt::Vertical, PicAlbum);
    fsbAlbumV->setObjectName(QStringLiteral("fsbAlbumV"));
    fsbAlbumV->hide();
    connect(fsbAlbumV, &QScrollBar::valueChanged, this, &AlbumPage::fsbAlbumV_Change);
    fsbAlbumV->installEventFilter(this);
    PicAlbum->installEventFilter(this);

    mnuThumb = new QMenu(QStringLiteral("Thumb"), PicAlbum);
    mnuThumb->setObjectName(QStringLiteral("mnuThumb"));
    const auto item = [this](const char *name, const QString &text) {
        QAction *action = mnuThumb->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    mnuThumbPreview = item("mnuThumbPreview", QStringLiteral("&View image"));
    QFont bold = mnuThumbPreview->font();
    bold.setBold(true);
    mnuThumbPreview->setFont(bold);
    // As the default action it is drawn bold, and each popup opens with it under the pointer.
    mnuThumb->setDefaultAction(mnuThumbPreview);
    mnuThumbOpen = item("mnuThumbOpen", QStringLiteral("&Open"));
    mnuThumb->addSeparator();
    mnuThumbNew = item("mnuThumbNew", QStringLiteral("Add &new"));
    mnuThumbRename = item("mnuThumbRename", QStringLiteral("&Rename"));
    mnuThumbDelete = item("mnuThumbDelete", QStringLiteral("&Delete"));
    connect(mnuThumbPreview, &QAction::triggered, this, &AlbumPage::mnuThumbPreview_Click);
    connect(mnuThumbRename, &QAction::triggered, this, &AlbumPage::mnuThumbRename_Click);
    connect(mnuThumbOpen, &QAction::triggered, this, &AlbumPage::mnuThumbOpen_Click);
    connect(mnuThumbDelete, &QAction::triggered, this, &AlbumPage::mnuThumbDelete_Click);
    connect(mnuThumbNew, &QAction::triggered, this, &AlbumPage::mnuThumbNew_Click);

    // This service uses the default decoder. usePictureDecoder() replaces it.
    m_pictures = std::make_unique<PictureService>();
    connectPictures();
    // Back in the program, the pictures on screen are looked at again: their
    // files may have been changed meanwhile.
    connect(qApp, &QGuiApplication::applicationStateChanged, picThumbs, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive && picThumbs->isVisible())
            picThumbs->update();
    });
}

AlbumPage::~AlbumPage() = default;

// The cast assumes the host's kind for KindAlbum is this class. Nothing is checked.
AlbumPage &AlbumPage::of(PageHost &host) { return *static_cast<AlbumPage *>(host.KindOf(KindAlbum)); }

void AlbumPage::connectPictures()
{
    // Has to run for every new service: its generation must match the keys that keyOf() builds, or
    // its results would not be found.
    m_pictures->setGeneration(m_albums.generation());
    // A result repaints the surface, which draws it or the broken look.
    connect(m_pictures.get(), &PictureService::ready, picThumbs, [this] { picThumbs->update(); });
}

void AlbumPage::usePictureDecoder(PictureService::Decoder decoder)
{
    // The list preview and the thumbnails decode with the same function. The old service, along
    // with its connection, goes when it is replaced.
    m_preview->useDecoder(decoder);
    m_pictures = std::make_unique<PictureService>(std::move(decoder));
    connectPictures();
}

ExportSource AlbumPage::exportSource() const
{
    const AlbumEntry *album = m_albums.find(m_shownKey);
    // An empty source when no album is shown.
    if (!album)
        return {};
    AlbumExportSource source;
    source.listMode = album->listMode;
    source.thumbSize = ThumbBox;
    // Exported pictures are decoded again at ThumbBox size, separately from the on-screen cache.
    source.decode = [](const QString &path, int box) { return DecodePicture(path, box).image; };
    source.broken = QImage(ThumbBox, ThumbBox, QImage::Format_RGB32);
    source.broken.fill(Qt::white);
    {
        QPainter painter(&source.broken);
        DrawBrokenPicture(painter, source.broken.rect());
    }
    QList<PictureKey> keys;
    for (const AlbumPicture &picture : album->pictures)
        keys.append(keyOf(picture.path));
    m_pictures->dropChanged(keys); // a picture changed since is read again
    // Untried stays for list mode and for pictures not decoded yet. Otherwise a picture is either
    // Broken or Shown with a copy of its thumbnail.
    for (int i = 0; i < album->pictures.size(); ++i) {
        const AlbumPicture &picture = album->pictures.at(i);
        AlbumExportPicture item{picture.path, picture.title, AlbumExportPicture::State::Untried, {}};
        if (!album->listMode) {
            const PictureKey &key = keys.at(i);
            if (m_pictures->isBroken(key))
                item.state = AlbumExportPicture::State::Broken;
            else if (const QImage *image = m_pictures->picture(key)) {
                item.state = AlbumExportPicture::State::Shown;
                item.thumb = *image;
            }
        }
        source.pictures.append(item);
    }
    return source;
}

AlbumEntry *AlbumPage::shownThumbs()
{
    // Null when nothing is shown, when the shown key is no longer held, or when the album is in
    // list mode. Every thumbnail step checks this first.
    auto *album = m_albums.contains(m_shownKey) ? &m_albums.album(m_shownKey) : nullptr;
    return album && !album->listMode ? album : nullptr;
}

void AlbumPage::AlignThumbs()
{
    const AlbumEntry *album = shownThumbs();
    if (!album)
        return;
    const ThumbGrid grid = m_albums.AlignThumbs(m_shownKey, PicAlbum->width());
    ThumbColumns = grid.columns;
    // The scroll goes back to the top only when the total height changes. Re-aligning at the same
    // height keeps the place.
    if (grid.height != m_surfaceHeight) {
        m_surfaceHeight = grid.height;
        fsbAlbumV->setValue(0);
    }
    picThumbs->update();
    PicAlbum->update();
}

void AlbumPage::UnselectThumbs()
{
    m_albums.UnselectThumbs();
    picThumbs->update();
}

void AlbumPage::applyRange(int smallPercent, int largePercent)
{
    // The two percentages are the bar's small and large steps as shares of the view. Paints pass
    // 10 and 30, resizes 40 and 20.
    const ScrollRange range = ScrollRangeFor(m_surfaceHeight, PicAlbum->height(), smallPercent, largePercent);
    if (!range.visible) {
        // A range of 0 to 0 also pulls the value to 0, so a surface that fits is drawn from its
        // top.
        fsbAlbumV->setRange(0, 0);
        fsbAlbumV->hide();
        return;
    }
    fsbAlbumV->setRange(0, range.max);
    fsbAlbumV->setSingleStep(range.smallChange);
    fsbAlbumV->setPageStep(range.largeChange);
    fsbAlbumV->show();
    fsbAlbumV->raise();
}

void AlbumPage::PicAlbum_Paint()
{
    if (shownThumbs())
        applyRange(10, 30);
}

void AlbumPage::PicAlbum_Resize()
{
    const int w = PicAlbum->width(), h = PicAlbum->height();
    // For example, a pane 1280 wide puts the bar at x = 1280 − 17 − 4 = 1259, starting under the
    // toolbar and stopping 4 above the bottom.
    fsbAlbumV->setGeometry(qMax(0, w - BarWidth - BarMargin), ThumbFirstTop, BarWidth,
                           qMax(0, h - ThumbFirstTop - BarMargin));
    if (!shownThumbs()) {
        fsbAlbumV->hide();
        return;
    }
    // A re-layout happens only when the number of whole cells that fit across changes. There is
    // always at least one column.
    if (qMax(1, w / ThumbCell) != ThumbColumns)
        AlignThumbs();
    applyRange(40, 20);
}

void AlbumPage::fsbAlbumV_Change(int) { picThumbs->update(); }

bool AlbumPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Any key pressed in a non-empty list enables DeleteAll. Delete is enabled only if a row
        // is already selected.
        if (m_view->count() > 0)
            enableListDeletes(true);
        // Return, Enter and Select All are taken here and never reach the view. Other keys keep
        // their usual list behaviour.
        if (m_view->count() > 0 && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter
                                    || key->matches(QKeySequence::SelectAll))) {
            lvAlbum_KeyPress(key);
            return true;
        }
    }
    // A held key repeats its release too: the picture follows the last one.
    if (watched == m_view && event->type() == QEvent::KeyRelease
        && !static_cast<QKeyEvent *>(event)->isAutoRepeat())
        lvAlbum_KeyUp();
    if (watched == m_view->viewport() && event->type() == QEvent::MouseButtonPress)
        lvAlbum_MouseDown();
    if (watched == m_view->viewport() && event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // After the view has taken the release, so that its selection stands.
        const Qt::MouseButton button = mouse->button();
        const QPoint global = mouse->globalPosition().toPoint();
        QTimer::singleShot(0, this, [this, button, global] { lvAlbum_MouseUp(button, global); });
    }
    if (watched == PicAlbum && event->type() == QEvent::Resize)
        PicAlbum_Resize();
    else if (watched == PicAlbum && event->type() == QEvent::Paint)
        PicAlbum_Paint();
    else if (watched == fsbAlbumV && event->type() == QEvent::Wheel) {
        // One row a notch, over the surface and the bar alike.
        auto *wheel = static_cast<QWheelEvent *>(event);
        // Wheel angles add up across events. Two 60-unit steps from a touchpad make one notch on
        // the second event, and any leftover is kept. A notch of −120 moves the value down by one
        // ThumbCell.
        m_wheelAngle += wheel->angleDelta().y();
        const int notches = m_wheelAngle / 120;
        m_wheelAngle -= notches * 120;
        if (fsbAlbumV->isVisible())
            fsbAlbumV->setValue(fsbAlbumV->value() - notches * ThumbCell);
        // The event is taken even when the bar is hidden, so the surface never scrolls by itself.
        return true;
    }
    return false;
}

PictureKey AlbumPage::keyOf(const QString &path) const
{
    // The box is in device pixels: at a ratio of 2 the key asks for twice ThumbBox. The generation
    // keeps keys from a released document from matching.
    return PictureKey{path, int(ThumbBox * picThumbs->devicePixelRatioF()), m_albums.generation()};
}

void AlbumPage::paintSurface(QPainter &painter, const QRect &rect)
{
    painter.fillRect(rect, picThumbs->palette().base());
    AlbumEntry *album = shownThumbs();
    if (!album || album->thumbs.isEmpty() || ThumbColumns < 1)
        return;
    // Subtracting ThumbFirstTop from this offset leaves the bar's value, so a surface y maps to
    // row (y + value) / ThumbCell.
    const int offset = ThumbFirstTop + fsbAlbumV->value(); // record tops to surface rows
    const int count = int(album->thumbs.size());
    // The rows that meet top and bottom give whole rows of positions. With 4 columns and rows 2
    // and 3 in view, first is 8 and last is 15, clipped to the final thumb. Past the last row,
    // first exceeds last and nothing is drawn.
    const auto cells = [&](int top, int bottom, int *first, int *last) {
        *first = qMax(0, (top + offset - ThumbFirstTop) / ThumbCell) * ThumbColumns;
        *last = qMin(count - 1, ((bottom + offset - ThumbFirstTop) / ThumbCell + 1) * ThumbColumns - 1);
    };
    int first, last;
    cells(rect.top(), rect.bottom(), &first, &last);
    for (int i = first; i <= last; ++i) {
        const tnThumb &thumb = album->thumbs.at(i);
        // Thumbnails keep their tops in record coordinates. The offset brings them into surface
        // coordinates.
        const QRect cell(thumb.Left, thumb.Top - offset, ThumbCell, ThumbCell);
        if (thumb.Visible && cell.intersects(rect))
            drawCell(painter, cell.topLeft(), *album, i);
    }
    // The pictures of every cell on screen, and no others, are wanted; the
    // broken ones too, in case their files have changed since.
    cells(0, picThumbs->height() - 1, &first, &last);
    // The whole visible height is used here, not just the dirty rectangle, so a partial repaint
    // does not shrink the wanted set.
    QList<PictureKey> wanted;
    for (int i = first; i <= last; ++i)
        wanted.append(keyOf(album->pictures.at(i).path));
    m_pictures->want(wanted);
}

void AlbumPage::drawCell(QPainter &painter, const QPoint &at, AlbumEntry &album, int position)
{
    tnThumb &thumb = album.thumbs[position];
    const AlbumPicture &picture = album.pictures.at(position);
    const QRect box(at + QPoint(BoxAt, BoxAt), QSize(ThumbBox, ThumbBox));
    const QFontMetrics metrics = painter.fontMetrics();
    const QRect title(box.left(), box.bottom() + 3, ThumbBox, metrics.height());
    const PictureKey key = keyOf(picture.path);
    // The broken flag is stored on the thumbnail each time its cell is drawn.
    thumb.broken = m_pictures->isBroken(key);
    if (thumb.broken) {
        DrawBrokenPicture(painter, box);
    } else if (const QImage *image = m_pictures->picture(key)) {
        // The image is in device pixels. Dividing by the ratio gives its logical size, so at a
        // ratio of 2 a 200 by 100 image draws 100 by 50, centred in the box.
        const QSizeF shown = QSizeF(image->size()) / picThumbs->devicePixelRatioF();
        painter.drawImage(QRectF(box.left() + (ThumbBox - shown.width()) / 2,
                                 box.top() + (ThumbBox - shown.height()) / 2, shown.width(), shown.height()),
                          *image);
    } else {
        painter.fillRect(box, NotDecoded);
    }
    painter.setPen(picThumbs->palette().color(QPalette::Text));
    painter.drawText(title, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                     metrics.elidedText(picture.title, Qt::ElideRight, title.width()));
    if (album.selected.contains(position)) {
        // The 3-pixel pen is placed on half-pixel lines. Its width of 139 − 10 = 129 puts the
        // right edge of the stroke at x + 135, inside CellDrawn.
        QPen pen(picThumbs->palette().color(QPalette::Highlight), 3);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // Around picture and title, inside the cell's drawn part.
        painter.drawRect(QRectF(at.x() + 4.5, at.y() + 4.5, CellDrawn - 9 - 1, title.bottom() - at.y() - 3));
    }
}

int AlbumPage::thumbAt(const QPoint &point) const
{
    const AlbumEntry *album = m_albums.find(m_shownKey);
    if (!album || album->listMode || ThumbColumns < 1 || point.x() < 0 || point.y() < 0)
        return -1;
    const int column = point.x() / ThumbCell;
    // This is the same row mapping paintSurface uses, so a click finds the cell drawn under it.
    const int row = (point.y() + fsbAlbumV->value()) / ThumbCell;
    // The product is taken in 64 bits, so a very large row cannot overflow.
    const qint64 position = qint64(row) * ThumbColumns + column;
    // A point right of the last column, or below the last thumbnail, lands on no cell and gives
    // −1.
    if (column >= ThumbColumns || position >= album->thumbs.size())
        return -1;
    return int(position);
}

void AlbumPage::enableThumbMenu(bool on)
{
    for (QAction *action : {mnuThumbPreview, mnuThumbOpen, mnuThumbRename, mnuThumbDelete})
        action->setEnabled(on);
    // Add new stays enabled whether or not anything is selected.
    mnuThumbNew->setEnabled(true);
}

void AlbumPage::tnAlbum_Click(int position)
{
    AlbumEntry &album = m_albums.album(m_shownKey);
    album.selected.insert(position);
    m_albums.UnselectOtherThumbs(m_shownKey, album.thumbs.at(position).Index);
    EnableAction(ToolbarButton(tbAlbum, QStringLiteral("Delete")), true);
    picThumbs->update();
}

void AlbumPage::tnAlbum_MouseUp(int position, Qt::MouseButton button, const QPoint &globalPos)
{
    m_albums.UnselectOtherThumbs(m_shownKey, 0);
    m_albums.album(m_shownKey).selected.insert(position);
    picThumbs->update();
    if (button != Qt::RightButton)
        return;
    enableThumbMenu(true);
    mnuThumb->popup(globalPos, mnuThumbPreview);
}

void AlbumPage::picThumbs_MouseUp(Qt::MouseButton button, const QPoint &globalPos)
{
    if (button != Qt::RightButton)
        return;
    // Any selected thumbnail enables the menu's picture commands, because a non-zero count
    // converts to true.
    enableThumbMenu(m_albums.CountSelectedThumbs(m_shownKey));
    mnuThumb->popup(globalPos, mnuThumbPreview);
}

void AlbumPage::tnAlbum_DblClick(int position)
{
    // The busy pointer stays until ShowFull returns, that is, once the full-size window is shown.
    BusyPointer busy(m_host.DialogParent());
    const AlbumPicture &picture = m_albums.album(m_shownKey).pictures.at(position);
    ShowFull(picture.path, picture.title, false);
}

void AlbumPage::lvAlbum_DblClick()
{
    const AlbumEntry *album = m_albums.find(m_shownKey);
    const int position = m_albums.GetSelectedThumb(m_shownKey);
    if (!album || position < 0 || position >= album->pictures.size())
        return;
    BusyPointer busy(m_host.DialogParent());
    const QString &path = album->pictures.at(position).path;
    // List rows open under the file name, while thumbnails open under the picture's title.
    ShowFull(path, FileNameOf(path), false);
}

void AlbumPage::lvAlbum_KeyPress(QKeyEvent *event)
{
    if (event->matches(QKeySequence::SelectAll)) {
        m_view->selectAll();
        return;
    }
    const AlbumEntry *album = m_albums.find(m_shownKey);
    QListWidgetItem *focused = m_view->currentItem();
    // Return acts only on the focused row, and only when that row is selected. It then opens the
    // full-size window modally.
    if (!album || !focused || !focused->isSelected())
        return;
    const int position = m_view->row(focused);
    if (position >= album->pictures.size())
        return;
    BusyPointer busy(m_host.DialogParent());
    const QString &path = album->pictures.at(position).path;
    ShowFull(path, FileNameOf(path), true);
}

QListWidgetItem *AlbumPage::selectedRow() const
{
    // The current row if it is selected, or else the first selected row, or null when there is
    // none.
    QListWidgetItem *current = m_view->currentItem();
    if (current && current->isSelected())
        return current;
    const QList<QListWidgetItem *> selected = m_view->selectedItems();
    return selected.isEmpty() ? nullptr : selected.constFirst();
}

void AlbumPage::enableListDeletes(bool deleteOnSelection)
{
    EnableAction(ToolbarButton(tbAlbum, QStringLiteral("DeleteAll")), true);
    // Pass false to enable Delete without checking. Pass true when the view has not yet applied
    // the key's own selection change, so Delete needs a row that is already selected.
    if (!deleteOnSelection || selectedRow())
        EnableAction(ToolbarButton(tbAlbum, QStringLiteral("Delete")), true);
}

void AlbumPage::lvAlbum_KeyUp()
{
    if (m_view->count() == 0)
        return;
    enableListDeletes(false);
    // The preview follows the selection once the key that moved it is released.
    previewRow();
}

void AlbumPage::lvAlbum_MouseDown()
{
    if (m_view->count() > 0)
        enableListDeletes(false);
}

void AlbumPage::lvAlbum_MouseUp(Qt::MouseButton button, const QPoint &globalPos)
{
    if (!m_view->isVisible())
        return;
    if (m_view->count() > 0)
        enableListDeletes(false);
    if (button == Qt::RightButton) {
        enableThumbMenu(selectedRow() != nullptr);
        mnuThumb->popup(globalPos, mnuThumbPreview);
    }
    previewRow();
}

void AlbumPage::previewRow()
{
    const QListWidgetItem *row = selectedRow();
    if (!row)
        return;
    const QString path = row->data(RowPathRole).toString();
    // A row already in the preview is not decoded again.
    if (m_preview->PicturePath() == path)
        return;
    BusyPointer busy(m_host.DialogParent(), Qt::BusyCursor);
    m_preview->ShowPicture(path);
}

QWidget *AlbumPage::notePreview() const { return m_preview; }

bool AlbumPage::showsNotePreview() const
{
    const AlbumEntry *album = m_albums.find(m_shownKey);
    return album && album->listMode;
}

void AlbumPage::mnuThumbPreview_Click()
{
    if (loadingShown())
        return;
    const int position = m_albums.GetSelectedThumb(m_shownKey);
    const AlbumEntry *album = m_albums.find(m_shownKey);
    if (!album || position < 0 || position >= album->pictures.size())
        return;
    const AlbumPicture &picture = album->pictures.at(position);
    ShowFull(picture.path, picture.title, true);
}

// Like the other menu handlers, this does nothing while loadingShown() holds.
void AlbumPage::mnuThumbRename_Click()
{
    if (loadingShown())
        return;
    if (!m_albums.contains(m_shownKey))
        return;
    const int position = m_albums.GetSelectedThumb(m_shownKey);
    const AlbumEntry *shown = m_albums.find(m_shownKey);
    const bool concerned = position >= 0 && position < shown->pictures.size();
    // Without a valid selection the dialog still opens, with an empty title. Accepting it marks
    // the document changed but changes no picture.
    frmRename dialog(m_host.DialogParent(), concerned ? shown->pictures.at(position).title : QString());
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (concerned) {
        AlbumEntry &album = m_albums.album(m_shownKey);
        album.pictures[position].title = dialog.newTitle();
        album.edited = true;
        // The cell or the row shows the new title at once.
        if (QListWidgetItem *item = album.listMode ? m_view->item(position) : nullptr)
            item->setText(dialog.newTitle());
        picThumbs->update();
    }
    m_host.markChanged();
    m_host.SetMenus();
}

void AlbumPage::mnuThumbOpen_Click()
{
    if (loadingShown())
        return;
    const AlbumEntry *album = m_albums.find(m_shownKey);
    const int position = m_albums.GetSelectedThumb(m_shownKey);
    if (!album || position < 0 || position >= album->pictures.size())
        return;
    QWidget *parent = m_host.DialogParent();
    // Any failure text from the shell is shown as a warning. Empty text means the file was opened.
    const QString failure = ShellFailureText(platform().shell->openLink(parent, album->pictures.at(position).path,
                                                                        LinkKindFile));
    if (!failure.isEmpty())
        MsgBox(parent, failure, MsgButtons::Ok, MsgIcon::Warning);
}

void AlbumPage::mnuThumbDelete_Click()
{
    if (!loadingShown())
        deletePictures(false);
}

void AlbumPage::deleteKey()
{
    // Only where the toolbar's Delete could be clicked: a stray key must
    // never drop pictures without the question.
    const QAction *button = ToolbarButton(tbAlbum, QStringLiteral("Delete"));
    if (!loadingShown() && (picThumbs->hasFocus() || m_view->hasFocus()) && button && button->isEnabled())
        deletePictures(false);
}

void AlbumPage::deletePictures(bool all)
{
    const AlbumEntry *album = m_albums.find(m_shownKey);
    if (!album)
        return;
    QString text, title;
    if (all) {
        text = QStringLiteral("Are you sure you want to remove all thumbnails?");
        title = QStringLiteral("Remove thumbnails");
    } else if (album->listMode) {
        text = QStringLiteral("Are you sure you want to remove selected image?");
        title = QStringLiteral("Remove image");
    } else {
        text = QStringLiteral("Are you sure you want to remove selected thumbnail?");
        title = QStringLiteral("Remove thumbnail");
    }
    // The node and the menus are refreshed whatever the answer.
    if (MsgBox(m_host.DialogParent(), text, MsgButtons::YesNo, MsgIcon::Question, title) == MsgAnswer::Yes) {
        // Only the shown album's pictures go; other albums keep their selections.
        m_albums.removePictures(m_shownKey, all);
        m_preview->Clear();
        EnableAction(ToolbarButton(tbAlbum, QStringLiteral("Delete")), false);
        // Removing nothing still counts as an edit, as the command always has.
        m_host.markChanged();
    }
    m_host.SetNode();
    m_host.SetMenus();
}

void AlbumPage::switchMode(QAction *button)
{
    // The click has already toggled the button: down now asks for thumbnails.
    const bool toThumbnails = button->isChecked();
    const QString question = QStringLiteral("Are you sure you want to change to\n")
        + (toThumbnails ? QStringLiteral("thumbnail mode?") : QStringLiteral("preview mode?"));
    if (MsgBox(m_host.DialogParent(), question, MsgButtons::YesNo, MsgIcon::Question,
               QStringLiteral("Toggle the mode")) != MsgAnswer::Yes) {
        button->setChecked(!toThumbnails);
        return;
    }
    TreeNode *node = m_host.Nodes().find(m_shownKey);
    if (!node || !m_albums.contains(m_shownKey)) {
        button->setChecked(!toThumbnails);
        return;
    }
    if (toThumbnails) {
        convertToThumbnails();
        return;
    }
    // The album takes the next page index and keeps its note box.
    NodeTag tag;
    NodeTag::parse(node->Tag(), &tag);
    // The next index no list album holds (a damaged file may hold it).
    do
        tag.page = int(++counter());
    while (holdsIndex(tag.page));
    tag.low = true;
    node->setTag(tag.toString());
    m_lvAlbum.insert(m_shownKey, tag.page);

    // The row keys count every thumbnail element, of every album and the
    // template, in element order; the shown album's elements become rows.
    struct Element { long index; QString album; int position; };
    // A placeholder at index 0 comes first, so the counter moves on by one more than the number of
    // thumbnail elements. For example, with the counter at 10, placeholder 0, album A at 3 and 5,
    // and the shown album B at 4, the keys run 11 to 14 and B's picture gets "LI13".
    QList<Element> elements{{0, QString(), -1}};
    for (const QString &key : m_albums.keys()) {
        const AlbumEntry *entry = m_albums.find(key);
        // The shown album is still in thumbnail mode here, so its own elements are counted.
        if (entry->listMode)
            continue;
        for (int i = 0; i < entry->thumbs.size(); ++i)
            elements.append({entry->thumbs.at(i).Index, key, i});
    }
    std::sort(elements.begin(), elements.end(),
              [](const Element &a, const Element &b) { return a.index < b.index; });
    AlbumEntry &album = m_albums.album(m_shownKey);
    album.rowKeys = QStringList(QList<QString>(album.pictures.size()));
    for (const Element &element : elements) {
        ++lngImageCounter;
        if (element.album == m_shownKey && element.position < album.rowKeys.size())
            album.rowKeys[element.position] = QStringLiteral("LI") + QString::number(lngImageCounter);
    }
    // Only after the keys are set does the album drop its thumbnails and become a list.
    album.thumbs.clear();
    album.listMode = true;
    // A view choice: no picture changes, so the saved flag stays as it is.
    m_host.SetNode();
}

void AlbumPage::showProperties(const QString &key)
{
    // Only album nodes that are still in the tree get the properties dialog.
    if (GetNodeType(key) != KindAlbum || !m_host.Nodes().contains(key))
        return;
    frmAlbumPro dialog(m_host, key);
    dialog.exec();
}

frmFull *AlbumPage::fullWindow() const { return m_full.data(); }

void AlbumPage::ShowFull(const QString &path, const QString &title, bool modal)
{
    if (m_full)
        m_full->close(); // deletes itself on close
    // Only one full-size window is tracked at a time. fullWindow() hands it out, and a modal one
    // blocks here until it closes.
    m_full = new frmFull(m_host.DialogParent());
    m_full->Form_Load(path, title);
    if (modal)
        m_full->exec();
    else
        m_full->show();
}

long AlbumPage::kind() const { return KindAlbum; }

namespace {
// The wizard's pictures as the loader reads their titles.
class WizardPictures final : public PictureList {
public:
    // Keeps a reference, so it must not outlive the list it was given. In wizardCreated both live
    // for the same call. The current row is −1, and edits are ignored.
    explicit WizardPictures(const QList<AlbumPicture> &rows) : m_rows(rows) {}
    int count() const override { return int(m_rows.size()); }
    AlbumPicture row(int index) const override { return m_rows.value(index); }
    int current() const override { return -1; }
    void remove(int) override {}
    void insert(int, const QList<AlbumPicture> &) override {}
    void selectOnly(int) override {}

private:
    const QList<AlbumPicture> &m_rows;
};
} // namespace

WizardItems *AlbumPage::wizardItems(QWidget *parent, PageHost &host) { return new AlbumWizardItems(parent, host); }

void AlbumPage::wizardCreated(const QString &key, const WizardNode &choices)
{
    if (choices.pictures.isEmpty())
        return;
    // The loader fills the selected album.
    if (m_host.SelectedKey() != key)
        m_host.SelectNode(key);
    QStringList paths;
    paths.reserve(choices.pictures.size() + 1);
    paths.append(QString()); // element 0 is never loaded
    for (const AlbumPicture &picture : choices.pictures)
        paths.append(picture.path);
    QString tag;
    // List or thumbnail mode is read from the selected node's tag, which is why the node is
    // selected first.
    const bool listMode = m_host.GetTagValue(TagListMode, tag) != 0;
    const WizardPictures titles(choices.pictures);
    frmReadPic loader(m_host, choices.window ? choices.window : m_host.DialogParent());
    loader.InsertPics(paths, false, listMode, &titles);
    loader.exec();
}

void AlbumPage::load(TreeNode &node)
{
    const QString &key = node.Key();
    NodeTag tag;
    NodeTag::parse(node.Tag(), &tag);
    // The entry is built from the stored body only once. Later calls keep the edits already made.
    if (!m_albums.contains(key))
        m_albums.setBody(key, m_host.Nodes().storedBody(node).album(), tag.low);
    // Row keys are handed out only the first time a list album is loaded. Loading again must not
    // renumber them.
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
    NodeTag::parse(stored.peek(DocNode::Tag), &parsed); // a look, no kept copy
    // An album already tagged as list mode needs no memory.
    if (parsed.low)
        return true;
    if (lowMemory) {
        // When memory is short, the stored tag is switched to list mode so the album is read
        // without thumbnails.
        parsed.low = true;
        stored.setTag(parsed.toString());
        return true;
    }
    // Thumbnails stay loaded: watch the free memory while albums come in.
    if (!programState().OpenPreview && hasPictures(stored.body))
        return m_thumbAlbumsRead++ % MemoryCheckEvery != 0 || FreeMemoryPercent() >= 5;
    return true;
}

bool AlbumPage::holdsIndex(int index) const
{
    // A linear scan over the values of every list album.
    return std::any_of(m_lvAlbum.cbegin(), m_lvAlbum.cend(), [index](int held) { return held == index; });
}

AlbumEntry *AlbumPage::lvAlbum(int index)
{
    // A damaged file can give two albums one index: the shown album answers
    // for its own, else the first made. Commands reach albums by key.
    if (index == 0)
        return nullptr;
    if (m_lvAlbum.value(m_shownKey) == index)
        return &m_albums.album(m_shownKey);
    for (const QString &key : m_albums.keys())
        if (m_lvAlbum.value(key) == index)
            return &m_albums.album(key);
    return nullptr;
}

void AlbumPage::show(TreeNode &node)
{
    load(node);
    m_shownKey = node.Key();
    const AlbumEntry *album = m_albums.find(m_shownKey);
    // Signals stay blocked while the view is cleared and filled. Otherwise selectionChanged would
    // rewrite the album's selection from a half-empty list.
    m_view->blockSignals(true);
    m_view->clear();
    if (album && !album->listMode) {
        m_area->setCurrentWidget(picThumbs);
        AlignThumbs();
    } else if (album) {
        m_area->setCurrentWidget(m_view);
        fsbAlbumV->hide();
        fillList(m_albums.album(m_shownKey));
        m_preview->Clear();
    }
    m_view->blockSignals(false);
    // Down in thumbnail mode, up in list mode.
    ToolbarButton(tbAlbum, QStringLiteral("PreviewMode"))->setChecked(!album || !album->listMode);
    // Delete follows the stored selection, and DeleteAll depends on whether the album has any
    // pictures.
    EnableAction(ToolbarButton(tbAlbum, QStringLiteral("Delete")), m_albums.hasSelection(m_shownKey));
    EnableAction(ToolbarButton(tbAlbum, QStringLiteral("DeleteAll")), album && !album->pictures.isEmpty());
}

void AlbumPage::fillList(AlbumEntry &album)
{
    // Every row has its key: pictures that came without one get the next.
    while (album.rowKeys.size() < album.pictures.size())
        album.rowKeys.append(QStringLiteral("LI") + QString::number(++lngImageCounter));
    // Hidden while it fills, so that thousands of rows are laid out once.
    // A focused list would hand its focus on (to the tree, which would
    // show its node again): the pane keeps it meanwhile.
    const bool focused = m_view->hasFocus();
    if (focused)
        PicAlbum->setFocus();
    m_view->hide();
    for (int i = 0; i < album.pictures.size(); ++i) {
        const AlbumPicture &picture = album.pictures.at(i);
        auto *item = new QListWidgetItem(m_rowIcon, picture.title);
        item->setData(RowKeyRole, album.rowKeys.at(i));
        item->setData(RowPathRole, picture.path);
        item->setToolTip(picture.path);
        item->setSizeHint(RowCell);
        m_view->addItem(item);
        // The selection is set after addItem, because an item outside a view holds no selection.
        item->setSelected(album.selected.contains(i));
    }
    m_view->show();
    if (focused)
        m_view->setFocus();
}

void AlbumPage::selectionChanged()
{
    if (!m_albums.contains(m_shownKey))
        return;
    AlbumEntry &album = m_albums.album(m_shownKey);
    album.selected.clear();
    // Row numbers are picture positions, so the stored set matches the rows one for one.
    for (int i = 0; i < m_view->count(); ++i)
        if (m_view->item(i)->isSelected())
            album.selected.insert(i);
}

void AlbumPage::leave()
{
    // Blocked so that emptying the view leaves the album's stored selection alone.
    m_view->blockSignals(true);
    m_view->clear();
    m_view->blockSignals(false);
    m_shownKey.clear();
}

void AlbumPage::destroy(const TreeNode &node)
{
    if (node.Key() == m_shownKey) {
        leave();
        // The repaint shows the empty surface once the shown album is gone.
        picThumbs->update();
    }
    m_lvAlbum.remove(node.Key());
    m_albums.remove(node.Key());
}

void AlbumPage::releaseAll()
{
    leave();
    m_lvAlbum.clear();
    m_albums.clear();
    // Pictures asked for the closed document are dropped when they come.
    m_pictures->setGeneration(m_albums.generation());
    m_thumbAlbumsRead = 0;
    // The next document's row keys start again from LI1.
    lngImageCounter = 0;
}

void AlbumPage::RemoveOrphanThumbs()
{
    QSet<QString> alive;
    for (const QString &album : m_albums.keys())
        if (m_host.Nodes().contains(album))
            alive.insert(album);
    // Entries for nodes no longer in the tree are dropped.
    m_albums.removeOrphans(alive);
}

bool AlbumPage::isEdited(const TreeNode &node) const
{
    const AlbumEntry *album = m_albums.find(node.Key());
    return album && album->edited;
}

NodeBody AlbumPage::collect(const TreeNode &node) const
{
    // An album never loaded is saved with its stored body unchanged.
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
    // List and thumbnail albums keep separate find positions. applyFind writes back to the same
    // one.
    return TagValue(TagListMode, node.Tag()) ? AlbumFindIndex : ThumbFindIndex;
}

long AlbumPage::findMode() const { return FindAlbum; }

PageFindData AlbumPage::findData(const TreeNode &node) const
{
    PageFindData data;
    if (TagValue(TagListMode, node.Tag())) {
        data.form = PageFindData::Rows;
        // Rows are given only for the shown album. Any other list album yields none.
        if (const AlbumEntry *album = node.Key() == m_shownKey ? m_albums.find(node.Key()) : nullptr)
            for (const AlbumPicture &picture : album->pictures)
                data.rows.append(QStringList(picture.title));
        return data;
    }
    data.form = PageFindData::Thumbs;
    data.album = node.Key();
    // Thumbnails from every album are listed, so a search can go on from one album into the next.
    for (const QString &key : m_albums.keys()) {
        const AlbumEntry *album = m_albums.find(key);
        for (int i = 0; i < album->thumbs.size(); ++i)
            data.thumbs.append({album->thumbs.at(i).Index, key, album->pictures.at(i).title});
    }
    // In element order: an album given new pictures has the highest numbers.
    std::sort(data.thumbs.begin(), data.thumbs.end(),
              [](const FindThumb &a, const FindThumb &b) { return a.index < b.index; });
    return data;
}

void AlbumPage::applyFind(const TreeNode &node, const FindOutcome &outcome)
{
    const bool listMode = TagValue(TagListMode, node.Tag());
    (listMode ? AlbumFindIndex : ThumbFindIndex) = outcome.position;
    if (node.Key() != m_shownKey)
        return;
    if (listMode) {
        // The found value counts from 1, so found 3 selects row 2.
        if (outcome.found > 0)
            SelectPicture(int(outcome.found - 1), true);
        // As after a key released in the list: its rows can be deleted.
        if (m_view->count() > 0)
            for (const char *button : {"Delete", "DeleteAll"})
                EnableAction(ToolbarButton(tbAlbum, QLatin1String(button)), true);
        m_view->setFocus();
        return;
    }
    // The found thumbnail joins the selection and its row comes into view.
    AlbumEntry *album = shownThumbs();
    for (int i = 0; album && outcome.found > 0 && i < album->thumbs.size(); ++i) {
        const tnThumb &thumb = album->thumbs.at(i);
        if (thumb.Index != outcome.found)
            continue;
        album->selected.insert(i);
        // Scrolls to the found thumbnail's row. For example, GetThumbCol 3 gives y = 2 ×
        // tnThumb::Height, kept within the bar's maximum. Only the first thumbnail with that index
        // is taken.
        const int y = (GetThumbCol(thumb) - 1) * tnThumb::Height;
        if (fsbAlbumV->isVisible())
            fsbAlbumV->setValue(qMin(y, fsbAlbumV->maximum()));
        EnableAction(ToolbarButton(tbAlbum, QStringLiteral("Delete")), true);
        picThumbs->update();
        return;
    }
}

void AlbumPage::SelectPicture(int position, bool only)
{
    QListWidgetItem *item = m_view->item(position);
    if (!item)
        return;
    // only replaces both the selection and the current row. Otherwise the row joins the selection.
    if (only)
        m_view->setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
    else
        item->setSelected(true);
    m_view->scrollToItem(item);
    EnableAction(ToolbarButton(tbAlbum, QStringLiteral("Delete")), true);
}

void AlbumPage::tbAlbum_ButtonClick(QAction *button)
{
    if (loadingShown()) {
        // The click toggled the mode button; it shows the mode it was in.
        if (button == ToolbarButton(tbAlbum, QStringLiteral("PreviewMode")))
            button->setChecked(!button->isChecked());
        return;
    }
    // Buttons shared with other pages are handled there and stop here.
    if (sharedButton(button))
        return;
    BusyPointer busy(m_host.DialogParent(), Qt::BusyCursor);
    const AlbumEntry *album = m_albums.find(m_shownKey);
    if (!album)
        return;
    // Focus goes to the shown view before the command runs, so Delete keys that follow reach it.
    if (album->listMode)
        m_view->setFocus();
    else
        picThumbs->setFocus();
    const QString key = button->data().toString();
    if (key == QLatin1String("Delete"))
        deletePictures(false);
    else if (key == QLatin1String("DeleteAll"))
        deletePictures(true);
    else if (key == QLatin1String("PreviewMode")) {
        switchMode(button);
        m_host.SetMenus();
    } else if (key == QLatin1String("New")) {
        mnuThumbNew_Click();
    }
}

void AlbumPage::mnuThumbNew_Click()
{
    // Nothing happens unless the selected node is an album.
    if (loadingShown() || GetNodeType(m_host.SelectedKey()) != KindAlbum)
        return;
    frmAddPic dialog(m_host, m_host.DialogParent(), nullptr, PicTarget::SelectedAlbum);
    dialog.exec();
}

void AlbumPage::AddPicture(const QString &key, const AlbumPicture &picture)
{
    TreeNode *node = m_host.Nodes().find(key);
    // Pictures are not added to an album its loader is filling, nor to a node no longer in the
    // tree.
    if (!node || m_loading.contains(key))
        return;
    load(*node);
    // Selections in every album are cleared, leaving the new picture as the only one selected.
    m_albums.UnselectThumbs();
    const int at = m_albums.appendPicture(key, picture, lngImageCounter);
    AlbumEntry &album = m_albums.album(key);
    album.selected = {at};
}

void AlbumPage::ShowLastPicture()
{
    const AlbumEntry *album = m_albums.find(m_shownKey);
    if (!album || album->pictures.isEmpty())
        return;
    if (album->listMode) {
        SelectPicture(int(album->pictures.size()) - 1, true);
        return;
    }
    // The range is set first, so the maximum is current before scrolling to it.
    applyRange(10, 30);
    if (fsbAlbumV->isVisible())
        fsbAlbumV->setValue(fsbAlbumV->maximum());
}

void AlbumPage::setLoadingAlbum(const QString &key, bool on)
{
    if (on)
        m_loading.insert(key);
    else
        m_loading.remove(key);
}

void AlbumPage::holdAsList(const QString &key, int page)
{
    // Page 0 takes the album out of list mode.
    if (page == 0)
        m_lvAlbum.remove(key);
    else
        m_lvAlbum.insert(key, page);
}

void AlbumPage::convertToThumbnails()
{
    // The loader is shown without blocking, and the toggle returns at once.
    auto *loader = new frmReadPic(m_host, m_host.DialogParent());
    loader->InsertPics({}, true, false);
    loader->showLoose();
}

} // namespace cairn
