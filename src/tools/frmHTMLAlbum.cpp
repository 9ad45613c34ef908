/*
 * Builds the album's export dialog on top of the shared HTML export dialog: a tab widget with a
 * column count on General and, on Advanced, two compression check boxes, each with a quality box
 * and its arrows. The three number boxes are normalised by ColumnLeave or QualityLeave whenever
 * they lose focus and again when OK is pressed. Their arrows apply ColumnUp/ColumnDown or
 * QualityUp/QualityDown to the current text. OK reads all controls through choice(), turns them
 * into AlbumExport options, and refuses a folder where the picture files would replace an album
 * picture. Otherwise it hides the dialog, writes the page and the pictures through htmlSave, and
 * accepts.
 */
#include "tools/frmHTMLAlbum.h"

#include "pages/FontList.h"
#include "pages/ProgramState.h"
#include "platform/Platform.h"
#include "tools/AlbumConverter.h"
#include "tools/HtmlWriter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace cairn {

// The two arrows stack with no margin or gap into one narrow column beside a box. Auto-repeat
// makes a held arrow keep clicking, so each repeat applies the box's rule once more.
UpDownArrows::UpDownArrows(const QString &name, QWidget *parent) : QWidget(parent)
{
    setObjectName(name);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    up = new QToolButton(this);
    up->setArrowType(Qt::UpArrow);
    down = new QToolButton(this);
    down->setArrowType(Qt::DownArrow);
    for (QToolButton *arrow : {up, down}) {
        arrow->setFixedSize(16, 11);
        arrow->setAutoRepeat(true);
        layout->addWidget(arrow);
    }
}

namespace {

// Gives every number box the same 48 pixel width. A maxLength of 0 leaves the box's length limit
// unset, which the column box uses; the quality boxes pass 3.
QLineEdit *NumberBox(const QString &name, const QString &text, int maxLength, QWidget *parent)
{
    auto *box = new QLineEdit(text, parent);
    box->setObjectName(name);
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    box->setFixedWidth(48);
    return box;
}

// A box's arrows and its leave rule.
void Wire(QObject *owner, QLineEdit *box, UpDownArrows *arrows, QString (*up)(const QString &),
          QString (*down)(const QString &))
{
    // Each click replaces the box's text with the rule applied to its current text. owner is the
    // connections' context object, so they end when the dialog is destroyed.
    QObject::connect(arrows->up, &QToolButton::clicked, owner, [box, up] { box->setText(up(box->text())); });
    QObject::connect(arrows->down, &QToolButton::clicked, owner, [box, down] { box->setText(down(box->text())); });
}

} // namespace

frmHTMLAlbum::frmHTMLAlbum(PageHost &host, AlbumExportSource album)
    : HtmlExportDialog(host, QStringLiteral("frmHTMLAlbum"), 60, QStringLiteral("Use &default style"),
                       QStringLiteral("Font &Name:")),
      m_album(std::move(album))
{
    tabOption = new QTabWidget(this);
    tabOption->setObjectName(QStringLiteral("tabOption"));
    fraGeneral = new QWidget(tabOption);
    fraGeneral->setObjectName(QStringLiteral("fraGeneral"));
    fraAdvanced = new QWidget(tabOption);
    fraAdvanced->setObjectName(QStringLiteral("fraAdvanced"));
    tabOption->addTab(fraGeneral, QStringLiteral("&General"));
    tabOption->addTab(fraAdvanced, QStringLiteral("&Advaced"));

    auto *general = new QVBoxLayout(fraGeneral);
    auto *fraRowCol = new QGroupBox(QStringLiteral("Column"), fraGeneral);
    auto *rowCol = new QHBoxLayout(fraRowCol);
    txtCol = NumberBox(QStringLiteral("txtCol"), QStringLiteral("5"), 0, fraRowCol);
    UpDown = new UpDownArrows(QStringLiteral("UpDown"), fraRowCol);
    rowCol->addWidget(new QLabel(QStringLiteral("Number of Columns:"), fraRowCol));
    rowCol->addWidget(txtCol);
    rowCol->addWidget(UpDown);
    rowCol->addStretch();
    general->addWidget(fraRowCol);

    auto *advanced = new QVBoxLayout(fraAdvanced);
    auto *fraCompress = new QGroupBox(QStringLiteral("&Compressing"), fraAdvanced);
    auto *compress = new QGridLayout(fraCompress);
    chkThumb = new QCheckBox(QStringLiteral("Compress &thumbnail files  %"), fraCompress);
    chkThumb->setObjectName(QStringLiteral("chkThumb"));
    txtThumbComp = NumberBox(QStringLiteral("txtThumbComp"), QStringLiteral("60"), 3, fraCompress);
    upThumb = new UpDownArrows(QStringLiteral("upThumb"), fraCompress);
    chkImage = new QCheckBox(QStringLiteral("Compress &image files        %"), fraCompress);
    chkImage->setObjectName(QStringLiteral("chkImage"));
    txtImageComp = NumberBox(QStringLiteral("txtImageComp"), QStringLiteral("60"), 3, fraCompress);
    upImage = new UpDownArrows(QStringLiteral("upImage"), fraCompress);
    // Both boxes are checked before their toggled signals are connected below, so the click
    // handlers do not run now. The hint is hidden by hand further down to match the checked state.
    for (QCheckBox *check : {chkThumb, chkImage})
        check->setChecked(true);
    compress->addWidget(chkThumb, 0, 0);
    compress->addWidget(txtThumbComp, 0, 1);
    compress->addWidget(upThumb, 0, 2);
    compress->addWidget(chkImage, 1, 0);
    compress->addWidget(txtImageComp, 1, 1);
    compress->addWidget(upImage, 1, 2);
    compress->setColumnStretch(3, 1);
    advanced->addWidget(fraCompress);
    auto *hint = new QHBoxLayout;
    imgHint = new QLabel(fraAdvanced);
    imgHint->setObjectName(QStringLiteral("imgHint"));
    imgHint->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(24, 24));
    imgHint->setAlignment(Qt::AlignTop);
    lblHint = new QLabel(QStringLiteral("If you do not check Compress image files, your image files do not convert to "
                                        "JPEG and remain to the format it is, this may cause you pictures not to be "
                                        "shown in explorers if they are in other formats like BMP, WMF and etc... ."),
                         fraAdvanced);
    lblHint->setObjectName(QStringLiteral("lblHint"));
    lblHint->setWordWrap(true);
    hint->addWidget(imgHint);
    hint->addWidget(lblHint, 1);
    advanced->addLayout(hint);
    advanced->addStretch();
    imgHint->hide();
    lblHint->hide();

    finish({lblFontName, cboFonts, lblSize, cboSize, chkBold, chkItalic}, general, tabOption);
    // Fonts are listed, and ten points chosen, only when the program already has the font names;
    // otherwise those lists stay as finish left them.
    if (FontNamesKnown(programState().FontNames)) {
        fillFonts();
        cboSize->setCurrentIndex(TenPointSize);
    }

    // The filter lets eventFilter normalise each box when it loses focus and select the quality
    // boxes' text when they gain it.
    for (QLineEdit *box : {txtCol, txtThumbComp, txtImageComp})
        box->installEventFilter(this);
    // The column box uses the column rules; both quality boxes share the quality rules.
    Wire(this, txtCol, UpDown, &ColumnUp, &ColumnDown);
    Wire(this, txtThumbComp, upThumb, &QualityUp, &QualityDown);
    Wire(this, txtImageComp, upImage, &QualityUp, &QualityDown);
    connect(chkThumb, &QCheckBox::toggled, this, &frmHTMLAlbum::chkThumb_Click);
    connect(chkImage, &QCheckBox::toggled, this, &frmHTMLAlbum::chkImage_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmHTMLAlbum::cmdOK_Click);
}

// Assigning through the ExportChoice base fills the fields all export dialogs share, then the
// album's own are added. Numbers are kept as the boxes' text; AlbumExportOptions later turns them
// into values.
AlbumExportChoice frmHTMLAlbum::choice(const QString &path) const
{
    AlbumExportChoice c;
    static_cast<ExportChoice &>(c) = commonChoice(path);
    c.columns = txtCol->text();
    c.compressThumbs = chkThumb->isChecked();
    c.thumbQuality = txtThumbComp->text();
    c.compressImages = chkImage->isChecked();
    c.imageQuality = txtImageComp->text();
    return c;
}

void frmHTMLAlbum::chkThumb_Click()
{
    // The quality box and its arrows are usable only while thumbnail compression is checked.
    txtThumbComp->setEnabled(chkThumb->isChecked());
    upThumb->setEnabled(chkThumb->isChecked());
}

void frmHTMLAlbum::chkImage_Click()
{
    // The JPEG hint is visible exactly while image compression is off.
    const bool on = chkImage->isChecked();
    txtImageComp->setEnabled(on);
    upImage->setEnabled(on);
    imgHint->setVisible(!on);
    lblHint->setVisible(!on);
}

void frmHTMLAlbum::cmdOK_Click()
{
    // What leaving each box would have made of it, as when the focus had left.
    txtCol->setText(ColumnLeave(txtCol->text()));
    txtThumbComp->setText(QualityLeave(txtThumbComp->text()));
    txtImageComp->setText(QualityLeave(txtImageComp->text()));
    // A cancelled file dialog returns with this dialog still open and the normalised values kept
    // in the boxes.
    const QString path = askPagePath();
    if (path.isEmpty())
        return;
    // The converter is built with the resolved qualities, so the files it makes follow the options
    // the page is written with.
    const AlbumExport exported = AlbumExportOptions(choice(path));
    AlbumConverter converter(m_host, m_album, exported.thumbQuality, exported.imageQuality);
    // The check looks in the page's folder before anything is written. When a picture would be
    // replaced, the dialog stays open so another folder can be chosen.
    const QString overwritten = converter.overwrittenPicture(QFileInfo(path).absolutePath(), exported.bigImages);
    if (!overwritten.isEmpty()) {
        MsgBox(this, QStringLiteral("The export would overwrite the picture ") + overwritten
                         + QStringLiteral(" of this album. Please choose another folder for the page."),
               MsgButtons::Ok, MsgIcon::Warning);
        return;
    }
    // Hidden while the page and pictures are written; accept runs only after htmlSave returns.
    hide();
    QList<AlbumPicture> pictures;
    // The page writer takes only each picture's path and title.
    for (const AlbumExportPicture &picture : std::as_const(m_album.pictures))
        pictures.append({picture.path, picture.title});
    htmlSave(m_host, exported.options, pictures, exported.bigImages, converter, this);
    accept();
}

bool frmHTMLAlbum::eventFilter(QObject *watched, QEvent *event)
{
    // A box losing focus is normalised with the same rule that OK applies.
    if (event->type() == QEvent::FocusOut) {
        if (watched == txtCol)
            txtCol->setText(ColumnLeave(txtCol->text()));
        else if (watched == txtThumbComp)
            txtThumbComp->setText(QualityLeave(txtThumbComp->text()));
        else if (watched == txtImageComp)
            txtImageComp->setText(QualityLeave(txtImageComp->text()));
    } else if (event->type() == QEvent::FocusIn && (watched == txtThumbComp || watched == txtImageComp)) {
        // Deferred through a zero timer, so the selection happens after the box has finished
        // handling the current events, which could otherwise reset it. The column box keeps
        // ordinary focus behaviour.
        auto *box = static_cast<QLineEdit *>(watched);
        QTimer::singleShot(0, box, &QLineEdit::selectAll);
    }
    // Every event is passed on to the base class; none is consumed here.
    return HtmlExportDialog::eventFilter(watched, event);
}

} // namespace cairn
