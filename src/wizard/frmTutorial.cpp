/*
 * Shows a six-page tutorial window, one fraStep frame at a time, with a stopwatch marker per page
 * on the left and a banner and side picture drawn at startup. Its four buttons, Exit, Previous,
 * Next and Finish, are each three stacked label pictures (normal, hover and pressed), and which of
 * them is shown is that button's state. The event filter sends pointer moves, presses and releases
 * on those pictures to small handlers that switch the looks with setLooks. A release on a pressed
 * picture then runs StepOn, StepBack or close. One window is kept in g_tutorial and created
 * through Load or Open, and closing deletes it. The check box reads and writes
 * programState().ShowTutorial.
 */
#include "wizard/frmTutorial.h"

#include "icons/Icons.h"
#include "icons/TreeIcons.h"
#include "pages/PageKind.h"
#include "pages/ProgramState.h"
#include "platform/Twips.h"
#include "tree/NodeModel.h"
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace cairn {

namespace {

// QPointer goes null when the window is deleted on close, so the next Load makes a fresh one.
QPointer<frmTutorial> g_tutorial;

// Turns the layout's twip sizes into pixels with integer division, so every position and size
// rounds down.
constexpr int px(int twips) { return twips / TwipsPerPixel; }

const QColor kInk(30, 50, 90);

// Draws a horizontal gradient holding the title, the subtitle and the five node icons. The pixmap
// is never filled first because the gradient covers all of it.
QPixmap banner()
{
    QPixmap pm(px(7230), px(1275));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, pm.width(), 0);
    g.setColorAt(0, QColor(20, 60, 120));
    g.setColorAt(1, QColor(60, 150, 170));
    p.fillRect(pm.rect(), g);
    QFont f;
    f.setPixelSize(24);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(16, 8, pm.width() - 32, 44), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Learn Cairnholder in 5 minutes"));
    f.setPixelSize(12);
    f.setBold(false);
    p.setFont(f);
    p.drawText(QRect(18, 50, pm.width() - 32, 24), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("A short walk through the program for new users"));
    // Puts five 26-pixel slots at the bottom right, ending 12 pixels from the edge. The last
    // 22-pixel icon starts at width - 38 and ends at width - 16.
    int x = pm.width() - 5 * 26 - 12;
    for (const char *icon : {"Folder", "Note", "List", "Album", "Hyper"}) {
        p.drawPixmap(x, pm.height() - 30, DrawIcon(QLatin1String(icon), 22));
        x += 26;
    }
    return pm;
}

// Draws a vertical pale gradient with the five node icons faded to 35% opacity down the left.
QPixmap sidePicture()
{
    QPixmap pm(px(2175), px(4410));
    QPainter p(&pm);
    QLinearGradient g(0, 0, 0, pm.height());
    g.setColorAt(0, QColor(225, 238, 250));
    g.setColorAt(1, QColor(250, 252, 255));
    p.fillRect(pm.rect(), g);
    p.setOpacity(0.35);
    int y = 14;
    for (const char *icon : {"Folder", "Note", "List", "Album", "Hyper"}) {
        // The x offset wanders with y. For y = 14, 48, 82, 116 and 150, (y / 3) % 40 is 4, 16, 27,
        // 38 and 10, so the icons sit at x = 18, 30, 41, 52 and 24.
        p.drawPixmap(14 + (y / 3) % 40, y, DrawIcon(QLatin1String(icon), 32));
        y += 34;
    }
    return pm;
}

// Draws the marker for one page. Indexes 0 to 4 give a stopwatch for minutes 1 to 5, and any
// higher index gives the thumbs-up for the last page.
QPixmap minuteMarker(int index, QSize size)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The face is as large as fits with 30 pixels across for margins and 44 down for the crown
    // above and the label below. It starts 14 pixels down, under the crown.
    const int d = std::min(size.width() - 30, size.height() - 44);
    const QRectF face((size.width() - d) / 2.0, 14, d, d);
    QFont f;
    f.setPixelSize(14);
    f.setBold(true);
    p.setFont(f);
    if (index < 5) {
        // A stopwatch whose hand has gone round index + 1 fifths.
        p.setPen(QPen(QColor(90, 90, 90), 3));
        p.setBrush(QColor(200, 200, 200));
        p.drawRoundedRect(QRectF(face.center().x() - 7, 2, 14, 12), 3, 3);
        p.setBrush(Qt::white);
        p.setPen(QPen(QColor(60, 60, 60), 4));
        p.drawEllipse(face);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 200, 120, 160));
        // Qt angles are in sixteenths of a degree. The pie starts at 12 o'clock and runs clockwise
        // because the span is negative. Index 0 fills 72 degrees and index 4 fills the whole face.
        p.drawPie(face.adjusted(6, 6, -6, -6), 90 * 16, -int(360 * 16 * (index + 1) / 5.0));
        // The hand starts pointing up, which is -pi/2 since screen y grows downward, and turns the
        // same fraction as the pie. For index 0 that is -18 degrees, just right of 12 o'clock
        // toward 1.
        const double a = -3.14159265 / 2 + 2 * 3.14159265 * (index + 1) / 5.0;
        p.setPen(QPen(QColor(180, 30, 30), 3, Qt::SolidLine, Qt::RoundCap));
        const QPointF c = face.center();
        p.drawLine(c, c + QPointF(std::cos(a), std::sin(a)) * (d / 2.0 - 10));
        p.setPen(kInk);
        // Minute 1 takes the singular word and minutes 2 to 5 take the plural.
        const QString label = index == 0 ? QStringLiteral("1 Minute") : QStringLiteral("%1 Minutes").arg(index + 1);
        p.drawText(QRectF(0, face.bottom() + 4, size.width(), 24), Qt::AlignCenter, label);
    } else {
        // A thumbs-up: the fist seen from the side, its fingers curled to
        // the right, the thumb standing up at its left edge, a sleeve below.
        const QPointF c = face.center();
        const double u = d / 86.0; // drawn for an 86 pixel face, scaled
        // Maps a rectangle given in 86-pixel face units, relative to the face centre, into this
        // pixmap.
        auto r = [&](double x, double y, double w, double h) {
            return QRectF(c.x() + x * u, c.y() + y * u, w * u, h * u);
        };
        const QPen outline(QColor(150, 100, 40), 2);
        const QColor skin(250, 205, 150);
        p.setPen(outline);
        p.setBrush(QColor(60, 110, 190));
        p.drawRoundedRect(r(-40, 2, 16, 38), 3, 3); // sleeve
        p.setBrush(skin);
        p.drawRoundedRect(r(-16, -40, 17, 50), 8, 8); // thumb
        p.drawRoundedRect(r(-26, -4, 40, 44), 9, 9);   // back of the hand
        for (int i = 0; i < 4; ++i)                    // the curled fingers
            p.drawRoundedRect(r(4, -4 + i * 11, 22, 11), 5, 5);
        p.setPen(QPen(QColor(190, 140, 90), 1.5));
        p.drawArc(r(-12, -36, 9, 8), 0, 180 * 16); // thumbnail
        p.setPen(kInk);
        p.drawText(QRectF(0, face.bottom() + 4, size.width(), 24), Qt::AlignCenter, QStringLiteral("Finished!"));
    }
    return pm;
}

// Draws one 100x32 button picture. Normal and Hover get their own gradients, and any other look
// gets the pressed colours with the text moved down and right by one pixel.
QPixmap buttonPicture(const QString &text, int look)
{
    QPixmap pm(100, 32);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 32);
    if (look == frmTutorial::Normal) {
        g.setColorAt(0, QColor(250, 250, 250));
        g.setColorAt(1, QColor(210, 218, 228));
    } else if (look == frmTutorial::Hover) {
        g.setColorAt(0, QColor(255, 245, 210));
        g.setColorAt(1, QColor(250, 200, 90));
    } else {
        g.setColorAt(0, QColor(220, 160, 50));
        g.setColorAt(1, QColor(250, 210, 120));
    }
    p.setPen(QPen(look == frmTutorial::Normal ? QColor(120, 130, 150) : QColor(170, 110, 20), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1.5, 1.5, 97, 29), 6, 6);
    QFont f;
    f.setPixelSize(13);
    f.setBold(true);
    p.setFont(f);
    p.setPen(kInk);
    const int shift = look == frmTutorial::Pressed ? 1 : 0;
    p.drawText(QRect(shift, shift, 100, 32), Qt::AlignCenter, text);
    return pm;
}

// A page toolbar as it looks on its page: each button's own picture, in
// the toolbar's order.
QPixmap toolbarPicture(const QStringList &keys)
{
    // Allows the widest case, 24 pixels per key. Buttons take 22 pixels and separators 6, so the
    // final copy trims the picture to x + 6. Example: New, Sep1, Delete gives w = 80 and x ends at
    // 56, so the copy is 62 wide.
    const int w = 8 + int(keys.size()) * 24;
    QPixmap pm(w, 28);
    QPainter p(&pm);
    p.fillRect(pm.rect(), QColor(236, 236, 236));
    p.setPen(QColor(170, 170, 170));
    p.drawRect(pm.rect().adjusted(0, 0, -1, -1));
    int x = 6;
    for (const QString &key : keys) {
        // An empty key or a key starting with "Sep" draws a separator line, not an icon.
        if (key.isEmpty() || key.startsWith(QLatin1String("Sep"))) {
            p.drawLine(x + 2, 5, x + 2, 23);
            x += 6;
            continue;
        }
        p.drawPixmap(x + 2, 6, PageButtonIcon(key).pixmap(16));
        x += 22;
    }
    return pm.copy(0, 0, std::min(w, x + 6), 28);
}

// Draws a 24-pixel framed square with the 16-pixel icon inset by 4, the look of one toolbar
// button.
QPixmap toolButtonPicture(const QIcon &icon)
{
    QPixmap pm(24, 24);
    QPainter p(&pm);
    p.fillRect(pm.rect(), QColor(236, 236, 236));
    p.setPen(QColor(150, 150, 150));
    p.drawRect(pm.rect().adjusted(0, 0, -1, -1));
    p.drawPixmap(4, 4, icon.pixmap(16));
    return pm;
}

// Draws five columns 64 pixels wide, centred at x = 32 + 64i. Each column holds the large icon of
// kind KindFolder + i, a short tick and the caption names[i].
QPixmap nodeKindsPicture()
{
    QPixmap pm(320, 52);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f;
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    // The icons a new node of each kind has in the tree.
    const char *names[] = {"Folder", "Note", "List", "Album", "Hyperlink"};
    for (int i = 0; i < 5; ++i) {
        const int cx = 32 + i * 64;
        p.drawPixmap(cx - 12, 2, LargeNodeIcon(NewNodeIcon(KindFolder + i)).pixmap(24));
        p.setPen(QPen(QColor(120, 140, 180), 1));
        p.drawLine(cx, 27, cx, 36);
        p.setPen(kInk);
        p.drawText(QRect(cx - 32, 36, 64, 14), Qt::AlignCenter, QLatin1String(names[i]));
    }
    return pm;
}

// Draws a small sample tree: a root, a folder under it with three children, and a hyperlink at the
// folder's level. Rows are 18 pixels apart from y = 4 and indent 16 pixels per level.
QPixmap sampleTreePicture()
{
    QPixmap pm(190, 112);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(170, 170, 170));
    p.drawRect(pm.rect().adjusted(0, 0, -1, -1));
    QFont f;
    f.setPixelSize(11);
    p.setFont(f);
    struct Row {
        int level;
        long kind;
    };
    // The nodes as the tree shows them, each with a new node's icon.
    const Row rows[] = {{0, KindFolder}, {1, KindFolder}, {2, KindNote}, {2, KindList}, {2, KindAlbum}, {1, KindHyper}};
    // The lines first: a line up to a node's parent ends under its icon.
    p.setPen(QPen(QColor(160, 160, 160), 1, Qt::DotLine));
    // For a node at level 1 or more, draws a dotted line along its middle from 8 pixels to its
    // left, plus a vertical line from there up half a row toward the parent.
    for (int i = 0, y = 4; i < int(std::size(rows)); ++i, y += 18) {
        const int x = 6 + rows[i].level * 16;
        if (rows[i].level > 0) {
            p.drawLine(x - 8, y + 8, x, y + 8);
            p.drawLine(x - 8, y - 8, x - 8, y + 8);
        }
    }
    for (int i = 0, y = 4; i < int(std::size(rows)); ++i, y += 18) {
        const int x = 6 + rows[i].level * 16;
        // The white square behind each icon hides the dotted lines where they run under it, which
        // is why the lines are drawn in the first pass.
        p.fillRect(x, y, 16, 16, Qt::white);
        p.drawPixmap(x, y, TreeIcon(NewNodeIcon(rows[i].kind)).pixmap(16));
        p.setPen(Qt::black);
        // The level-0 row shows the new document's name and the others show the untitled name of
        // their kind.
        p.drawText(x + 20, y + 12, rows[i].level == 0 ? NewStoreName : UntitledName(rows[i].kind));
    }
    // The bracket and the line to the note beside the picture.
    p.setPen(QPen(QColor(200, 60, 40), 1.5));
    // The bracket spans y = 42 to 90, around rows 2 to 4 (tops at 40, 58 and 76). Its arm at y =
    // 66, the middle row, runs to the right edge toward the note label placed beside the picture.
    p.drawLine(140, 42, 146, 42);
    p.drawLine(146, 42, 146, 90);
    p.drawLine(140, 90, 146, 90);
    p.drawLine(146, 66, 189, 66);
    return pm;
}

// Makes a wrapped plain-text label, so tutorial strings are never read as rich text.
QLabel *text(QWidget *parent, const QString &s, bool bold = false)
{
    auto *label = new QLabel(s, parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    if (bold) {
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
    }
    return label;
}

// Makes a label fixed to the pixmap's size, so layouts neither stretch nor shrink the picture.
QLabel *image(QWidget *parent, const QPixmap &pm)
{
    auto *label = new QLabel(parent);
    label->setPixmap(pm);
    label->setFixedSize(pm.size());
    return label;
}

// A line of text with a button's picture after it (none for a null icon).
QWidget *withButton(QWidget *parent, const QString &s, const QIcon &icon)
{
    auto *row = new QWidget(parent);
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(6);
    // The text takes all spare width, so the button picture sits at the row's right edge.
    h->addWidget(text(row, s), 1);
    if (!icon.isNull())
        h->addWidget(image(row, toolButtonPicture(icon)));
    return row;
}

} // namespace

// Builds the whole window once: fixed pixel size, white background, an 11-pixel font that the
// labels inherit, the pictures, the six frames, the pages, the buttons and the check box. The
// event filter is set up last.
frmTutorial::frmTutorial(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmTutorial"));
    setWindowTitle(QStringLiteral("Learn Cairnholder in 5 minutes"));
    setAttribute(Qt::WA_DeleteOnClose);
    // setFixedSize has to come before buildPages, because the page layouts measure the frames
    // against width().
    setFixedSize(px(7230), px(6465));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);

    imgHeader = picture(banner(), 0, 0);
    imgLeft = picture(sidePicture(), 0, px(1275));
    // imgMinute[i] is the marker for page i + 1. The first sits in a slightly different box from
    // the other five, and only it starts visible.
    for (int i = 0; i < 6; ++i) {
        const QRect r = i == 0 ? QRect(px(60), px(4425), px(1785), px(2040))
                               : QRect(px(105), px(4515), px(1755), px(1950));
        imgMinute[i] = picture(minuteMarker(i, r.size()), r.left(), r.top());
        imgMinute[i]->setVisible(i == 0);
    }
    // The frames use indexes 1 to 6, matching the page numbers that Step returns. Index 0 is never
    // set. All six share one position, and the first is narrower.
    for (int n = 1; n <= 6; ++n) {
        fraStep[n] = new QFrame(this);
        fraStep[n]->setObjectName(QStringLiteral("fraStep%1").arg(n));
        fraStep[n]->setGeometry(px(2220), px(1275), px(n == 1 ? 5025 : 5175), px(4335));
        fraStep[n]->setAutoFillBackground(true);
        fraStep[n]->setPalette(pal);
        fraStep[n]->setVisible(n == 1);
    }
    buildPages();

    const int top = px(5685);
    // Stacks three labels on one spot for a button. Only the normal picture starts visible, and
    // the hover and pressed pictures are shown over it later.
    auto button = [&](const QString &caption, int left, QLabel **normal, QLabel **hover, QLabel **click) {
        *normal = picture(buttonPicture(caption, Normal), left, top);
        *hover = picture(buttonPicture(caption, Hover), left, top);
        *click = picture(buttonPicture(caption, Pressed), left, top);
        (*hover)->hide();
        (*click)->hide();
    };
    button(QStringLiteral("Exit"), px(2295), &imgExitNormal, &imgExitHover, &imgExitClick);
    button(QStringLiteral("< Previous"), px(4035), &imgPreNormal, &imgPreHover, &imgPreClick);
    button(QStringLiteral("Next >"), px(5640), &imgNextNormal, &imgNextHover, &imgNextClick);
    // Finish lies above Next, in the same place.
    button(QStringLiteral("Finish"), px(5640), &imgFinishNormal, &imgFinishHover, &imgFinishClick);
    imgFinishNormal->hide();

    chkShow = new QCheckBox(QStringLiteral("&Show this tutorial at startup"), this);
    chkShow->setObjectName(QStringLiteral("chkShow"));
    chkShow->move(px(2070), px(6180));
    // The check box gets at least its layout width and widens to its size hint if the text needs
    // more.
    chkShow->resize(std::max(px(2325), chkShow->sizeHint().width()), chkShow->sizeHint().height());
    connect(chkShow, &QCheckBox::clicked, this, &frmTutorial::chkShow_Click);

    // Pointer moves and presses reach the handlers through the filter.
    setMouseTracking(true);
    QList<QWidget *> watched = {imgHeader, imgLeft, chkShow};
    for (QLabel *m : imgMinute)
        watched << m;
    for (int n = 1; n <= 6; ++n)
        watched << fraStep[n];
    for (QLabel *l : {imgExitNormal, imgExitHover, imgExitClick, imgPreNormal, imgPreHover, imgPreClick,
                      imgNextNormal, imgNextHover, imgNextClick, imgFinishNormal, imgFinishHover, imgFinishClick})
        watched << l;
    for (QWidget *w : watched) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    // The texts and pictures on a page pass pointer moves on to their frame.
    for (int n = 1; n <= 6; ++n) {
        // The frames themselves are in the watched list, so a move their children pass on reaches
        // the filter as a move on the frame.
        const QList<QWidget *> inside = fraStep[n]->findChildren<QWidget *>();
        for (QWidget *w : inside)
            w->setMouseTracking(true);
    }
    // The filter also watches the window, so moves over empty parts of it reset the looks through
    // Form_MouseMove.
    installEventFilter(this);
    // Runs after chkShow exists, since it sets that box.
    Form_Load();
}

frmTutorial::~frmTutorial() = default;

// Places a picture at absolute window coordinates, sized to the pixmap, outside any layout.
QLabel *frmTutorial::picture(const QPixmap &pixmap, int left, int top)
{
    auto *label = new QLabel(this);
    label->setPixmap(pixmap);
    label->setGeometry(left, top, pixmap.width(), pixmap.height());
    return label;
}

void frmTutorial::buildPages()
{
    // Gives a frame its vertical layout. Frames 2 to 6 end at 2220 + 5175 = 7395 twips against a
    // 7230-twip window, so the right margin grows by the overhang to keep text visible.
    auto column = [this](QFrame *frame) {
        auto *v = new QVBoxLayout(frame);
        // The frames reach past the window's right edge; keep their
        // contents inside it.
        const int overflow = std::max(0, frame->geometry().right() + 1 - width());
        v->setContentsMargins(6, 6, 6 + overflow, 4);
        v->setSpacing(4);
        return v;
    };

    QVBoxLayout *v = column(fraStep[1]);
    v->addWidget(text(fraStep[1], QStringLiteral(
        "Using Cairnholder you can organize your images, notes, links and build lists of your information.  "
        "There is no limitation in using Cairnholder. You can store all kinds of information in it. The icons "
        "below represent each kind of information. Each icon is called a Node:")));
    v->addWidget(image(fraStep[1], nodeKindsPicture()), 0, Qt::AlignHCenter);
    for (const char *line : {"Folder will be used for organizing other nodes in a better way.",
                             "Note will be used for storing your textual information.",
                             "List will be used for storing list of your information in a table order.",
                             "Album will be used for storing your images .",
                             "Hyperlink will be used for storing links to files, folders, websites and email addresses."})
        v->addWidget(text(fraStep[1], QLatin1String(line)));
    v->addStretch();

    v = column(fraStep[2]);
    v->addWidget(text(fraStep[2], QStringLiteral(
        "Cairnholder uses hierarchical tree for storing information. This tree helps you organize your "
        "information in a better way. Every component in this tree is called a node. In minute 1, we "
        "described five types of node. Figure below shows a sample tree:")));
    auto *treeRow = new QHBoxLayout;
    treeRow->setSpacing(0);
    treeRow->addWidget(image(fraStep[2], sampleTreePicture()));
    auto *note = text(fraStep[2], QStringLiteral("These nodes are subnodes of Untitled Folder"));
    note->setStyleSheet(QStringLiteral("color: rgb(200, 60, 40);"));
    treeRow->addWidget(note, 1);
    v->addLayout(treeRow);
    v->addWidget(text(fraStep[2], QStringLiteral(
        "This tree is capable of dragging and dropping nodes to any other nodes in any level. There is no "
        "limittation in number of nodes you can create in Cairnholder.")));
    v->addStretch();

    v = column(fraStep[3]);
    v->addWidget(text(fraStep[3], QStringLiteral(
        "When you click on any node in the tree, the appropriate content will be displayed on the right panel "
        "(Page View Panel). For example if you click on any Album in tree, the images in that album will be "
        "displayed on the right panel automatically.")));
    v->addWidget(text(fraStep[3], QStringLiteral(
        "Each kind of node has its own toolbar that will be displayed on the right panel when you click on "
        "that node in tree. Here you see all  toobars:")));
    // Each entry pairs a caption with a toolbar's key list. The pictures are drawn from those keys
    // in the toolbars' own order.
    const QPair<QString, const QStringList *> toolbars[] = {
        {QStringLiteral("Album toolbar"), &AlbumToolbarKeys},
        {QStringLiteral("Note toolbar"), &NoteToolbarKeys},
        {QStringLiteral("Hyperlink toolbar"), &HyperToolbarKeys},
        {QStringLiteral("List toolbar"), &ListToolbarKeys},
    };
    auto *grid = new QVBoxLayout;
    grid->setSpacing(2);
    for (const auto &tb : toolbars) {
        auto *row = new QHBoxLayout;
        auto *caption = text(fraStep[3], tb.first, true);
        caption->setFixedWidth(110);
        row->addWidget(caption);
        row->addWidget(image(fraStep[3], toolbarPicture(*tb.second)));
        row->addStretch();
        grid->addLayout(row);
    }
    v->addLayout(grid);
    v->addStretch();

    v = column(fraStep[4]);
    v->setSpacing(2);
    v->addWidget(text(fraStep[4], QStringLiteral(
        "To insert any kind of node in Cairnholder click on appropriate icon on toolbar to create that node. "
        "Before doing this, click the node that you want the new node to be subnode of it. After inserting a "
        "node of any kind, you can insert your appropriate items in it as described here:")));
    // An entry with a null icon gets a text line with no button picture after it.
    const QPair<const char *, QIcon> lines[] = {
        {"In Album, you click this button to insert images :", PageButtonIcon(QStringLiteral("New"))},
        {"In Hyperlink, you click this button to insert links:", PageButtonIcon(QStringLiteral("New"))},
        {"In List, you click this button to add fields of information to list:", PageButtonIcon(QStringLiteral("AddItem"))},
        {"and after making fields, you add items to list by clicking this:", PageButtonIcon(QStringLiteral("New"))},
        {"In Note you click this button to insert any text file:", PageButtonIcon(QStringLiteral("Open"))},
        {"you can also write down any text information in Note.", QIcon()},
        {"After inserting items in nodes, you may delete them by clicking this button:", PageButtonIcon(QStringLiteral("Delete"))},
        {"You can also search in nodes of any kind by clicking this button:", PageButtonIcon(QStringLiteral("Find"))},
    };
    for (const auto &line : lines)
        v->addWidget(withButton(fraStep[4], QLatin1String(line.first), line.second));
    v->addStretch();

    v = column(fraStep[5]);
    v->addWidget(withButton(fraStep[5],
        QStringLiteral("You can make HTML files from Albums, Hyperlinks and Notes by clicking this button:"),
        PageButtonIcon(QStringLiteral("Export"))));
    v->addWidget(text(fraStep[5], QStringLiteral(
        "You can also use Node Wizard to insert a node. Node Wizard helps you step by step in creating nodes "
        "and inserting appropriate items in them. You will find Node Wizard in Insert menu.")));
    v->addWidget(text(fraStep[5], QStringLiteral(
        "You can put more description about any node in Note Box located in bottom of right panel.")));
    // The lock and help pictures come from ButtonIcon, while the page toolbar pictures come from
    // PageButtonIcon.
    v->addWidget(withButton(fraStep[5], QStringLiteral(
        "You may want to lock Cairnholder in order to protect your most valuable data. First set a password "
        "by clicking Ctrl+P. Then click this button to lock Cairnholder:"), ButtonIcon(QStringLiteral("Lock"))));
    v->addWidget(withButton(fraStep[5], QStringLiteral(
        "While working with Cairnholder, if you want more help press F1 to see appropriate help topic. You "
        "can also click this button on any of dialog boxes."), ButtonIcon(QStringLiteral("Help"))));
    v->addStretch();

    v = column(fraStep[6]);
    v->addWidget(text(fraStep[6], QStringLiteral(
        "Thanks for spending your time to read this tutorial. You should now be able to do the basic "
        "instruction with Cairnholder. See help for more information.")));
    v->addWidget(text(fraStep[6], QStringLiteral("There is also a section on help called ") +
                                      QStringLiteral("\"Hands on Cairnholder\"") +
                                      QStringLiteral(" that teaches you Cairnholder completely.")));
    v->addWidget(text(fraStep[6], QStringLiteral(
        "Always remember to send us your question and/or suggestions to the followig email address:")));
    v->addWidget(text(fraStep[6], QStringLiteral("support@tamrick.example"), true));
    v->addWidget(text(fraStep[6], QStringLiteral("We will be glad to help you.")));
    v->addWidget(text(fraStep[6], QStringLiteral(
        "You may also want to see our website for any new products, updates, news, and support at:")));
    v->addWidget(text(fraStep[6], QStringLiteral("www.tamrick.example"), true));
    v->addStretch();
}

// Null when no tutorial window exists, including after one was closed and deleted.
frmTutorial *frmTutorial::Instance() { return g_tutorial; }

// Creates the window on first use with no parent. Later calls return the same window until it is
// closed.
frmTutorial *frmTutorial::Load()
{
    if (!g_tutorial)
        g_tutorial = new frmTutorial;
    return g_tutorial;
}

// Shows the single window over the owner, creating it if needed, and brings it to the front.
frmTutorial *frmTutorial::Open(QWidget *owner)
{
    frmTutorial *t = Load();
    if (owner && t->parentWidget() != owner) {
        // Belonging to the main window keeps it over that window.
        const bool wasVisible = t->isVisible();
        // The position is saved before setParent, which in Qt also hides the widget.
        const QPoint where = t->pos();
        t->setParent(owner, Qt::Window);
        if (wasVisible)
            t->move(where);
    }
    // A window that isn't on screen at this point is centred on the owner.
    if (!t->isVisible() && owner)
        t->move(owner->geometry().center() - t->rect().center());
    t->show();
    t->raise();
    t->activateWindow();
    return t;
}

// Gives the page number of the first frame not hidden. isHidden tests the explicit hide flag, so
// the answer is right even before the window is first shown. It gives 0 if all frames are hidden.
int frmTutorial::Step() const
{
    for (int n = 1; n <= 6; ++n) {
        if (!fraStep[n]->isHidden())
            return n;
    }
    return 0;
}

// Gives the look of the topmost shown picture. Pressed is checked first because it is laid over
// the others without hiding them. It gives -1 when none of the three is shown, as for Finish
// before the last page. The button and look values index this table, so the rows follow Next,
// Previous, Exit, Finish and the looks run 0 to 2.
int frmTutorial::LookOf(ButtonId button) const
{
    QLabel *const pictures[4][3] = {
        {imgNextNormal, imgNextHover, imgNextClick},
        {imgPreNormal, imgPreHover, imgPreClick},
        {imgExitNormal, imgExitHover, imgExitClick},
        {imgFinishNormal, imgFinishHover, imgFinishClick},
    };
    // The picture on top is the look shown.
    for (int look = Pressed; look >= Normal; --look) {
        if (!pictures[button][look]->isHidden())
            return look;
    }
    return -1;
}

// Changes one button's pictures. Unchanged does nothing, and Pressed only adds the top layer.
void frmTutorial::setLook(ButtonId button, int look)
{
    if (look == Unchanged)
        return;
    QLabel *const pictures[4][3] = {
        {imgNextNormal, imgNextHover, imgNextClick},
        {imgPreNormal, imgPreHover, imgPreClick},
        {imgExitNormal, imgExitHover, imgExitClick},
        {imgFinishNormal, imgFinishHover, imgFinishClick},
    };
    if (look == Pressed) {
        // The pressed picture is laid over the others without hiding them:
        // the picture that took the press keeps the pointer, and the release
        // has to reach it.
        pictures[button][Pressed]->show();
        pictures[button][Pressed]->raise();
        return;
    }
    // Normal or Hover shows exactly that one picture and hides the other two, which also removes a
    // pressed picture left over from a press.
    for (int l = 0; l < 3; ++l)
        pictures[button][l]->setVisible(l == look);
}

// Sets all four buttons in one call. The handlers pass Unchanged for a button whose pictures must
// stay as they are.
void frmTutorial::setLooks(int next, int previous, int exit, int finish)
{
    setLook(NextButton, next);
    setLook(PreviousButton, previous);
    setLook(ExitButton, exit);
    setLook(FinishButton, finish);
}

void frmTutorial::Form_Load() { chkShow->setChecked(programState().ShowTutorial); }

// Writes the setting straight away on each click, not when the window closes.
void frmTutorial::chkShow_Click() { programState().ShowTutorial = chkShow->isChecked(); }

// The pointer is off every button, so three go back to Normal. Finish stays as it is, because
// Normal would show its picture over Next on pages 1 to 5.
void frmTutorial::Form_MouseMove() { setLooks(Normal, Normal, Normal, Unchanged); }

void frmTutorial::imgNextNormal_MouseMove() { setLooks(Hover, Normal, Normal, Unchanged); }

void frmTutorial::imgPreNormal_MouseMove()
{
    const int step = Step();
    // On page 1 Previous gets no hover, so a press there does nothing. On page 6 Finish is shown
    // beside it and is taken off hover.
    setLooks(Normal, step == 1 ? int(Unchanged) : Hover, Normal, step == 6 ? int(Normal) : Unchanged);
}

void frmTutorial::imgExitNormal_MouseMove() { setLooks(Normal, Normal, Hover, Unchanged); }

// Next is left alone here because Finish covers it on the last page.
void frmTutorial::imgFinishNormal_MouseMove() { setLooks(Unchanged, Normal, Normal, Hover); }

// A press lays the pressed picture over the one under the pointer. The other buttons are reset in
// case one was left on hover.
void frmTutorial::imgNextHover_MouseDown() { setLooks(Pressed, Normal, Normal, Unchanged); }

void frmTutorial::imgPreHover_MouseDown() { setLooks(Normal, Pressed, Normal, Unchanged); }

void frmTutorial::imgExitHover_MouseDown() { setLooks(Normal, Normal, Pressed, Unchanged); }

void frmTutorial::imgFinishHover_MouseDown() { setLooks(Unchanged, Normal, Normal, Pressed); }

// Looks are reset before the page changes, so StepOn's own show and hide of Next and Finish on the
// way to page 6 come last.
void frmTutorial::imgNextHover_MouseUp()
{
    setLooks(Normal, Normal, Normal, Unchanged);
    StepOn();
}

void frmTutorial::imgPreHover_MouseUp()
{
    // Previous stays on hover because the pointer is still on it. StepBack then sets it to Normal
    // itself when it reaches page 1.
    setLooks(Normal, Hover, Normal, Unchanged);
    StepBack();
}

void frmTutorial::imgExitHover_MouseUp()
{
    setLooks(Normal, Normal, Normal, Unchanged);
    // With WA_DeleteOnClose set, closing deletes the window and g_tutorial becomes null.
    close();
}

void frmTutorial::imgFinishHover_MouseUp()
{
    setLooks(Unchanged, Normal, Normal, Normal);
    close();
}

// Moves from the shown page n to n + 1 and swaps marker n - 1 for marker n. On page 6 no frame
// from 1 to 5 is shown, so the loop ends without a change.
void frmTutorial::StepOn()
{
    for (int n = 1; n <= 5; ++n) {
        if (fraStep[n]->isHidden())
            continue;
        fraStep[n]->hide();
        fraStep[n + 1]->show();
        imgMinute[n - 1]->hide();
        imgMinute[n]->show();
        // Reaching page 6 puts Finish in place of Next.
        if (n == 5) {
            imgFinishNormal->show();
            imgNextNormal->hide();
        }
        return;
    }
}

// Moves from the shown page n to n - 1 and swaps marker n - 1 for marker n - 2. On page 1 nothing
// changes.
void frmTutorial::StepBack()
{
    for (int n = 2; n <= 6; ++n) {
        if (fraStep[n]->isHidden())
            continue;
        fraStep[n]->hide();
        fraStep[n - 1]->show();
        imgMinute[n - 1]->hide();
        imgMinute[n - 2]->show();
        // Back on page 1, Previous loses the hover that imgPreHover_MouseUp just gave it.
        if (n == 2)
            setLook(PreviousButton, Normal);
        // Leaving page 6 brings Next back in place of Finish.
        if (n == 6) {
            imgFinishNormal->hide();
            imgNextNormal->show();
        }
        return;
    }
}

// Escape closes the window when the key reaches the window itself. Every other key takes the
// normal QWidget path.
void frmTutorial::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool frmTutorial::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // Catches Escape on any widget in this window, such as the focused check box, and eats it.
    if (type == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape &&
        watched->isWidgetType() && static_cast<QWidget *>(watched)->window() == this) {
        close(); // the window sees keys before the check box
        return true;
    }
    // A move with a button held on a normal picture is eaten, so a press in progress keeps its
    // look.
    if (type == QEvent::MouseMove) {
        // While a button is held the picture that took the press gets every
        // move; it keeps the look the press gave it until the release.
        if (static_cast<QMouseEvent *>(event)->buttons() != Qt::NoButton &&
            (watched == imgNextNormal || watched == imgPreNormal || watched == imgExitNormal ||
             watched == imgFinishNormal))
            return true;
        // Handled where it lands; it must not go on to the window, whose own
        // handler would undo the look just set.
        if (watched == imgNextNormal) imgNextNormal_MouseMove();
        else if (watched == imgPreNormal) imgPreNormal_MouseMove();
        else if (watched == imgExitNormal) imgExitNormal_MouseMove();
        else if (watched == imgFinishNormal) imgFinishNormal_MouseMove();
        else if (watched == imgNextHover || watched == imgNextClick || watched == imgPreHover ||
                 watched == imgPreClick || watched == imgExitHover || watched == imgExitClick ||
                 watched == imgFinishHover || watched == imgFinishClick)
            return true; // a button keeps its look while the pointer is on it
        else if (watched == this || watched == imgHeader || watched == imgLeft || watched == chkShow ||
                 std::find(std::begin(imgMinute), std::end(imgMinute), watched) != std::end(imgMinute) ||
                 std::find(std::begin(fraStep) + 1, std::end(fraStep), watched) != std::end(fraStep))
            Form_MouseMove();
        else
            return false;
        // Moves on the window and the check box still reach them after the reset. Moves on every
        // other watched widget stop here.
        return watched != this && watched != chkShow;
    }
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        // Any mouse button. A press that comes without a move first lands on
        // the normal picture: the move it implies is handled first, and the
        // press counts only when that has shown the hover picture (Previous
        // shows none on the first step, so a press there does nothing).
        if (watched == imgNextNormal) imgNextNormal_MouseMove();
        else if (watched == imgPreNormal) imgPreNormal_MouseMove();
        else if (watched == imgExitNormal) imgExitNormal_MouseMove();
        else if (watched == imgFinishNormal) imgFinishNormal_MouseMove();
        // Each button's normal, hover and pressed pictures with its press.
        struct Button {
            QLabel *normal, *hover, *click;
            void (frmTutorial::*down)();
        };
        const Button buttons[] = {
            {imgNextNormal, imgNextHover, imgNextClick, &frmTutorial::imgNextHover_MouseDown},
            {imgPreNormal, imgPreHover, imgPreClick, &frmTutorial::imgPreHover_MouseDown},
            {imgExitNormal, imgExitHover, imgExitClick, &frmTutorial::imgExitHover_MouseDown},
            {imgFinishNormal, imgFinishHover, imgFinishClick, &frmTutorial::imgFinishHover_MouseDown},
        };
        // Only presses on a button's normal or hover picture count. A press on the check box, a
        // frame or any other widget returns false and goes on as usual.
        const auto button = std::find_if(std::begin(buttons), std::end(buttons), [watched](const Button &b) {
            return watched == b.normal || watched == b.hover;
        });
        if (button == std::end(buttons))
            return false;
        QLabel *pressed = nullptr;
        // The press counts only when the hover picture is shown. Example: Previous on page 1 shows
        // no hover, so nothing is pressed and no grab is taken.
        if (!button->hover->isHidden()) {
            (this->*button->down)();
            pressed = button->click;
        }
        // A press on a normal picture (the pointer has not moved since the
        // last release) has just hidden it for the hover picture, and a
        // hidden picture loses the release: the pressed picture takes it.
        if (pressed && static_cast<QWidget *>(watched)->isHidden())
            pressed->grabMouse();
        // A counted or ignored press on a button picture is eaten either way.
        return true;
    }
    if (type == QEvent::MouseButtonRelease) {
        // Ends any grab taken on a press inside this window before the release is routed.
        if (QWidget *grabber = QWidget::mouseGrabber(); grabber && grabber->window() == this)
            grabber->releaseMouse();
        // The release belongs to the picture pressed, even though its pressed
        // picture now lies on top of it; a press that did not count (no
        // pressed picture shown) is not followed by an action either.
        if (watched == imgNextHover || watched == imgNextClick || watched == imgNextNormal) {
            if (!imgNextClick->isHidden()) imgNextHover_MouseUp();
            return true;
        }
        if (watched == imgPreHover || watched == imgPreClick || watched == imgPreNormal) {
            if (!imgPreClick->isHidden()) imgPreHover_MouseUp();
            return true;
        }
        if (watched == imgExitHover || watched == imgExitClick || watched == imgExitNormal) {
            if (!imgExitClick->isHidden()) imgExitHover_MouseUp();
            return true;
        }
        if (watched == imgFinishHover || watched == imgFinishClick || watched == imgFinishNormal) {
            if (!imgFinishClick->isHidden()) imgFinishHover_MouseUp();
            return true;
        }
        // A release on anything other than a button picture goes on as usual.
        return false;
    }
    // Every other event takes QWidget's default filtering.
    return QWidget::eventFilter(watched, event);
}

} // namespace cairn
