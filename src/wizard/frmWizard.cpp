/*
 * Runs a step-by-step dialog that collects what a new tree node needs and then asks the host to
 * create it. The node's kind, title and icon come first. A Note can take a text file or a font
 * style, some kinds take items on their own page, the parent comes from a lazily built copy of the
 * tree, and an optional note can be added. The constructor builds every page as a hidden group
 * box, sizes the dialog in twips scaled until the longest texts fit, and then loads the starting
 * values. cmdNext_Click and cmdPrevious_Click get the step to move to from WizardNextStep and
 * WizardPreviousStep, check the page being left, and call showStep, which shows at most one page
 * and one side picture. Step, FontPageShown, NodeTitle, IconKey and ParentIndex carry choices
 * between pages until cmdFinish_Click turns them into a WizardNode and a body for the chosen
 * PageKind.
 */
#include "wizard/frmWizard.h"

#include "icons/TreeIcons.h"
#include "pages/ColourButton.h"
#include "pages/FontList.h"
#include "pages/PageHost.h"
#include "pages/PageKind.h"
#include "pages/ProgramState.h"
#include "pages/WizardItems.h"
#include "pages/frmReadFont.h"
#include "platform/Platform.h"
#include "platform/Twips.h"
#include "tree/NodeCollection.h"
#include "tree/NodeModel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTextLayout>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace cairn {

namespace {

// The wizard's measures, in twips.
constexpr int PictureLeft = 60, PictureTop = 165, PictureWidth = 2295, PictureHeight = 4425;
// A page starts at 2415 twips, 60 to the right of the picture's edge at 60 + 2295 = 2355; all
// pages share this one rectangle and only one is visible at a time.
constexpr int PageLeft = 2415, PageTop = 75, PageWidth = 4875, PageHeight = 4515;
constexpr int ButtonTop = 4740, ButtonWidth = 1215, ButtonHeight = 330;
// The window is 2415 + 4875 + 75 = 7365 twips wide and 4740 + 330 + 120 = 5190 twips high, before
// layOut scales them.
constexpr int WindowWidth = PageLeft + PageWidth + 75, WindowHeight = ButtonTop + ButtonHeight + 120;

// The sizes the size box offers; the last one, 26, is also the size that layOut and longestSummary
// treat as the largest a page must hold.
const QStringList FontSizeItems = {QStringLiteral("8"),  QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("14"),
                                   QStringLiteral("18"), QStringLiteral("24"), QStringLiteral("26")};
// Index of "10" in FontSizeItems, selected whenever the font list is first filled.
constexpr int TenPoint = 1;

// A copy item whose children are made.
constexpr int RoleBuilt = Qt::UserRole + 1;

// A side picture: a band of blue with the step's number large in it, or a
// check mark for the end (0).
QPixmap sidePicture(int number, QSize size)
{
    // The gradient fills every pixel, so the picture needs no transparent fill first.
    QPixmap picture(size);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient band(0, 0, 0, size.height());
    band.setColorAt(0, QColor(0x1f, 0x4e, 0x8c));
    band.setColorAt(1, QColor(0x9c, 0xc3, 0xe6));
    p.fillRect(picture.rect(), band);
    // The pen width scales with the picture, at a fourteenth of its width, and the round caps and
    // joins soften the check's ends.
    p.setPen(QPen(QColor(255, 255, 255, 230), size.width() / 14.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // A square whose side is 70% of the width, starting 15% in from the left and 30% down, holds
    // either the check mark or the number.
    const QRectF mark(size.width() * 0.15, size.height() * 0.3, size.width() * 0.7, size.width() * 0.7);
    if (number == 0) {
        const QPointF points[] = {{mark.left() + mark.width() * 0.1, mark.center().y()},
                                  {mark.left() + mark.width() * 0.4, mark.bottom() - mark.height() * 0.15},
                                  {mark.right() - mark.width() * 0.05, mark.top() + mark.height() * 0.1}};
        p.drawPolyline(points, 3);
    } else {
        QFont font = QApplication::font();
        font.setBold(true);
        // The number fills 90% of the square's height, whatever the picture's size.
        font.setPixelSize(int(mark.height() * 0.9));
        p.setFont(font);
        p.drawText(mark, Qt::AlignCenter, QString::number(number));
    }
    return picture;
}

// The kind hint's picture: a yellow disc with an "i".
QPixmap hintPicture(int side)
{
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0xf5, 0xc8, 0x3b));
    p.setPen(QPen(QColor(0x8a, 0x6a, 0x10), 1.5));
    // The disc is inset by one pixel so the 1.5-pixel outline is not cut off at the pixmap's
    // edges.
    p.drawEllipse(QRectF(1, 1, side - 2, side - 2));
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPixelSize(side * 2 / 3);
    p.setFont(font);
    p.setPen(QColor(0x40, 0x30, 0x00));
    p.drawText(QRect(0, 0, side, side), Qt::AlignCenter, QStringLiteral("i"));
    return picture;
}

// The Help button's icon is a bold question mark sized to four fifths of the side, on a
// transparent ground.
QIcon helpIcon(int side)
{
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPixelSize(side * 4 / 5);
    p.setFont(font);
    p.setPen(QColor(0x1f, 0x4e, 0x8c));
    p.drawText(QRect(0, 0, side, side), Qt::AlignCenter, QStringLiteral("?"));
    return QIcon(picture);
}

// Lays the page out at its size and gives every wrapped label the height
// its text takes at the width it gets, which a page's layout would not
// keep to by itself (no more, so the space left stays below the texts);
// the height the page needs.
int fitPage(QGroupBox *frame)
{
    QLayout *layout = frame->layout();
    const QList<QLabel *> labels = frame->findChildren<QLabel *>();
    // Two passes are needed because the first heights can change how the layout divides the width,
    // so the second pass measures each label again at the width it then gets.
    for (int pass = 0; pass < 2; ++pass) {
        layout->invalidate();
        layout->activate();
        for (QLabel *label : labels) {
            // Labels that do not wrap keep their one-line size. A label inside a scroll area (its
            // parent is the viewport, whose parent is the area) is left to scroll instead of being
            // given a fixed height.
            if (!label->wordWrap() || qobject_cast<QScrollArea *>(label->parentWidget()->parentWidget()))
                continue;
            // The label's measure keeps to its own limits, so they go first.
            const int width = label->contentsRect().width();
            label->setMinimumHeight(0);
            label->setMaximumHeight(QWIDGETSIZE_MAX);
            // An empty label gets height 0, so a hint or info text not yet set takes no room.
            label->setFixedHeight(label->text().isEmpty() ? 0 : label->heightForWidth(width));
        }
    }
    layout->invalidate();
    layout->activate();
    // Returns the minimum height, not the current one, so layOut can compare what the page needs
    // with the height it is given.
    return layout->totalMinimumSize().height();
}

// The tallest summary of a title the wizard gives: a Note in a chosen style.
WizardSummary longestSummary()
{
    // Each field takes a wide case: a Note with a chosen style, the Hyperlink kind's untitled
    // name, the new-store parent name, Arial, the largest size and a colour set. layOut sizes the
    // finish page against this text.
    WizardSummary summary;
    summary.kind = WizNote;
    summary.title = UntitledName(KindHyper);
    summary.parent = NewStoreName;
    summary.defaultStyle = false;
    summary.fontName = QStringLiteral("Arial");
    summary.fontSize = FontSizeItems.last();
    summary.colour = 0xFFFFFF;
    return summary;
}

// A plain-text label that breaks a word too long for its width, so that
// a long title with no blank in it is read whole instead of running off
// the page.
class BreakingLabel : public QLabel {
public:
    using QLabel::QLabel;
    // Measures with lay at the width inside the margins and with no painter, so the height matches
    // what paintEvent draws.
    int heightForWidth(int width) const override
    {
        const QMargins m = contentsMargins();
        return lay(width - m.left() - m.right(), nullptr) + m.top() + m.bottom();
    }
    QSize sizeHint() const override
    {
        // The preferred width is forty average characters. The scroll area is widget-resizable, so
        // it sets the real width to its viewport's, and heightForWidth gives the height.
        const int width = fontMetrics().averageCharWidth() * 40;
        return {width, heightForWidth(width)};
    }
    // At least four characters wide and one line high, so even a narrow area shows something.
    QSize minimumSizeHint() const override { return {fontMetrics().averageCharWidth() * 4, fontMetrics().height()}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setPen(palette().color(foregroundRole()));
        // Drawing uses the same routine as measuring, so the painted rows and the measured height
        // always agree.
        lay(contentsRect().width(), &p);
    }

private:
    // Lays the lines out at the width, drawing them when given a painter;
    // the height they take.
    int lay(int width, QPainter *painter) const
    {
        // This mode breaks at spaces where it can, and inside a word only when the word alone is
        // wider than the line.
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        const QFontMetricsF metrics(font());
        qreal y = 0;
        // Each kind of line break starts a new paragraph. The alternative \r\n is tried first, so
        // that pair counts as one break, not two.
        const QStringList lines = text().split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
        for (const QString &line : lines) {
            QTextLayout layout(line, font());
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
                // The width is clamped to 1, so a label that is not yet sized still gets a
                // positive line width.
                row.setLineWidth(std::max(1, width));
                // Rows are stacked by the font's line spacing, and the running y continues across
                // paragraphs, so one counter gives both each row's place and the total height.
                // Example: three rows at a spacing of 15.6 reach 46.8, which is returned as 47.
                row.setPosition(QPointF(0, y));
                y += metrics.lineSpacing();
            }
            layout.endLayout();
            // Every paragraph is drawn from the contents rectangle's corner, because each row's
            // own position already carries its vertical offset.
            if (painter)
                layout.draw(painter, contentsRect().topLeft());
        }
        return int(std::ceil(y));
    }
};

// Makes a plain-text, word-wrapping label of the kind fitPage sizes; a caller that wants a
// mnemonic sets AutoText afterwards, as the kind prompt does.
QLabel *wrapped(const QString &text, QWidget *parent, const char *name)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Sets the object name and hands the widget back, so creating, naming and assigning fit in one
// expression.
template <typename T>
T *named(T *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// Pages start hidden, and showStep later shows one of them. The kind page is not made this way, so
// it is the one visible at the start.
QGroupBox *newPage(QWidget *parent, const char *name, const QString &caption)
{
    auto *frame = named(new QGroupBox(caption, parent), name);
    frame->hide();
    return frame;
}

} // namespace

// The host supplies the dialog's parent here, and later the node collection, the kinds and the
// node creation.
frmWizard::frmWizard(PageHost &host) : QDialog(host.DialogParent()), m_host(host)
{
    setObjectName(QStringLiteral("frmWizard"));
    setWindowTitle(QStringLiteral("Node Wizard"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Help starts at the Folder context; cmdNext_Click switches it to the chosen kind's context.
    SetHelpContextId(this, WizardHelpContext(WizFolder));
    // The order matters: layOut sizes the widgets that createPages made, and Form_Load fills them
    // once the sizes are fixed.
    createPages();
    layOut();
    Form_Load();
}

frmWizard::~frmWizard() = default;

void frmWizard::createPages()
{
    // Seven side pictures share one place. layOut gives index 0 the check mark and indexes 1 to 6
    // the step numbers. Only picture 1 shows at first, beside the kind page.
    for (int i = 0; i < 7; ++i) {
        picImage[i] = named(new QLabel(this), "picImage");
        picImage[i]->setProperty("index", i);
        picImage[i]->setScaledContents(true);
        picImage[i]->setVisible(i == 1);
    }

    // Kind page
    fraNodeKind = named(new QGroupBox(QStringLiteral("Selecting a Node"), this), "fraNodeKind");
    lblNodeKindInfo = wrapped(QString(), fraNodeKind, "lblNodeKindInfo");
    lblNodeKindNodes = wrapped(QStringLiteral("What &kind of node do you want to add:"), fraNodeKind, "lblNodeKindNodes");
    lblNodeKindNodes->setTextFormat(Qt::AutoText);
    cboNodeKindNodes = named(new QComboBox(fraNodeKind), "cboNodeKindNodes");
    cboNodeKindNodes->addItems(WizardKindWords());
    // No kind is chosen at first, so Form_Load's choice of Folder is a real change and fires
    // cboNodeKindNodes_Click to fill the hint.
    cboNodeKindNodes->setCurrentIndex(-1);
    lblNodeKindNodes->setBuddy(cboNodeKindNodes);
    imgNodeKindHint = named(new QLabel(fraNodeKind), "imgNodeKindHint");
    imgNodeKindHint->setPixmap(hintPicture(32));
    imgNodeKindHint->setAlignment(Qt::AlignTop);
    lblNodeKindHint = wrapped(QString(), fraNodeKind, "lblNodeKindHint");
    {
        auto *v = new QVBoxLayout(fraNodeKind);
        v->addWidget(lblNodeKindInfo);
        v->addSpacing(12);
        v->addWidget(lblNodeKindNodes);
        v->addWidget(cboNodeKindNodes);
        // The stretch pushes the hint down to the page's bottom.
        v->addStretch(1);
        auto *hint = new QHBoxLayout;
        hint->addWidget(imgNodeKindHint, 0, Qt::AlignTop);
        hint->addWidget(lblNodeKindHint, 1);
        v->addLayout(hint);
    }
    connect(cboNodeKindNodes, &QComboBox::currentIndexChanged, this, &frmWizard::cboNodeKindNodes_Click);

    // Title page
    fraTitle = newPage(this, "fraTitle", QString());
    lblTitleInfo = wrapped(QString(), fraTitle, "lblTitleInfo");
    lblTitleTitle = named(new QLabel(fraTitle), "lblTitleTitle");
    txtTitleTitle = named(new QLineEdit(fraTitle), "txtTitleTitle");
    lblTitleTitle->setBuddy(txtTitleTitle);
    // The filter selects the title's whole text on keyboard focus; see eventFilter.
    txtTitleTitle->installEventFilter(this);
    lblTitleIcon = named(new QLabel(QStringLiteral("Choose an &icon for the Folder:"), fraTitle), "lblTitleIcon");
    imgcboTitleIcon = named(new QComboBox(fraTitle), "imgcboTitleIcon");
    imgcboTitleIcon->setIconSize(QSize(32, 32));
    lblTitleIcon->setBuddy(imgcboTitleIcon);
    chkPreview = named(new QCheckBox(QStringLiteral("Build Album in &Preview mode."), fraTitle), "chkPreview");
    {
        auto *v = new QVBoxLayout(fraTitle);
        v->addWidget(lblTitleInfo);
        v->addSpacing(12);
        v->addWidget(lblTitleTitle);
        v->addWidget(txtTitleTitle);
        v->addSpacing(12);
        v->addWidget(lblTitleIcon);
        v->addWidget(imgcboTitleIcon);
        v->addWidget(chkPreview);
        v->addStretch(1);
    }

    // Open page
    fraOpen = newPage(this, "fraOpen", QStringLiteral("Open a text file"));
    lblOpenInfo = wrapped(QStringLiteral("You can open a text file and put it to the Note node, the text file can be "
                                         "either simple text file (.txt) or rich format text file (.rtf)."),
                          fraOpen, "lblOpenInfo");
    optOpenYes = named(new QRadioButton(QStringLiteral("I want to &open a text file."), fraOpen), "optOpenYes");
    optOpenNo = named(new QRadioButton(QStringLiteral("I want to &build a new Note node."), fraOpen), "optOpenNo");
    // Building a new Note is the default, so the path field and the Browse button start disabled
    // to match.
    optOpenNo->setChecked(true);
    txtOpenFile = named(new QLineEdit(fraOpen), "txtOpenFile");
    cmdOpenBrowse = named(new QPushButton(QStringLiteral("&Browse..."), fraOpen), "cmdOpenBrowse");
    cmdOpenBrowse->setAutoDefault(false);
    txtOpenFile->setEnabled(false);
    cmdOpenBrowse->setEnabled(false);
    {
        auto *v = new QVBoxLayout(fraOpen);
        v->addWidget(lblOpenInfo);
        v->addSpacing(12);
        v->addWidget(optOpenYes);
        auto *path = new QHBoxLayout;
        path->addSpacing(20);
        path->addWidget(txtOpenFile, 1);
        path->addWidget(cmdOpenBrowse);
        v->addLayout(path);
        v->addWidget(optOpenNo);
        v->addStretch(1);
    }
    connect(optOpenYes, &QRadioButton::clicked, this, &frmWizard::optOpenYes_Click);
    connect(optOpenNo, &QRadioButton::clicked, this, &frmWizard::optOpenNo_Click);
    connect(cmdOpenBrowse, &QPushButton::clicked, this, &frmWizard::cmdOpenBrowse_Click);

    // Font page
    fraFont = newPage(this, "fraFont", QStringLiteral("Font style"));
    lblFontInfo = wrapped(QStringLiteral("You can use default font style for the Note or choose a font style for it. "
                                         "Select appropriate option below then click Next button to goto next step."),
                          fraFont, "lblFontInfo");
    optFontDefault = named(new QRadioButton(QStringLiteral("I want to use the &default font style."), fraFont), "optFontDefault");
    optFontForce = named(new QRadioButton(QStringLiteral("I want to use the &following font style."), fraFont), "optFontForce");
    optFontDefault->setChecked(true);
    lblFontFontName = named(new QLabel(QStringLiteral("Font &name:"), fraFont), "lblFontFontName");
    cboFontFonts = named(new QComboBox(fraFont), "cboFontFonts");
    lblFontFontName->setBuddy(cboFontFonts);
    lblFontSize = named(new QLabel(QStringLiteral("Si&ze:"), fraFont), "lblFontSize");
    cboFontSize = named(new QComboBox(fraFont), "cboFontSize");
    cboFontSize->addItems(FontSizeItems);
    cboFontSize->setCurrentIndex(-1); // no size until the font list is filled
    lblFontSize->setBuddy(cboFontSize);
    chkFontBold = named(new QCheckBox(QStringLiteral("&Bold"), fraFont), "chkFontBold");
    chkFontItalic = named(new QCheckBox(QStringLiteral("&Italic"), fraFont), "chkFontItalic");
    chkFontUnderline = named(new QCheckBox(QStringLiteral("&Underline"), fraFont), "chkFontUnderline");
    lblFontForeColor = named(new QLabel(QStringLiteral("Text color"), fraFont), "lblFontForeColor");
    cmdFontForeColor = named(new ColourButton(0, fraFont), "cmdFontForeColor");
    txtFontSample = named(new QLineEdit(QStringLiteral("Preview of selected font style"), fraFont), "txtFontSample");
    // The sample starts in Arial. Each font handler changes one attribute of this font and keeps
    // the others.
    txtFontSample->setFont(QFont(QStringLiteral("Arial")));
    {
        auto *v = new QVBoxLayout(fraFont);
        v->addWidget(lblFontInfo);
        v->addSpacing(8);
        v->addWidget(optFontDefault);
        v->addWidget(optFontForce);
        auto *grid = new QGridLayout;
        grid->setContentsMargins(20, 0, 0, 0);
        grid->addWidget(lblFontFontName, 0, 0);
        grid->addWidget(cboFontFonts, 0, 1, 1, 2);
        grid->addWidget(lblFontSize, 1, 0);
        grid->addWidget(cboFontSize, 1, 1);
        auto *checks = new QHBoxLayout;
        checks->addWidget(chkFontBold);
        checks->addWidget(chkFontItalic);
        checks->addWidget(chkFontUnderline);
        checks->addStretch(1);
        grid->addLayout(checks, 2, 0, 1, 3);
        grid->addWidget(lblFontForeColor, 3, 0);
        grid->addWidget(cmdFontForeColor, 3, 1);
        grid->setColumnStretch(2, 1);
        v->addLayout(grid);
        v->addWidget(txtFontSample);
        v->addStretch(1);
    }
    // Matches the default-style option checked above: the style controls stay off until the other
    // option is picked.
    enableFontStyle(false);
    connect(optFontDefault, &QRadioButton::clicked, this, &frmWizard::optFontDefault_Click);
    connect(optFontForce, &QRadioButton::clicked, this, &frmWizard::optFontForce_Click);
    connect(cboFontFonts, &QComboBox::currentIndexChanged, this, &frmWizard::cboFontFonts_Click);
    connect(cboFontSize, &QComboBox::currentIndexChanged, this, &frmWizard::cboFontSize_Click);
    for (QCheckBox *box : {chkFontBold, chkFontItalic, chkFontUnderline})
        connect(box, &QCheckBox::toggled, this, &frmWizard::chkFont_Click);
    // After the button's own dialog has set its colour.
    connect(cmdFontForeColor, &QPushButton::clicked, this, &frmWizard::cmdFontForeColor_Click);

    // Fields, pictures and links pages
    fraFields = newPage(this, "fraFields", QStringLiteral("Inserting fields"));
    lblFieldsInfo = wrapped(QStringLiteral("You can insert, remove or edit fields for the List you want to insert, you "
                                           "can also specify the order of fields."),
                            fraFields, "lblFieldsInfo");
    fraAlbum = newPage(this, "fraAlbum", QStringLiteral("Adding thumbnail"));
    lblAlbumInfo = wrapped(QStringLiteral("Click the plus icon below to add images to the Album, once you add images to "
                                          "your Album you can edit or delete them."),
                           fraAlbum, "lblAlbumInfo");
    fraLinks = newPage(this, "fraLinks", QStringLiteral("Add hyperlinks"));
    Label1 = wrapped(QStringLiteral("You can insert, remove or edit links for the Hyperlink you want to insert."),
                     fraLinks, "Label1");
    // Each page's list with its toolbar comes from its kind, below the text.
    for (const auto &[frame, info] : {std::pair{fraFields, lblFieldsInfo}, {fraAlbum, lblAlbumInfo}, {fraLinks, Label1}})
        (new QVBoxLayout(frame))->addWidget(info);

    // Node page
    fraNode = newPage(this, "fraNode", QStringLiteral("Selecting a node"));
    lblNodeInfo = wrapped(QString(), fraNode, "lblNodeInfo");
    // Word wrap is set directly instead of through wrapped, so this label keeps the automatic text
    // format.
    lblNodeNodes = named(new QLabel(fraNode), "lblNodeNodes");
    lblNodeNodes->setWordWrap(true);
    tvNodeNodes = named(new QTreeWidget(fraNode), "tvNodeNodes");
    tvNodeNodes->setHeaderHidden(true);
    tvNodeNodes->setUniformRowHeights(true);
    lblNodeNodes->setBuddy(tvNodeNodes);
    {
        auto *v = new QVBoxLayout(fraNode);
        v->addWidget(lblNodeInfo);
        v->addWidget(lblNodeNodes);
        v->addWidget(tvNodeNodes, 1);
    }
    // Expanding an item builds its children the first time; buildCopy returns early for an item
    // that is already built.
    connect(tvNodeNodes, &QTreeWidget::itemExpanded, this, &frmWizard::buildCopy);

    // Note page
    fraNote = newPage(this, "fraNote", QStringLiteral("Adding a note"));
    lblNoteInfo = wrapped(QString(), fraNote, "lblNoteInfo");
    lblNoteNote = named(new QLabel(QStringLiteral("Please enter a &note: (optional)"), fraNote), "lblNoteNote");
    txtNoteNote = named(new QPlainTextEdit(fraNote), "txtNoteNote");
    // Tab moves the focus on instead of typing a tab; Enter is handled in eventFilter.
    txtNoteNote->setTabChangesFocus(true);
    txtNoteNote->installEventFilter(this);
    lblNoteNote->setBuddy(txtNoteNote);
    {
        auto *v = new QVBoxLayout(fraNote);
        v->addWidget(lblNoteInfo);
        v->addWidget(lblNoteNote);
        v->addWidget(txtNoteNote, 1);
    }

    // Finish page
    fraFinish = newPage(this, "fraFinish", QStringLiteral("Finished"));
    // The summary scrolls when a long title makes it taller than the page.
    auto *finishArea = named(new QScrollArea(fraFinish), "finishArea");
    finishArea->setFrameShape(QFrame::NoFrame);
    finishArea->setWidgetResizable(true);
    finishArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // BreakingLabel breaks a title that has no spaces, so the area never needs the horizontal
    // scroll bar that is turned off above.
    lblFinishInfo = named(new BreakingLabel(finishArea), "lblFinishInfo");
    lblFinishInfo->setWordWrap(true);
    lblFinishInfo->setTextFormat(Qt::PlainText);
    lblFinishInfo->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    finishArea->setWidget(lblFinishInfo);
    // Both backgrounds stay unfilled so the group box shows through the scroll area.
    finishArea->viewport()->setAutoFillBackground(false);
    lblFinishInfo->setAutoFillBackground(false);
    {
        auto *v = new QVBoxLayout(fraFinish);
        v->addWidget(finishArea, 1);
    }

    // This order must follow WizardPage's values: PageShown turns index i into WizardPage(i), and
    // the kind loop below indexes m_pages by page.
    const QGroupBox *pages[] = {fraNodeKind, fraTitle, fraOpen,  fraFont, fraFields,
                                fraAlbum,    fraLinks, fraNode, fraNote, fraFinish};
    for (int i = 0; i < WizardPageCount; ++i)
        m_pages[i] = const_cast<QGroupBox *>(pages[i]);
    // The kinds' item pages, under their pages' texts.
    for (int kind = 0; kind < WizardKindCount; ++kind) {
        const WizardPage page = WizardContentPage(kind);
        // Host kinds are numbered from 1, one above the combo index used as the kind here.
        PageKind *pageKind = m_host.KindOf(kind + 1);
        if (page == PageNone || !pageKind)
            continue;
        auto *column = qobject_cast<QBoxLayout *>(m_pages[page]->layout());
        // Only a box layout can take the item widget. Any other layout leaves the kind without
        // items, and itemsOf then gives nullptr.
        m_items[kind] = column ? pageKind->wizardItems(m_pages[page], m_host) : nullptr;
        // With stretch 1, the list takes the page's free height below the text.
        if (m_items[kind])
            column->addWidget(m_items[kind]->widget(), 1);
    }

    // Buttons
    cmdHelp = named(new QPushButton(this), "cmdHelp");
    cmdHelp->setAutoDefault(false);
    cmdPrevious = named(new QPushButton(QStringLiteral("< &Previous"), this), "cmdPrevious");
    // There is nothing to go back to from the kind page.
    cmdPrevious->setEnabled(false);
    cmdNext = named(new QPushButton(QStringLiteral("&Next >"), this), "cmdNext");
    cmdFinish = named(new QPushButton(QStringLiteral("&Finish"), this), "cmdFinish");
    // Finish takes Next's place only on the finish page; layOut gives both buttons the same
    // geometry.
    cmdFinish->hide();
    cmdCancel = named(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
    // No button becomes default just by taking the focus, so Enter keeps pressing Next, or Finish
    // once it is made default, wherever the focus is.
    for (QPushButton *b : {cmdPrevious, cmdNext, cmdFinish, cmdCancel})
        b->setAutoDefault(false);
    cmdNext->setDefault(true);
    connect(cmdHelp, &QPushButton::clicked, this, &frmWizard::cmdHelp_Click);
    connect(cmdPrevious, &QPushButton::clicked, this, &frmWizard::cmdPrevious_Click);
    connect(cmdNext, &QPushButton::clicked, this, &frmWizard::cmdNext_Click);
    connect(cmdFinish, &QPushButton::clicked, this, &frmWizard::cmdFinish_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmWizard::cmdCancel_Click);
}

void frmWizard::layOut()
{
    // The fixed places at this platform's twips; when a page's texts
    // need more room at this font, everything grows by the same factor.
    const auto px = [this](int twips) { return int(twips * m_scale / TwipsPerPixel + 0.5); };
    // Measured with the longest texts the pages take.
    QString hint;
    // Picks the longest hint of all kinds by character count; on a tie, the earlier hint stays.
    for (const QString &word : WizardKindWords())
        hint = std::max(hint, WizardKindHint(word), [](const QString &a, const QString &b) { return a.size() < b.size(); });
    // Each label gets the longest text it will ever hold, so the pages are sized once for their
    // worst case.
    const QList<QPair<QLabel *, QString>> longest = {
        {lblNodeKindInfo, WizardIntroText()},      {lblNodeKindHint, hint},
        {lblTitleInfo, WizardTitleTextsOf(WizFolder).info}, {lblNodeInfo, WizardNodeInfo(QStringLiteral("Hyperlink"))},
        {lblNodeNodes, WizardNodePrompt(QStringLiteral("Hyperlink"))}, {lblNoteInfo, WizardNoteInfo(WizHyper)},
        {lblFinishInfo, WizardSummaryText(longestSummary())},
    };
    for (const auto &[label, text] : longest)
        label->setText(text);
    const QFont sample = txtFontSample->font();
    // The sample is also measured at the largest offered size, in bold.
    QFont largest = sample;
    largest.setPointSizeF(FontSizeItems.last().toDouble());
    largest.setBold(true);
    txtFontSample->setFont(largest);
    const auto *finishArea = fraFinish->findChild<QScrollArea *>();
    // Up to 40 tries, each raising the scale by 0.05, so the scale grows by at most 2.0 before the
    // loop gives up with the last size.
    for (int tries = 0; tries < 40; ++tries) {
        bool fits = true;
        for (QGroupBox *frame : m_pages) {
            frame->setGeometry(px(PageLeft), px(PageTop), px(PageWidth), px(PageHeight));
            // fitPage comes before the &&, so every page is laid out on each try, even after one
            // page has failed.
            fits = fitPage(frame) <= px(PageHeight) && fits;
        }
        // The summary scrolls only for titles longer than its fixed area
        // holds (the area is frameless and shows no scroll bar when it fits).
        fits = fits && lblFinishInfo->heightForWidth(finishArea->width()) <= finishArea->height();
        if (fits)
            break;
        m_scale += 0.05;
    }
    // The measuring texts and font are removed; the real texts are set when each page is entered.
    for (const auto &pair : longest)
        pair.first->clear();
    txtFontSample->setFont(sample);
    // Pages are placed again at the final scale, because when every try fails, the scale has grown
    // once more since the last placement.
    for (QGroupBox *frame : m_pages)
        frame->setGeometry(px(PageLeft), px(PageTop), px(PageWidth), px(PageHeight));
    const QSize picture(px(PictureWidth), px(PictureHeight));
    for (int i = 0; i < 7; ++i) {
        picImage[i]->setGeometry(px(PictureLeft), px(PictureTop), picture.width(), picture.height());
        // Picture i shows number i, and picture 0 the end mark, drawn at the scaled size so scaled
        // contents do not stretch it.
        picImage[i]->setPixmap(sidePicture(i, picture));
    }
    cmdHelp->setGeometry(px(60), px(ButtonTop), px(315), px(315));
    // The icon is drawn a few pixels smaller than the square button so it sits inside the button's
    // frame.
    cmdHelp->setIcon(helpIcon(px(315) - 6));
    cmdHelp->setIconSize(QSize(px(315) - 8, px(315) - 8));
    cmdPrevious->setGeometry(px(3270), px(ButtonTop), px(ButtonWidth), px(ButtonHeight));
    cmdNext->setGeometry(px(4560), px(ButtonTop), px(ButtonWidth), px(ButtonHeight));
    // Finish shares Next's place; only one of the two is shown at a time.
    cmdFinish->setGeometry(cmdNext->geometry());
    cmdCancel->setGeometry(px(5970), px(ButtonTop), px(ButtonWidth), px(ButtonHeight));
    // The dialog cannot be resized, and its size follows the final scale.
    setFixedSize(px(WindowWidth), px(WindowHeight));
}

// The set-up.
void frmWizard::Form_Load()
{
    m_host.ToolTips(programState().ShowTooltip, true, false, false, false);
    // The intro is set and the kind page fitted here, because it is the first page shown and no
    // enter step runs for it.
    lblNodeKindInfo->setText(WizardIntroText());
    fitPage(fraNodeKind);

    // The tree copy: the root, expanded. The main tree cannot change while
    // the wizard is open, so the items below a node are made when it is
    // first expanded, as in the main tree, and a large document costs no
    // more than what is shown.
    buildCopy(nullptr);
    // Expanding the root fires itemExpanded, which builds its children.
    if (QTreeWidgetItem *root = tvNodeNodes->topLevelItem(0))
        root->setExpanded(true);
    // No node is chosen at the start; enterNode picks the host's selected node when the node page
    // is shown.
    tvNodeNodes->setCurrentItem(nullptr);
    tvNodeNodes->clearSelection();

    for (const WizardIcon &icon : WizardIcons())
        imgcboTitleIcon->addItem(LargeNodeIcon(icon.name), icon.caption, icon.name);
    // Starts on the icon whose data is Normal. If no icon has that name, findData gives -1 and no
    // icon is chosen.
    imgcboTitleIcon->setCurrentIndex(imgcboTitleIcon->findData(QStringLiteral("Normal")));
    txtTitleTitle->setText(UntitledName(KindFolder));
    // Setting Folder moves the combo from -1, which shows Folder's hint through
    // cboNodeKindNodes_Click.
    cboNodeKindNodes->setCurrentIndex(WizFolder);

    // When the names are not yet known the list stays empty, and cmdNext_Click reads them through
    // frmReadFont on the way to the font page.
    if (FontNamesKnown(programState().FontNames)) {
        fillFonts();
        cboFontSize->setCurrentIndex(TenPoint);
    }
}

// The combo's index serves as the wizard's kind number throughout; it is -1 before Form_Load sets
// it.
int frmWizard::KindIndex() const { return cboNodeKindNodes->currentIndex(); }

// A kind out of range, including -1, gives no items.
WizardItems *frmWizard::itemsOf(int kind) const { return kind >= 0 && kind < WizardKindCount ? m_items[kind] : nullptr; }

// Returns the first page that is not hidden, in page order, or PageNone when all pages are hidden.
WizardPage frmWizard::PageShown() const
{
    for (int i = 0; i < WizardPageCount; ++i)
        if (!m_pages[i]->isHidden())
            return WizardPage(i);
    return PageNone;
}

// Returns -1 when every picture is hidden.
int frmWizard::PictureShown() const
{
    for (int i = 0; i < 7; ++i)
        if (!picImage[i]->isHidden())
            return i;
    return -1;
}

void frmWizard::showStep(int step)
{
    // Both the page and the picture come from the kind and the step; the picture also depends on
    // whether the font page was used.
    const WizardPage shown = WizardPageOf(KindIndex(), step);
    const int picture = WizardPicture(KindIndex(), step, FontPageShown);
    for (int i = 0; i < WizardPageCount; ++i)
        m_pages[i]->setVisible(i == shown);
    for (int i = 0; i < 7; ++i)
        picImage[i]->setVisible(i == picture);
    // Step changes only after the widgets do.
    Step = step;
}

void frmWizard::cboNodeKindNodes_Click()
{
    const QString hint = WizardKindHint(cboNodeKindNodes->currentText());
    // A kind with no hint leaves the previous hint in place.
    if (!hint.isEmpty()) {
        lblNodeKindHint->setText(hint);
        fitPage(fraNodeKind);
    }
}

void frmWizard::cmdNext_Click()
{
    const int kind = KindIndex();
    SetHelpContextId(this, WizardHelpContext(kind));
    // The next step can depend on whether a file is to be opened; a negative result leaves the
    // wizard where it is.
    const int next = WizardNextStep(kind, Step, optOpenYes->isChecked());
    if (next < 0)
        return;
    // Checks apply to the page being left, before anything moves. A failed check returns with the
    // focus on the field to correct.
    const WizardPage leaving = WizardPageOf(kind, Step);
    const QString word = cboNodeKindNodes->currentText();

    if (leaving == PageTitle) {
        if (txtTitleTitle->text().isEmpty()) {
            MsgBox(this, WizardNoTitleText(word), MsgButtons::Ok, MsgIcon::Warning, QStringLiteral("No title"));
            txtTitleTitle->setFocus();
            return;
        }
        // summary reads NodeTitle, the title accepted when the page was left.
        NodeTitle = txtTitleTitle->text();
        // IconKey is stored only for a Folder, the one kind whose title page shows the icon box.
        if (kind == WizFolder)
            IconKey = imgcboTitleIcon->currentData().toString();
    } else if (leaving == PageOpen) {
        if (optOpenYes->isChecked()) {
            const OpenCheck check = CheckOpenFile(txtOpenFile->text());
            if (check != OpenCheck::Ok) {
                if (check == OpenCheck::NoFile)
                    MsgBox(this, QStringLiteral("Please select a file to be opened."), MsgButtons::Ok,
                           MsgIcon::Warning, QStringLiteral("No file"));
                else
                    MsgBox(this, QStringLiteral("The file does not exist or cannot be opend."), MsgButtons::Ok,
                           MsgIcon::Warning, QStringLiteral("File error"));
                txtOpenFile->setFocus();
                return;
            }
            // FontPageShown records the route taken; cmdPrevious_Click and the picture choice use
            // it to come back the same way.
            FontPageShown = false;
        } else {
            // The font list is read once, the first time it is needed; after that it is not empty
            // and this step is skipped.
            if (cboFontFonts->count() == 0) {
                frmReadFont reader(this);
                reader.exec();
                fillFonts();
                cboFontSize->setCurrentIndex(TenPoint);
            }
            FontPageShown = true;
        }
    } else if (leaving == PageNode) {
        const QTreeWidgetItem *chosen = tvNodeNodes->currentItem();
        // 0 stands for no choice, and cmdFinish_Click then falls back to other sources for the
        // parent.
        ParentIndex = chosen ? m_host.Nodes().Index(chosen->data(0, Qt::UserRole).toString()) : 0;
    }

    showStep(next);
    // Any step reached by Next has a step before it.
    cmdPrevious->setEnabled(true);
    cmdNext->setDefault(true);
    switch (WizardPageOf(kind, next)) {
    case PageTitle:
        enterTitle();
        break;
    case PageOpen:
        optOpenNo->setFocus();
        break;
    case PageFont:
        cmdNext->setFocus();
        break;
    case PageFields:
    case PagePictures:
    case PageLinks:
        // An item page puts the focus on the kind's list when the kind has one.
        if (WizardItems *items = itemsOf(kind))
            items->widget()->setFocus();
        break;
    case PageNode:
        enterNode();
        break;
    case PageNote:
        enterNote();
        break;
    case PageFinish:
        enterFinish();
        break;
    default:
        break;
    }
}

void frmWizard::enterTitle()
{
    const int kind = KindIndex();
    // The texts, caption and default title follow the kind, so the title field is reset to the
    // kind's untitled name on every visit.
    const WizardTitleTexts texts = WizardTitleTextsOf(kind);
    fraTitle->setTitle(texts.caption);
    lblTitleInfo->setText(texts.info);
    lblTitleTitle->setText(texts.prompt);
    txtTitleTitle->setText(UntitledName(kind + 1));
    // Only Folder shows the icon choice and only Album shows the preview box; fitPage then sets
    // the wrapped heights for the widgets shown.
    lblTitleIcon->setVisible(kind == WizFolder);
    imgcboTitleIcon->setVisible(kind == WizFolder);
    chkPreview->setVisible(kind == WizAlbum);
    fitPage(fraTitle);
    txtTitleTitle->setFocus();
}

void frmWizard::enterNode()
{
    const QString word = cboNodeKindNodes->currentText();
    lblNodeInfo->setText(WizardNodeInfo(word));
    lblNodeNodes->setText(WizardNodePrompt(word));
    // The texts follow the kind's word, and the tree below takes the space that fitPage leaves.
    fitPage(fraNode);
    // A Note keeps the user's choice from an earlier visit.
    if (KindIndex() != WizNote || !tvNodeNodes->currentItem())
        selectCopy(copyItem(m_host.SelectedKey()));
    else
        tvNodeNodes->scrollToItem(tvNodeNodes->currentItem());
    tvNodeNodes->setFocus();
}

void frmWizard::enterNote()
{
    lblNoteInfo->setText(WizardNoteInfo(KindIndex()));
    fitPage(fraNote);
    txtNoteNote->setFocus();
}

void frmWizard::enterFinish()
{
    // The summary is built from the current widgets each time the page is entered, so going back
    // and changing a choice updates it.
    lblFinishInfo->setText(WizardSummaryText(summary()));
    cmdNext->hide();
    cmdFinish->show();
    // Finish becomes the default button, so Enter creates the node.
    cmdFinish->setDefault(true);
    cmdFinish->setFocus();
}

void frmWizard::buildCopy(QTreeWidgetItem *parent)
{
    // An item whose children are already made is left alone. nullptr stands for the top level,
    // which Form_Load builds once.
    if (parent && parent->data(0, RoleBuilt).toBool())
        return;
    // An empty key asks WizardTreeRows for the top-level rows.
    const QString parentKey = parent ? parent->data(0, Qt::UserRole).toString() : QString();
    const QList<WizardTreeRow> rows = WizardTreeRows(m_host.Nodes(), parentKey);
    QList<QTreeWidgetItem *> items;
    items.reserve(rows.size());
    for (const WizardTreeRow &row : rows) {
        auto *item = new QTreeWidgetItem(QStringList(row.text));
        item->setData(0, Qt::UserRole, row.key);
        item->setIcon(0, TreeIcon(row.image));
        // A node with children shows an expander before they exist, so expanding it fires
        // itemExpanded and builds them.
        item->setChildIndicatorPolicy(row.hasChildren ? QTreeWidgetItem::ShowIndicator
                                                      : QTreeWidgetItem::DontShowIndicatorWhenChildless);
        items.append(item);
    }
    if (parent) {
        // The item is marked as the children are added, which is what the check at the top reads.
        parent->setData(0, RoleBuilt, true);
        parent->addChildren(items);
    } else {
        tvNodeNodes->addTopLevelItems(items);
    }
}

QTreeWidgetItem *frmWizard::copyItem(const QString &key)
{
    const NodeCollection &nodes = m_host.Nodes();
    QStringList path;
    // Walks from the node up through ParentKey to the top, so path lists keys from the root down
    // to key. An unknown key gives an empty path and nullptr.
    for (const TreeNode *node = nodes.find(key); node; node = nodes.find(node->ParentKey()))
        path.prepend(node->Key());
    // The path's first key is matched to the copy's first top-level item.
    QTreeWidgetItem *item = path.isEmpty() ? nullptr : tvNodeNodes->topLevelItem(0);
    for (int i = 1; item && i < path.size(); ++i) {
        // The copy lists a node's children in the main tree's order.
        buildCopy(item);
        // The next item is the child at the same position as in the main tree's Children list. A
        // key not found there gives -1, child returns nullptr and the walk ends with nullptr.
        // Example: for path A, B, C with B second among A's children, child 1 of A's item is
        // taken.
        const int position = int(nodes.find(path[i - 1])->Children.indexOf(path[i]));
        item = item->child(position);
    }
    return item;
}

void frmWizard::selectCopy(QTreeWidgetItem *item)
{
    if (!item)
        return;
    // Every ancestor is expanded, which also builds their children if needed, so the item can be
    // seen.
    for (QTreeWidgetItem *up = item->parent(); up; up = up->parent())
        up->setExpanded(true);
    tvNodeNodes->setCurrentItem(item);
    tvNodeNodes->scrollToItem(item);
}

void frmWizard::cmdPrevious_Click()
{
    const int kind = KindIndex();
    // Going back follows the same route as coming, through FontPageShown; a negative step leaves
    // the wizard as it is.
    const int back = WizardPreviousStep(kind, Step, FontPageShown);
    if (back < 0)
        return;
    const WizardPage leaving = WizardPageOf(kind, Step);
    showStep(back);
    // Leaving the finish page swaps Finish back for Next.
    if (leaving == PageFinish) {
        cmdFinish->hide();
        cmdNext->show();
        if (kind == WizFolder)
            cmdNext->setDefault(true);
    }
    switch (WizardPageOf(kind, back)) {
    // Nothing comes before the kind page, so Previous is disabled.
    case PageKindChoice:
        cmdPrevious->setEnabled(false);
        cboNodeKindNodes->setFocus();
        break;
    case PageTitle:
        txtTitleTitle->setFocus();
        break;
    case PageNode:
        if (kind == WizFolder || kind == WizNote || kind == WizAlbum)
            tvNodeNodes->setFocus();
        break;
    case PageNote:
        if (kind == WizFolder || kind == WizNote)
            txtNoteNote->setFocus();
        break;
    default:
        break;
    }
}

WizardSummary frmWizard::summary() const
{
    WizardSummary s;
    s.kind = KindIndex();
    s.title = NodeTitle;
    if (const QTreeWidgetItem *parent = tvNodeNodes->currentItem())
        s.parent = parent->text(0);
    s.iconCaption = imgcboTitleIcon->currentText();
    // The style counts as default when the font page was skipped or its default option was kept.
    s.defaultStyle = !FontPageShown || optFontDefault->isChecked();
    // The font name and size are empty when none is chosen in the boxes.
    s.fontName = cboFontFonts->currentIndex() < 0 ? QString() : cboFontFonts->currentText();
    s.fontSize = cboFontSize->currentIndex() < 0 ? QString() : cboFontSize->currentText();
    // Any state other than unchecked counts as set.
    s.bold = chkFontBold->checkState() != Qt::Unchecked;
    s.italic = chkFontItalic->checkState() != Qt::Unchecked;
    s.underline = chkFontUnderline->checkState() != Qt::Unchecked;
    s.colour = cmdFontForeColor->colour();
    // There is an item count only for kinds that have an item page.
    if (const WizardItems *items = itemsOf(s.kind))
        s.items = items->count();
    s.listMode = chkPreview->isChecked();
    return s;
}

void frmWizard::cmdFinish_Click()
{
    const int kind = KindIndex();
    // Host kinds are numbered from 1. A kind without a PageKind creates nothing, and the dialog
    // stays open.
    PageKind *pages = m_host.KindOf(kind + 1);
    if (!pages)
        return;
    NodeCollection &nodes = m_host.Nodes();
    // The node chosen in the copy is the parent; its index in the main
    // tree is checked against its key, and the key wins.
    QString parentKey;
    if (const QTreeWidgetItem *chosen = tvNodeNodes->currentItem())
        parentKey = chosen->data(0, Qt::UserRole).toString();
    // The chosen item's key is used only when ParentIndex is set and the key exists. Otherwise the
    // node at ParentIndex is used, and failing that the host's selected node. Example: with
    // ParentIndex 0, the host's selection is taken even when an item is chosen.
    if (ParentIndex == 0 || !nodes.contains(parentKey)) {
        const TreeNode *byIndex = ParentIndex > 0 ? nodes.at(ParentIndex) : nullptr;
        parentKey = byIndex ? byIndex->Key() : m_host.SelectedKey();
    }

    WizardNode choices;
    // Only a Note uses the file or the font choices, and a file to open comes before a chosen
    // style.
    if (kind == WizNote) {
        if (optOpenYes->isChecked()) {
            choices.filePath = txtOpenFile->text();
        } else if (optFontForce->isChecked()) {
            // A default body supplies the font and size when the boxes have none chosen.
            const NoteBody defaults = pages->newBody().note();
            choices.styleChosen = true;
            choices.style.fontName = cboFontFonts->currentIndex() < 0 ? defaults.fontName : cboFontFonts->currentText();
            choices.style.size = cboFontSize->currentIndex() < 0 ? defaults.size : cboFontSize->currentText().toDouble();
            choices.style.bold = chkFontBold->isChecked();
            choices.style.italic = chkFontItalic->isChecked();
            choices.style.underline = chkFontUnderline->isChecked();
            // Strikethrough has no box, so it is always off here.
            choices.style.strikethrough = false;
            choices.style.colour = cmdFontForeColor->colour();
        }
    }
    // Preview mode counts only for an Album, whatever the box holds for other kinds.
    choices.listMode = kind == WizAlbum && chkPreview->isChecked();
    choices.window = this;
    // The chosen kind reads its rows from its own page.
    if (const WizardItems *items = itemsOf(kind))
        items->fill(choices);

    NodeBody body;
    // A failed body is reported as a file error, and the finish page stays so the user can go
    // back.
    if (!pages->wizardBody(choices, &body)) {
        MsgBox(this, QStringLiteral("The file does not exist or cannot be opend."), MsgButtons::Ok, MsgIcon::Warning,
               QStringLiteral("File error"));
        return;
    }
    // A Folder uses the icon chosen on its title page, or Normal if none was stored; every other
    // kind takes its new-node icon.
    const QString icon = kind == WizFolder ? (IconKey.isEmpty() ? QStringLiteral("Normal") : IconKey)
                                           : NewNodeIcon(kind + 1);
    // The title is read from the field here, not from NodeTitle.
    const QString key = m_host.CreateNode(parentKey, kind + 1, txtTitleTitle->text(), icon, choices.listMode,
                                          txtNoteNote->toPlainText(), body, false);
    if (key.isEmpty())
        return; // the message is shown; the finish page stays
    // The kind is told about the new node before SetNode runs and the dialog closes.
    pages->wizardCreated(key, choices);
    m_host.SetNode();
    // ParentIndex is reset so a later run of the wizard starts with no parent index.
    ParentIndex = 0;
    accept();
}

void frmWizard::cmdCancel_Click() { reject(); }

void frmWizard::cmdHelp_Click() { ShowHelpFor(this); }

// Every close, whether by Finish, Cancel or the window, passes through here and resets Step to 0.
void frmWizard::done(int result)
{
    Step = 0;
    QDialog::done(result);
}

// --- The font page ---

void frmWizard::fillFonts()
{
    // Filling would choose the first name; the sample changes only for a
    // name chosen by the rule.
    {
        const QSignalBlocker quiet(cboFontFonts);
        FillFontList(cboFontFonts);
    }
    // One explicit call then updates the sample with whatever name the fill left current; with no
    // current name it does nothing.
    cboFontFonts_Click();
}

void frmWizard::setSampleFont(const QFont &font)
{
    txtFontSample->setFont(font);
    // A large font shows the preview's beginning.
    txtFontSample->setCursorPosition(0);
}

void frmWizard::cboFontFonts_Click()
{
    // The index is -1 while the list is empty, and the sample then keeps its font.
    if (cboFontFonts->currentIndex() < 0)
        return;
    QFont font = txtFontSample->font();
    font.setFamily(cboFontFonts->currentText());
    setSampleFont(font);
}

void frmWizard::cboFontSize_Click()
{
    if (cboFontSize->currentIndex() < 0)
        return;
    QFont font = txtFontSample->font();
    // The sizes are whole numbers held as text and read as points.
    font.setPointSizeF(cboFontSize->currentText().toDouble());
    setSampleFont(font);
}

void frmWizard::chkFont_Click()
{
    // Starts from the sample's font so the family and size stay.
    QFont font = txtFontSample->font();
    font.setBold(chkFontBold->isChecked());
    font.setItalic(chkFontItalic->isChecked());
    font.setUnderline(chkFontUnderline->isChecked());
    setSampleFont(font);
}

void frmWizard::cmdFontForeColor_Click()
{
    // The colour packs red in the low byte, then green, then blue: 0x0000FF gives red 255, and
    // 0xFF0000 gives blue 255.
    const quint32 colour = cmdFontForeColor->colour();
    QPalette palette = txtFontSample->palette();
    palette.setColor(QPalette::Text, QColor(colour & 0xFF, colour >> 8 & 0xFF, colour >> 16 & 0xFF));
    txtFontSample->setPalette(palette);
}

void frmWizard::enableFontStyle(bool on)
{
    // The labels are disabled together with their controls, so the whole style block greys out at
    // once.
    for (QWidget *control : std::initializer_list<QWidget *>{cboFontFonts, cboFontSize, chkFontBold, chkFontItalic,
                                                             chkFontUnderline, cmdFontForeColor, lblFontFontName,
                                                             lblFontSize, lblFontForeColor})
        control->setEnabled(on);
}

void frmWizard::optFontDefault_Click() { enableFontStyle(false); }
void frmWizard::optFontForce_Click() { enableFontStyle(true); }

// --- The open page ---

void frmWizard::optOpenYes_Click()
{
    txtOpenFile->setEnabled(true);
    cmdOpenBrowse->setEnabled(true);
}

void frmWizard::optOpenNo_Click()
{
    txtOpenFile->setEnabled(false);
    cmdOpenBrowse->setEnabled(false);
}

void frmWizard::cmdOpenBrowse_Click()
{
    // The filter is a pipe-separated list of description and pattern pairs. An empty result leaves
    // the path field as it was.
    const QString path = platform().files->openFile(
        this, QStringLiteral("Browse..."),
        QStringLiteral("Text Documents (*.txt)|*.txt|Rich Text Format (*.rtf)|*.rtf"), QString());
    if (!path.isEmpty())
        txtOpenFile->setText(path);
}

bool frmWizard::eventFilter(QObject *watched, QEvent *event)
{
    // Handles only focus-in on the title and the note, and key presses on the note; every event
    // not consumed goes on to QDialog's filter.
    if (event->type() == QEvent::FocusIn && (watched == txtTitleTitle || watched == txtNoteNote)) {
        // A click places the caret; any other way in selects the whole text,
        // once the widget has taken the focus.
        if (static_cast<QFocusEvent *>(event)->reason() != Qt::MouseFocusReason) {
            // The zero-delay timer runs selectAll on a later pass of the event loop, while the
            // focus event itself is still passed on.
            if (watched == txtTitleTitle)
                QTimer::singleShot(0, txtTitleTitle, &QLineEdit::selectAll);
            else
                QTimer::singleShot(0, txtNoteNote, &QPlainTextEdit::selectAll);
        }
    } else if (event->type() == QEvent::KeyPress && watched == txtNoteNote) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Ctrl+Enter is the only way to put a line break into the note.
            if (key->modifiers() & Qt::ControlModifier) {
                txtNoteNote->insertPlainText(QStringLiteral("\n"));
                return true;
            }
            // Enter presses the default button while it is shown, and never
            // types into the note: on the way back from the finish page the
            // default may be the hidden Finish, and the note comes back
            // selected whole.
            for (QPushButton *button : {cmdNext, cmdFinish})
                if (button->isDefault() && button->isVisible()) {
                    button->click();
                    break;
                }
            // Enter is consumed even when no visible button is default, so it never reaches the
            // text edit.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace cairn
