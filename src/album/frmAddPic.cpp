/*
 * Runs the "Add Image" dialog: it builds the widgets, keeps the chosen paths and title in m_state,
 * and decodes one picture for the preview on the user-interface thread. The decoded image and its
 * rectangle are kept in m_picture and m_drawn, which PreviewBox, as a friend, reads when it
 * paints. LoadPic is the one place that fills them, and clearPreview the one place that empties
 * them. On OK the pictures go one of three ways: straight into the selected album, to the batch
 * loader when there are several files, or into the PictureList through WritePictures.
 */
#include "album/frmAddPic.h"

#include "album/AlbumPage.h"
#include "album/FullSize.h"
#include "album/PictureList.h"
#include "album/PictureService.h"
#include "album/frmReadPic.h"
#include "pages/PageHost.h"
#include "pages/ProgramState.h"
#include "platform/Platform.h"
#include "platform/Twips.h"
#include "tree/NodeModel.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace cairn {

// picPreview: draws the dialog's picture where LoadPic placed it.
class PreviewBox final : public QFrame {
public:
    // The fixed size is set here, before build lays its labels over picPreview->rect(), so those
    // labels cover the whole box.
    PreviewBox(frmAddPic &dialog, QWidget *parent) : QFrame(parent), m_dialog(dialog)
    {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(2);
        setFixedSize(TwipsToPixelsEven(PreviewBoxTwips.width()), TwipsToPixelsEven(PreviewBoxTwips.height()));
    }

protected:
    // The sunken frame is always painted. A null picture (cleared, or a failed load) leaves only
    // the frame, and a loaded one is scaled into m_drawn.
    void paintEvent(QPaintEvent *event) override
    {
        QFrame::paintEvent(event);
        if (m_dialog.m_picture.isNull())
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(m_dialog.m_drawn, m_dialog.m_picture);
    }

private:
    // The box is a child of Frame2, which the dialog owns, so it is deleted before the dialog it
    // refers to.
    frmAddPic &m_dialog;
};

// build runs first because everything below uses its widgets. editIndex counts from 1, so with
// three rows only 1 to 3 fill the boxes; any other value, or no list, leaves them empty.
frmAddPic::frmAddPic(PageHost &host, QWidget *parent, PictureList *list, PicTarget target, long editIndex)
    : QDialog(parent), m_host(host), m_list(list), m_target(target), m_editIndex(editIndex)
{
    build();
    // Opening: an edited row shows its picture whatever the preview option.
    if (m_target == PicTarget::EditRow) {
        setWindowTitle(QStringLiteral("Modify Image"));
        if (m_list && m_editIndex >= 1 && m_editIndex <= m_list->count()) {
            const AlbumPicture row = m_list->row(int(m_editIndex - 1));
            txtTitle->setText(row.title);
            m_state.setTitle(row.title);
            txtPath->setText(row.path);
            preview(row.path);
        }
    }
    // build's toggled connection is already live, so a change from build's checked default runs
    // chkThumb_Click, which stores the same value back.
    chkThumb->setChecked(programState().PicPreview);
}

void frmAddPic::build()
{
    setObjectName(QStringLiteral("frmAddPic"));
    setWindowTitle(QStringLiteral("Add Image"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);

    Frame1 = new QGroupBox(QStringLiteral("Image file"), this);
    auto *lblPath = new QLabel(QStringLiteral("&Path"), Frame1);
    txtPath = new QLineEdit(Frame1);
    txtPath->setObjectName(QStringLiteral("txtPath"));
    lblPath->setBuddy(txtPath);
    auto *lblTitle = new QLabel(QStringLiteral("&Title"), Frame1);
    txtTitle = new QLineEdit(Frame1);
    txtTitle->setObjectName(QStringLiteral("txtTitle"));
    lblTitle->setBuddy(txtTitle);
    // A disabled title box is painted like a button face.
    QPalette grey = txtTitle->palette();
    // Only the Disabled group is changed, so an enabled title box keeps its normal base colour.
    grey.setColor(QPalette::Disabled, QPalette::Base, grey.color(QPalette::Active, QPalette::Button));
    txtTitle->setPalette(grey);
    cmdBrowse = new QPushButton(QStringLiteral("&Browse..."), Frame1);
    cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    auto *fileGrid = new QGridLayout(Frame1);
    fileGrid->addWidget(lblPath, 0, 0);
    fileGrid->addWidget(txtPath, 1, 0);
    fileGrid->addWidget(cmdBrowse, 1, 1);
    fileGrid->addWidget(lblTitle, 2, 0);
    fileGrid->addWidget(txtTitle, 3, 0, 1, 2);
    fileGrid->setRowStretch(4, 1);

    chkThumb = new QCheckBox(QStringLiteral("Show &thumbnail"), this);
    chkThumb->setObjectName(QStringLiteral("chkThumb"));
    chkThumb->setChecked(true);
    Frame2 = new QGroupBox(QStringLiteral("Preview"), this);
    picPreview = new PreviewBox(*this, Frame2);
    picPreview->setObjectName(QStringLiteral("picPreview"));
    // Both labels fill the box minus a 4-pixel margin and start hidden; showError and preview show
    // at most one of them at a time.
    const auto inside = [this](const QString &text, const char *name) {
        auto *label = new QLabel(text, picPreview);
        label->setObjectName(QLatin1String(name));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(picPreview->rect().adjusted(4, 4, -4, -4));
        label->hide();
        return label;
    };
    lblLoad = inside(QStringLiteral("Loading Picture..."), "lblLoad");
    lblError = inside(QStringLiteral("Preview is not avalible or invalid path."), "lblError");
    auto *previewBox = new QVBoxLayout(Frame2);
    previewBox->addWidget(picPreview, 0, Qt::AlignCenter);

    auto *lblDescription = new QLabel(
        QStringLiteral("Add your pictures to the Album, you can select more than a picture at a time."), this);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->setWordWrap(true);
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto *grid = new QGridLayout(this);
    grid->addWidget(Frame1, 0, 0);
    grid->addWidget(Frame2, 0, 1);
    grid->addWidget(lblDescription, 1, 0);
    grid->addWidget(chkThumb, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    grid->addLayout(buttons, 2, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    setTabOrder(txtPath, cmdBrowse);
    setTabOrder(cmdBrowse, txtTitle);
    setTabOrder(txtTitle, chkThumb);
    setTabOrder(chkThumb, cmdOK);
    setTabOrder(cmdOK, cmdCancel);

    // The filter selects all on focus-in and runs txtPath_Validate when the focus leaves the path
    // box.
    for (QLineEdit *box : {txtPath, txtTitle})
        box->installEventFilter(this);
    connect(txtPath, &QLineEdit::textChanged, this, &frmAddPic::txtPath_Change);
    // The title goes straight into the state, so cmdOK_Click sees what is typed even when no other
    // event follows.
    connect(txtTitle, &QLineEdit::textChanged, this, [this](const QString &text) { m_state.setTitle(text); });
    connect(cmdBrowse, &QPushButton::clicked, this, &frmAddPic::cmdBrowse_Click);
    connect(chkThumb, &QCheckBox::toggled, this, &frmAddPic::chkThumb_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmAddPic::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    adjustSize();
    // The width is at least 460 pixels and the height comes from the layout; the fixed size keeps
    // the dialog from being resized.
    setFixedSize(sizeHint().expandedTo(QSize(460, 0)));
    txtPath->setFocus();
}

bool frmAddPic::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn && (watched == txtPath || watched == txtTitle)) {
        // After the click that gave the focus has placed the cursor.
        auto *box = static_cast<QLineEdit *>(watched);
        QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
    } else if (event->type() == QEvent::FocusOut && watched == txtPath) {
        // Leaving the box for another control of the dialog; the focus moves on.
        if (static_cast<QFocusEvent *>(event)->reason() != Qt::ActiveWindowFocusReason)
            txtPath_Validate();
    }
    // The filter never consumes an event itself, so focus changes still reach the line edits.
    return QDialog::eventFilter(watched, event);
}

// An empty m_drawn also makes previewRect() empty until the next successful load.
void frmAddPic::clearPreview()
{
    m_picture = QImage();
    m_drawn = QRect();
    picPreview->update();
}

// Both labels cover the same area, so the loading text is hidden whenever an error shows.
void frmAddPic::showError(const QString &text)
{
    lblError->setText(text);
    lblError->show();
    lblLoad->hide();
}

// The preview is cleared first, so any failure leaves no older picture behind. The file's pixel
// size goes to twips for LoadPicRect and back to even pixels. For example, a rectangle drawn
// 150x100 at a device ratio of 2 is decoded with a box of 300. An Access failure shows its message
// itself and does not write *failure, so preview's failure stays None and adds no second message.
bool frmAddPic::LoadPic(const QString &path, PictureFailure *failure)
{
    clearPreview();
    QSize size;
    PictureFailure failed = ReadPictureFile(path, &size);
    Decoded decoded;
    QRect drawn;
    if (failed == PictureFailure::None) {
        const QRect twips = LoadPicRect(size * TwipsPerPixel);
        drawn = QRect(TwipsToPixelsEven(twips.x()), TwipsToPixelsEven(twips.y()),
                      TwipsToPixelsEven(twips.width()), TwipsToPixelsEven(twips.height()));
        // Decoded at the size it is drawn, not whole.
        const qreal ratio = picPreview->devicePixelRatioF();
        decoded = DecodePicture(path, qCeil(qMax(drawn.width(), drawn.height()) * ratio));
        if (decoded.broken)
            failed = PictureFailure::Invalid;
    }
    if (failed == PictureFailure::Access) {
        showError(CannotLoadImage);
        return false;
    }
    if (failure)
        *failure = failed;
    if (failed != PictureFailure::None)
        return false;
    m_picture = decoded.image;
    m_drawn = drawn;
    picPreview->update();
    return true;
}

// repaint paints "Loading Picture..." at once, because the decode that follows blocks this thread
// before the event loop could paint it.
bool frmAddPic::preview(const QString &path)
{
    lblError->hide();
    lblLoad->show();
    lblLoad->repaint();
    PictureFailure failure = PictureFailure::None;
    const bool drawn = LoadPic(path, &failure);
    lblLoad->hide();
    if (!drawn && failure != PictureFailure::None)
        showError(PreviewFailureText(failure));
    return drawn;
}

// The error label is hidden while the file dialog is open.
void frmAddPic::cmdBrowse_Click()
{
    lblError->hide();
    const QStringList files =
        platform().files->openFiles(this, QStringLiteral("Select image file"), PictureFilter(), QString());
    if (files.isEmpty()) {
        // Cancelled: path, title and preview stay.
        lblError->show();
        lblLoad->hide();
        return;
    }
    clearPreview();
    m_state.choose(files);
    txtPath->setText(m_state.path());
    txtTitle->setText(m_state.title());
    txtTitle->setEnabled(m_state.titleEnabled());
    // Several files are never previewed; the option only decides whether the message appears. The
    // focus stays where it was.
    if (m_state.severalFiles()) {
        if (chkThumb->isChecked())
            showError(SeveralImages);
        return;
    }
    // The flag is set only when the picture was drawn, so a failed load is tried again when the
    // focus leaves the path box.
    if (chkThumb->isChecked() && preview(m_state.path()))
        m_state.setPreviewLoaded(true);
    // Drawn already: the path box's leaving need not draw it again.
    txtTitle->setFocus(Qt::OtherFocusReason);
}

// The option is stored program-wide at once. Turning it off clears the picture, and turning it on
// draws the picture at the typed path, if there is one.
void frmAddPic::chkThumb_Click()
{
    lblError->hide();
    const bool on = chkThumb->isChecked();
    programState().PicPreview = on;
    if (m_state.severalFiles() && on) {
        showError(SeveralImages);
        return;
    }
    if (!on)
        clearPreview();
    else if (!txtPath->text().isEmpty())
        preview(txtPath->text());
}

// Every edit of the path goes to the state, which then decides whether a title may be typed.
void frmAddPic::txtPath_Change(const QString &text)
{
    m_state.setPath(text);
    txtTitle->setEnabled(m_state.titleEnabled());
}

// A preview already drawn from the browse dialog is not decoded again. When the option is off or
// the path is empty, the error is hidden and nothing is drawn.
void frmAddPic::txtPath_Validate()
{
    if (m_state.previewLoaded())
        return;
    lblError->hide();
    if (!chkThumb->isChecked() || txtPath->text().isEmpty())
        return;
    if (m_state.severalFiles())
        showError(SeveralImages);
    else
        preview(txtPath->text());
}

// When the state names a problem, a warning is shown and the dialog stays open. An album target
// accepts or rejects inside addToAlbum. A list target with no list just closes with accept.
void frmAddPic::cmdOK_Click()
{
    const QString problem = m_state.okProblem();
    if (!problem.isEmpty()) {
        MsgBox(this, problem, MsgButtons::Ok, MsgIcon::Warning);
        return;
    }
    lblError->hide();
    if (m_target == PicTarget::SelectedAlbum) {
        addToAlbum();
        return;
    }
    if (m_list)
        WritePictures(*m_list, m_target == PicTarget::EditRow, m_state.pictures(), m_state.severalFiles());
    accept();
}

// Any selected node that is not an album rejects the dialog and adds nothing.
void frmAddPic::addToAlbum()
{
    AlbumPage &page = AlbumPage::of(m_host);
    const QString key = m_host.SelectedKey();
    if (GetNodeType(key) != KindAlbum) {
        reject();
        return;
    }
    QString tag;
    // A nonzero result from GetTagValue means the tag is present, and listMode is passed to the
    // batch loader.
    const bool listMode = m_host.GetTagValue(TagListMode, tag) != 0;
    const bool one = !m_state.severalFiles();
    // A single picture is added here, with the status text set while it loads. Several go to
    // frmReadPic, which runs modally on the parent window while this dialog is hidden.
    if (one) {
        m_host.SetPanelText(QStringLiteral("Info"), QStringLiteral("Loading Picture ..."));
        page.AddPicture(key, m_state.pictures().constFirst());
    } else {
        hide();
        frmReadPic loader(m_host, parentWidget());
        loader.InsertPics(m_state.loaderPaths(), false, listMode);
        loader.exec();
    }
    // After either path the document is marked changed, the thumbnails are realigned, and the
    // menus and node are refreshed.
    m_host.markChanged();
    page.AlignThumbs();
    m_host.SetMenus();
    m_host.SetNode();
    // The layout may have shown the first row again: the new picture is
    // brought into view after it.
    if (one)
        page.ShowLastPicture();
    m_host.SetPanelText(QStringLiteral("Info"), ProductName);
    accept();
}

} // namespace cairn
