/*
 * Draws the node and command icons as vector shapes on a 32-unit grid and hands them out as raster
 * images that are cached after the first request. Each icon is one row of a look table: a base (a
 * folder variant, a page or nothing), a motif drawn in an ink colour, and an optional new-item
 * star. NodeIconImage and CommandIconImage look the row up by name, falling back to a grey look,
 * and pass it to cached, which renders each name, table and size once under a mutex and reuses the
 * image afterwards. render scales the grid to the image, then draws the base and then the motif;
 * folder bases call drawMotif once more, with inside set, between their back and front. Canvas
 * carries the painter and keeps every pen at least one device pixel wide, including inside rotated
 * or scaled sub-drawings.
 */
#include "icons/NodeIcons.h"

#include <QHash>
#include <QLinearGradient>
#include <QMutex>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QtMath>

#include <initializer_list>

namespace cairn {
namespace {

// Every picture is drawn on this grid and scaled to the size asked for.
constexpr qreal Grid = 32.0;

// What the motif is drawn on.
enum class Base {
    // With no base the motif has the whole grid to itself, so motifs used alone (Splash, Globe,
    // the command pictures) span most of the 32 units.
    None,       // the motif alone
    Folder,     // a closed folder
    // drawBase draws this as the ordinary folder, rotated 24 degrees and shrunk to 0.8.
    Tilted,     // a folder falling over
    Peeled,     // a folder whose front has a peeled corner
    Melted,     // a folder whose front runs down in drips
    // drawFolder returns early for this base, before its inside motif pass, and draws the front
    // with the plain folder shape.
    Ghost,      // a see-through folder with a dashed outline
    // Drawn by drawBase itself rather than drawFolder, so a page never gets the inside motif pass.
    Page,       // a sheet with a folded corner
    // drawBase sends this to drawFolder like a closed folder; only folderFront gives it a slanted
    // front.
    OpenFolder, // a folder with its front tipped open
};

// Each value has one case in drawMotif's switch; None draws nothing, and Blank is the grey rounded
// square of the neutral command.
enum class Motif {
    None, Foot, Bits, Splash, Briefcase, Sparkles, Camera, Check, Hazard,
    Crack, Paw, Falling, EightBall, Flower, Die, Smiley, Flame, Exclaim,
    ArrowIn, Infinity, Info, Jet, Drips, Padlock, Koru, Papers, Bomb, Coin,
    Bandages, Notes, ArrowOut, Question, Recycle, Ruler, Slime, Smoke, Steam,
    Sticky, Clock, Heart, Waves, Plaster,
    // Page and command pictures.
    TextLines, Table, Picture, Globe, Floppy, Wand, Cross, Form, Magnifier,
    FindNext, Export, Help, Pencil, Plus, Bin, Eye, ArrowUp, ArrowDown, Gear,
    PagePlus, Funnel, BigPadlock, Blank,
};

// One row of a look table: lookUp matches name, drawBase and drawFolder read base and body, and
// drawMotif reads motif, ink and fresh. Rows with no base or no motif set body or ink to 0, and
// those values are never drawn.
struct IconLook {
    const char *name;
    Base base;
    QRgb body;    // colour of the folder or page
    Motif motif;
    QRgb ink;     // main colour of the motif
    // drawMotif draws the star last, at (25.5, 6.5), so it sits over whatever motif and base came
    // before.
    bool fresh;   // a star in the corner: the command makes something new
};

// Body colours shared by many rows: Manila for folders, Paper for pages, and Grey for the two
// neutral looks.
constexpr QRgb Manila = 0xffedc35a;
constexpr QRgb Paper = 0xffffffff;
constexpr QRgb Grey = 0xffc4c8cc;

// Node icons, in the order of IconNames(), then the new-page icons.
const IconLook NodeLooks[] = {
    {"BareFoot", Base::Folder, Manila, Motif::Foot, 0xff6b4226, false},
    {"Bit", Base::Folder, Manila, Motif::Bits, 0xff3fe872, false},
    {"BluePeel", Base::Peeled, 0xff3d7fe0, Motif::None, 0, false},
    {"BlueSplash", Base::None, 0, Motif::Splash, 0xff2f5fd8, false},
    {"Brief", Base::Folder, Manila, Motif::Briefcase, 0xff8b5a2b, false},
    {"Buff", Base::Folder, 0xfff5a832, Motif::Sparkles, 0xffffffff, false},
    {"Camera", Base::Folder, Manila, Motif::Camera, 0xff3c3f44, false},
    {"Check", Base::Folder, Manila, Motif::Check, 0xff2ba84a, false},
    {"Construction", Base::Folder, Manila, Motif::Hazard, 0xfff7d000, false},
    {"Crack", Base::Folder, Manila, Motif::Crack, 0xff3a2410, false},
    {"DogFootstep", Base::Folder, Manila, Motif::Paw, 0xff3b2a20, false},
    {"Dropped", Base::Tilted, Manila, Motif::Falling, 0xff7a7a7a, false},
    {"Eight", Base::Folder, Manila, Motif::EightBall, 0xff151515, false},
    {"Flower", Base::Folder, Manila, Motif::Flower, 0xffee5ba8, false},
    {"Game", Base::Folder, Manila, Motif::Die, 0xffd93a3a, false},
    {"GreenPeel", Base::Peeled, 0xff3daa4a, Motif::None, 0, false},
    {"GreenSplash", Base::None, 0, Motif::Splash, 0xff35b843, false},
    {"Happy", Base::Folder, Manila, Motif::Smiley, 0xffffe23a, false},
    {"Hot", Base::Folder, Manila, Motif::Flame, 0xfff0501e, false},
    {"Important", Base::Folder, Manila, Motif::Exclaim, 0xffe0302a, false},
    {"Incoming", Base::Folder, Manila, Motif::ArrowIn, 0xff2ba84a, false},
    {"Infinite", Base::Folder, Manila, Motif::Infinity, 0xff6a3fc0, false},
    {"Information", Base::Folder, Manila, Motif::Info, 0xff2f6fd6, false},
    {"Jet", Base::Folder, Manila, Motif::Jet, 0xff56677e, false},
    {"Leaky", Base::Folder, Manila, Motif::Drips, 0xff3a9be8, false},
    {"Locked", Base::Folder, Manila, Motif::Padlock, 0xffe2a614, false},
    {"Maori", Base::Folder, Manila, Motif::Koru, 0xffc0261e, false},
    {"Melting", Base::Melted, 0xfff0b860, Motif::None, 0, false},
    {"Messy", Base::Folder, Manila, Motif::Papers, 0xff2a3a8a, false},
    {"MissionImpossible", Base::Folder, Manila, Motif::Bomb, 0xff222222, false},
    {"Money", Base::Folder, 0xff7bb661, Motif::Coin, 0xfff2c230, false},
    {"Mummified", Base::Folder, Manila, Motif::Bandages, 0xfff2ecdc, false},
    {"Music", Base::Folder, Manila, Motif::Notes, 0xff1e2a5a, false},
    {"Normal", Base::Folder, Manila, Motif::None, 0, false},
    {"Nude", Base::Folder, 0xfff3c6a8, Motif::None, 0, false},
    {"Outgoing", Base::Folder, Manila, Motif::ArrowOut, 0xff2f7bd6, false},
    {"Questionable", Base::Folder, Manila, Motif::Question, 0xffd9461c, false},
    {"Recycle", Base::Folder, Manila, Motif::Recycle, 0xff1f9a45, false},
    {"RedPeel", Base::Peeled, 0xffd8403a, Motif::None, 0, false},
    {"RedSplash", Base::None, 0, Motif::Splash, 0xffd8302a, false},
    {"Ruler", Base::Folder, Manila, Motif::Ruler, 0xffc9ced4, false},
    {"Slimy", Base::Folder, Manila, Motif::Slime, 0xff7cc532, false},
    {"Smoke", Base::Folder, 0xffb8966a, Motif::Smoke, 0xff707070, false},
    {"Splash", Base::None, 0, Motif::Splash, 0xff5cc8e8, false},
    {"Steamy", Base::Folder, Manila, Motif::Steam, 0xff6a7f96, false},
    {"StickUp", Base::Folder, Manila, Motif::Sticky, 0xfffff38a, false},
    {"Time", Base::Folder, Manila, Motif::Clock, 0xffffffff, false},
    {"Unknown", Base::Ghost, 0xffa0a4a8, Motif::None, 0, false},
    {"Valentine", Base::Folder, 0xfff6b3c6, Motif::Heart, 0xffe0203c, false},
    {"Wave", Base::Folder, Manila, Motif::Waves, 0xff2080d0, false},
    {"Wounded", Base::Folder, Manila, Motif::Plaster, 0xfff6d2b0, false},
    {"YellowPeel", Base::Peeled, 0xffffd829, Motif::None, 0, false},
    {"YellowSplash", Base::None, 0, Motif::Splash, 0xffffd21a, false},
    {"NewNote", Base::Page, Paper, Motif::TextLines, 0xff7a8ca0, false},
    {"NewList", Base::Page, Paper, Motif::Table, 0xff5b7a99, false},
    {"NewAlbum", Base::None, 0, Motif::Picture, 0xff4caf50, false},
    {"NewHyper", Base::None, 0, Motif::Globe, 0xff3d8fe0, false},
};

// Looked up by CommandIconImage. Several rows repeat a node row's motif and ink but set fresh, so
// a "make a new one" command shows the node picture with the star.
const IconLook CommandLooks[] = {
    {"New", Base::Page, Paper, Motif::None, 0, true},
    {"Open", Base::OpenFolder, Manila, Motif::None, 0, false},
    {"Save", Base::None, 0, Motif::Floppy, 0xff2c5aa0, false},
    {"Folder", Base::Folder, Manila, Motif::None, 0, true},
    {"Note", Base::Page, Paper, Motif::TextLines, 0xff7a8ca0, true},
    {"List", Base::Page, Paper, Motif::Table, 0xff5b7a99, true},
    {"Album", Base::None, 0, Motif::Picture, 0xff4caf50, true},
    {"Hyper", Base::None, 0, Motif::Globe, 0xff3d8fe0, true},
    {"Wizard", Base::None, 0, Motif::Wand, 0xff2a2a2a, false},
    {"Delete", Base::None, 0, Motif::Cross, 0xffd93030, false},
    {"Properties", Base::None, 0, Motif::Form, 0xff3a78c8, false},
    {"Find", Base::None, 0, Motif::Magnifier, 0xff4a5058, false},
    {"FindNext", Base::None, 0, Motif::FindNext, 0xff4a5058, false},
    {"Export", Base::Page, Paper, Motif::Export, 0xff2ba84a, false},
    {"Lock", Base::None, 0, Motif::BigPadlock, 0xffe2a614, false},
    {"Help", Base::None, 0, Motif::Help, 0xff2f6fd6, false},
    {"Edit", Base::None, 0, Motif::Pencil, 0xfff4c430, false},
    {"AddItem", Base::None, 0, Motif::Plus, 0xff2ba84a, false},
    {"DeleteAll", Base::None, 0, Motif::Bin, 0xff96a0aa, false},
    {"Preview", Base::None, 0, Motif::Eye, 0xff2f7bd6, false},
    {"Up", Base::None, 0, Motif::ArrowUp, 0xff2f7bd6, false},
    {"Down", Base::None, 0, Motif::ArrowDown, 0xff2f7bd6, false},
    {"Property", Base::None, 0, Motif::Gear, 0xff8090a0, false},
    {"AddNew", Base::Page, Paper, Motif::PagePlus, 0xff2ba84a, false},
    {"Constraint", Base::None, 0, Motif::Funnel, 0xff3f88d0, false},
    // One picture of an album held as a list.
    {"Image", Base::None, 0, Motif::Picture, 0xff3c8dbc, false},
};

// What lookUp returns when no row has the name: a plain grey folder for nodes, and a grey rounded
// square (Blank drawn in Grey ink) for commands.
const IconLook NeutralNode = {"", Base::Folder, Grey, Motif::None, 0, false};
const IconLook NeutralCommand = {"", Base::None, 0, Motif::Blank, Grey, false};

// ---------------------------------------------------------------------------
// Shapes

QPainterPath ellipse(qreal cx, qreal cy, qreal rx, qreal ry)
{
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), rx, ry);
    return path;
}

QPainterPath disc(qreal cx, qreal cy, qreal r)
{
    return ellipse(cx, cy, r, r);
}

// An open path through the points, and the same path closed.
QPainterPath polyline(const QPolygonF &points)
{
    // addPolygon leaves the subpath open, so a stroke skips the edge from the last point back to
    // the first. closed adds that edge, which fills and outlines need.
    QPainterPath path;
    path.addPolygon(points);
    return path;
}

QPainterPath closed(const QPolygonF &points)
{
    QPainterPath path = polyline(points);
    path.closeSubpath();
    return path;
}

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    return closed(QList<QPointF>(points));
}

// The open path through point(0), ..., point(steps).
template <typename Point>
QPainterPath traced(int steps, Point point)
{
    // Samples steps + 1 points, both ends included; for example, steps 64 gives 65 points, so a
    // closed curve's last point lands back on its first.
    QPolygonF points;
    for (int i = 0; i <= steps; ++i)
        points << point(i);
    return polyline(points);
}

QPainterPath roundRect(qreal x, qreal y, qreal w, qreal h, qreal r)
{
    // A radius of 0 gives square corners; several callers use it where they want a plain
    // rectangle.
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y, w, h), r, r);
    return path;
}

QPainterPath line(std::initializer_list<QPointF> points)
{
    // Open path for strokes; polygon is the closed form for filled shapes.
    return polyline(QList<QPointF>(points));
}

// A star with `points` tips of radius outer and notches of radius inner.
QPainterPath star(qreal cx, qreal cy, qreal outer, qreal inner, int points = 4)
{
    // Walks 2 * points vertices evenly round the circle, alternating tip and notch, starting
    // straight up (-90 degrees, since y grows downward). For example, star(19, 19.5, 8.5, 2.2)
    // puts tips at (19, 11) and (27.5, 19.5) and the notch between them at about (20.56, 17.94).
    QPolygonF polygon;
    for (int i = 0; i < 2 * points; ++i) {
        const qreal angle = M_PI * i / points - M_PI / 2;
        const qreal r = (i % 2) ? inner : outer;
        polygon << QPointF(cx + r * qCos(angle), cy + r * qSin(angle));
    }
    return closed(polygon);
}

// An arrow whose tip is at `tip`, pointing at angle degrees clockwise from
// straight up, length long, head half-width half.
QPainterPath arrow(QPointF tip, qreal angle, qreal length, qreal half)
{
    // The head is 1.1 times as long as it is wide on each side, and the shaft is 0.45 of the
    // head's half-width. The arrow is built with its tip at the origin and its body running down
    // +y to length, so angle 0 points up.
    const qreal head = half * 1.1;
    const qreal shaft = half * 0.45;
    QPainterPath path = polygon({{0, 0}, {half, head}, {shaft, head},
                                 {shaft, length}, {-shaft, length},
                                 {-shaft, head}, {-half, head}});
    // Translating before rotating turns the arrow about its tip. Rotating 90 sends the body to the
    // left of the tip, so the arrow points right: for Export, tip (31, 19) with length 17 puts the
    // tail at x = 14.
    QTransform transform;
    transform.translate(tip.x(), tip.y());
    transform.rotate(angle);
    return transform.map(path);
}

// A question mark 18 units tall around (16, 16), to be stroked; the dot
// is separate.
QPainterPath questionHook()
{
    // Starts at the left of the arch, curves over to (21.5, 11), then bends back to end at (16,
    // 20). Callers place the dot at (16, 25).
    QPainterPath path;
    path.moveTo(11, 11);
    path.cubicTo(11, 5, 21.5, 5, 21.5, 11);
    path.cubicTo(21.5, 15.5, 16, 15, 16, 20);
    return path;
}

QPainterPath splash(qreal cx, qreal cy, qreal r)
{
    // A round middle with arms of uneven length, each ending in a drop,
    // and a few loose drops.
    static const qreal arms[][2] = {{-80, 1.0}, {-35, 0.78}, {5, 0.98}, {50, 0.72},
                                    {95, 0.95}, {140, 0.7}, {185, 0.9}, {230, 0.75}};
    // The core has radius 0.6r. Each arm is a round-capped stroke 0.26r wide, ending in a drop of
    // radius 0.2r at arm[1] times r along the angle arm[0]. With r 12, the arm at 5 degrees ends
    // 11.76 from the centre.
    QPainterPath path = disc(cx, cy, r * 0.6);
    QPainterPathStroker stroker;
    stroker.setWidth(r * 0.26);
    stroker.setCapStyle(Qt::RoundCap);
    for (const auto &arm : arms) {
        const qreal angle = qDegreesToRadians(arm[0]);
        const QPointF end(cx + r * arm[1] * qCos(angle), cy + r * arm[1] * qSin(angle));
        QPainterPath spoke;
        spoke.moveTo(cx, cy);
        spoke.lineTo(end);
        // Each arm and drop is united into the path so the outline follows the merged silhouette
        // instead of every piece.
        path = path.united(stroker.createStroke(spoke));
        path = path.united(disc(end.x(), end.y(), r * 0.2));
    }
    // The three loose drops are added as separate subpaths outside the arms. simplified then
    // resolves the whole path into non-overlapping outlines.
    path.addEllipse(QPointF(cx + r * 1.1, cy - r * 0.9), r * 0.12, r * 0.12);
    path.addEllipse(QPointF(cx - r * 1.12, cy + r * 0.05), r * 0.1, r * 0.1);
    path.addEllipse(QPointF(cx + r * 0.2, cy + r * 1.18), r * 0.1, r * 0.1);
    return path.simplified();
}

QPainterPath teardrop(qreal x, qreal top, qreal r)
{
    // Draws a point at (x, top) widening into a circle of radius r centred 2.2r below it, so the
    // drop is 3.2r tall. For example, teardrop(10, 24.5, 2.2) reaches down to y = 31.54.
    QPainterPath path;
    path.moveTo(x, top);
    path.cubicTo(x + r * 0.4, top + r * 1.2, x + r, top + r * 1.6, x + r, top + r * 2.2);
    // Starts at the circle's right point, where the first curve ended, and sweeps 180 degrees
    // clockwise on screen through the bottom to the left point.
    path.arcTo(QRectF(x - r, top + r * 1.2, 2 * r, 2 * r), 0, -180);
    path.cubicTo(x - r, top + r * 1.6, x - r * 0.4, top + r * 1.2, x, top);
    path.closeSubpath();
    return path;
}

// A plus around (0, 0): arms reaching `arm` out, `half` thick on each side.
QPainterPath plusSign(qreal arm, qreal half, qreal r)
{
    // Unites a horizontal and a vertical rounded bar, each 2 * arm long and 2 * half thick.
    // plusSign(12, 3.6, 1.5) centred at (16, 16) spans 4 to 28.
    const QPainterPath across = roundRect(-arm, -half, 2 * arm, 2 * half, r);
    return across.united(roundRect(-half, -arm, 2 * half, 2 * arm, r)).simplified();
}

QPainterPath heart(qreal cx, qreal cy, qreal s)
{
    // Starts at the bottom point (cx, cy + 7s), goes up the left lobe into the notch at cy - 3s,
    // then mirrors the right lobe back down. With s = 1.05 at (19, 20.5), the point is at y 27.85
    // and the notch at 17.35.
    QPainterPath path;
    path.moveTo(cx, cy + 7 * s);
    path.cubicTo(cx - 9 * s, cy + 1 * s, cx - 8 * s, cy - 7 * s, cx - 3.5 * s, cy - 6.5 * s);
    path.cubicTo(cx - 1.5 * s, cy - 6.2 * s, cx, cy - 4.5 * s, cx, cy - 3 * s);
    path.cubicTo(cx, cy - 4.5 * s, cx + 1.5 * s, cy - 6.2 * s, cx + 3.5 * s, cy - 6.5 * s);
    path.cubicTo(cx + 8 * s, cy - 7 * s, cx + 9 * s, cy + 1 * s, cx, cy + 7 * s);
    path.closeSubpath();
    return path;
}

QPainterPath gear(qreal cx, qreal cy, qreal outer, qreal inner, int teeth)
{
    // Each tooth adds four points round its angle (inner, outer, outer, inner radius), so the
    // outline steps out to the tooth tip and back.
    QPolygonF polygon;
    for (int i = 0; i < teeth; ++i) {
        const qreal step = 2 * M_PI / teeth;
        const qreal a = i * step;
        for (const auto &[offset, radius] :
             {std::pair<qreal, qreal>{-0.3, inner}, {-0.18, outer}, {0.18, outer}, {0.3, inner}})
            polygon << QPointF(cx + radius * qCos(a + offset * step * 2),
                               cy + radius * qSin(a + offset * step * 2));
    }
    QPainterPath path = closed(polygon);
    // The centre hole has radius 0.42 of the inner radius; under the odd-even fill rule set next,
    // this second subpath is cut out of the gear rather than filled.
    path.addEllipse(QPointF(cx, cy), inner * 0.42, inner * 0.42);
    path.setFillRule(Qt::OddEvenFill);
    return path;
}

QColor edgeOf(const QColor &colour)
{
    // Qt's darker(185) divides the HSV value by 1.85, so a value of 240 becomes about 130; fills
    // and strokes use it for their outlines and rims.
    return colour.darker(185);
}

// ---------------------------------------------------------------------------
// Drawing

// The painter in grid units plus the size of one device pixel in those
// units, so that no line gets thinner than a pixel.
class Canvas {
public:
    // pixel is one device pixel in grid units, which render passes as Grid / size, so a 16-pixel
    // image has pixel 2.
    Canvas(QPainter &painter, qreal pixel) : p(painter), pixel_(pixel) {}

    QPen pen(const QColor &colour, qreal width) const
    {
        // No pen is thinner than one device pixel: at size 16 a requested width of 1.0 becomes 2
        // grid units, which is one pixel, while at size 64 it stays 1.0, which is two pixels.
        QPen result(colour, qMax(width, pixel_));
        result.setCapStyle(Qt::RoundCap);
        result.setJoinStyle(Qt::RoundJoin);
        return result;
    }
    void fill(const QPainterPath &path, const QBrush &brush, const QColor &line = QColor(),
              qreal width = 1.0)
    {
        // The default QColor() is invalid, so leaving line out fills with no outline.
        if (line.isValid())
            p.setPen(pen(line, width));
        else
            p.setPen(Qt::NoPen);
        p.setBrush(brush);
        p.drawPath(path);
    }
    // Fills with colour and outlines in a darker shade of it.
    void solid(const QPainterPath &path, const QColor &colour, qreal width = 1.0)
    {
        // A fill outlined in edgeOf of the same colour.
        fill(path, colour, edgeOf(colour), width);
    }
    void stroke(const QPainterPath &path, const QColor &colour, qreal width)
    {
        p.setPen(pen(colour, width));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    // A stroke with a darker rim, so it reads on any background.
    void rimmed(const QPainterPath &path, const QColor &colour, qreal width)
    {
        // The rim is drawn first, 1.4 units wider (0.7 on each side), and the colour on top of it,
        // so only a thin dark border shows.
        stroke(path, edgeOf(colour), width + 1.4);
        stroke(path, colour, width);
    }
    // Draws with the grid rotated by angle degrees and scaled around centre.
    template <typename Draw>
    void around(QPointF centre, qreal angle, qreal scale, Draw draw)
    {
        // save and restore keep the translate, rotate and scale from leaking out, and also undo
        // any further transforms the draw callback applies, such as the -16 shifts.
        p.save();
        const qreal oldPixel = pixel_;
        p.translate(centre);
        p.rotate(angle);
        p.scale(scale, scale);
        // In the scaled frame a device pixel spans more units: at scale 0.8 with pixel 1 it
        // becomes 1.25, so the floor in pen still means one pixel. The old value is put back
        // before restore.
        pixel_ = oldPixel / scale;
        draw();
        pixel_ = oldPixel;
        p.restore();
    }

    // Public so drawing code can clip, translate or set dashed pens directly; those calls still
    // pass through around's save and restore.
    QPainter &p;

private:
    qreal pixel_;
};

QPainterPath folderBack(qreal bottom = 28)
{
    // A back panel with a tab from x 2 to 12 that slopes down to the full width at y 8. bottom
    // lets the melted folder stop at 24 instead of 28.
    return polygon({{2, 4}, {12, 4}, {14, 8}, {30, 8}, {30, bottom}, {2, bottom}});
}

// The front panel always starts at y 12 or lower, so the back's top strip and tab stay visible
// above it.
QPainterPath folderFront(Base base)
{
    switch (base) {
    case Base::Peeled:
        // The top-right corner is cut along the diagonal from (17, 12) to (30, 25); drawFolder
        // then fills the flap triangle on top of the cut.
        return polygon({{2, 12}, {17, 12}, {30, 25}, {30, 28}, {2, 28}});
    case Base::Melted: {
        // A front cut short at y 24 with four rounded drips hanging below it, reaching y 31, 27,
        // 29.5 and 27. simplified merges them into one outline.
        QPainterPath path = roundRect(2, 12, 28, 12, 0.5);
        path = path.united(roundRect(2, 18, 6, 13, 3));
        path = path.united(roundRect(9.5, 18, 4, 9, 2));
        path = path.united(roundRect(15, 18, 6, 11.5, 3));
        path = path.united(roundRect(23.5, 18, 6.5, 9, 3));
        return path.simplified();
    }
    case Base::OpenFolder:
        // A parallelogram, shifted right at the top, so the front looks tipped away from the back.
        return polygon({{7, 14}, {31, 14}, {26, 28}, {2, 28}});
    default: {
        QPainterPath path;
        path.addRect(QRectF(2, 12, 28, 16));
        return path;
    }
    }
}

// Declared ahead because drawFolder calls it for the inside pass before its definition.
void drawMotif(Canvas &c, const IconLook &look, bool inside);

void drawFolder(Canvas &c, const IconLook &look)
{
    // Drawing order matters: the back, then the inside motif, then the front over both, then the
    // peel flap. A motif drawn inside is covered wherever the front overlaps it.
    const QColor body = QColor::fromRgba(look.body);
    const QColor edge = edgeOf(body);
    // Draws a see-through fill (alpha 60) with a dashed outline and no motif pass. The dashed pen
    // still comes from c.pen, so it keeps the one-pixel floor.
    if (look.base == Base::Ghost) {
        QColor faint = body;
        faint.setAlpha(60);
        QPen dashed = c.pen(body.darker(140), 1.0);
        dashed.setDashPattern({2, 2});
        c.p.setPen(dashed);
        c.p.setBrush(faint);
        c.p.drawPath(folderBack());
        c.p.drawPath(folderFront(Base::Folder));
        return;
    }
    // The back is 118 darker than the body. For Melted it stops at 24, so the gaps between the
    // drips stay empty instead of showing the back behind them.
    c.fill(folderBack(look.base == Base::Melted ? 24 : 28), body.darker(118), edge);
    drawMotif(c, look, true);
    // A vertical gradient over the front's height, from y 12 to 28, going from a lighter shade at
    // the top to the plain body colour at the bottom.
    QLinearGradient shade(0, 12, 0, 28);
    shade.setColorAt(0, body.lighter(118));
    shade.setColorAt(1, body);
    c.fill(folderFront(look.base), shade, edge);
    // The flap is drawn much lighter, as the paler side of the peeled corner.
    if (look.base == Base::Peeled)
        c.fill(polygon({{17, 12}, {30, 25}, {17, 25}}), body.lighter(160), edge);
}

void drawBase(Canvas &c, const IconLook &look)
{
    // OpenFolder, Peeled, Melted, Ghost and Folder all reach drawFolder through the default case.
    // None draws nothing, so the motif stands alone.
    switch (look.base) {
    case Base::None:
        break;
    case Base::Tilted:
        // The folder is drawn about its grid centre: translate(-16, -16) makes (16, 16) the
        // origin, and around places that origin at (17, 19), turned 24 degrees clockwise at 0.8
        // scale.
        c.around({17, 19}, 24, 0.8, [&] {
            c.p.translate(-16, -16);
            drawFolder(c, look);
        });
        break;
    case Base::Page:
        // A sheet from (6, 2) to (26, 30) with its top-right corner cut off, and the folded corner
        // drawn as a pale triangle in that gap.
        c.fill(polygon({{6, 2}, {20, 2}, {26, 8}, {26, 30}, {6, 30}}), QColor(look.body),
               QColor(0xff6a7480));
        c.fill(polygon({{20, 2}, {20, 8}, {26, 8}}), QColor(0xffd0d8e0), QColor(0xff6a7480));
        break;
    default:
        drawFolder(c, look);
        break;
    }
}

// s scales every measure about (cx, cy); the shackle's feet are at cy, and the body starts half a
// unit higher, so the body covers them.
void drawPadlock(Canvas &c, QColor ink, qreal cx, qreal cy, qreal s)
{
    QPainterPath shackle;
    shackle.moveTo(cx - 3.6 * s, cy);
    shackle.lineTo(cx - 3.6 * s, cy - 3 * s);
    // The arc's box is centred at (cx, cy - 3s). Starting from 180 degrees and sweeping -180 goes
    // over the top, from the left leg to the right.
    shackle.arcTo(QRectF(cx - 3.6 * s, cy - 6.6 * s, 7.2 * s, 7.2 * s), 180, -180);
    shackle.lineTo(cx + 3.6 * s, cy);
    c.rimmed(shackle, QColor(0xff9aa0a8), 1.8 * s);
    c.solid(roundRect(cx - 5.5 * s, cy - 0.5 * s, 11 * s, 9 * s, 1.5 * s), ink);
    c.fill(disc(cx, cy + 3 * s, 1.3 * s), QColor(0xff3a2a00));
    c.fill(roundRect(cx - 0.6 * s, cy + 3 * s, 1.2 * s, 3.2 * s, 0.4 * s), QColor(0xff3a2a00));
}

// The handle is stroked first so the lens covers its inner end. The lens fill is partly
// transparent (alpha 0xc0), so whatever lies under it shows through.
void drawMagnifier(Canvas &c, QColor ink, qreal cx, qreal cy, qreal s)
{
    c.stroke(line({{cx + 5.5 * s, cy + 5.5 * s}, {cx + 13 * s, cy + 13 * s}}), QColor(0xff5a3a20),
             4.5 * s);
    c.fill(disc(cx, cy, 7.5 * s), QColor(0xc0c8e4f8), ink, 2.4 * s);
    c.stroke(line({{cx - 3.5 * s, cy - 1.5 * s}, {cx - 1.5 * s, cy - 3.8 * s}}), Qt::white, 1.4 * s);
}

// Called twice for folder bases: from drawFolder with inside true, between the folder's back and
// front, and from render with inside false, on top of everything. Base::None and Base::Page only
// get the second call.
void drawMotif(Canvas &c, const IconLook &look, bool inside)
{
    const QColor ink = QColor::fromRgba(look.ink);
    const QColor dark = edgeOf(ink);
    QPainter &p = c.p;
    // In the inside pass every motif but Papers returns at once, so each other motif is drawn only
    // once.
    if (inside) {
        // Only messy papers sit between the back and the front of a folder.
        if (look.motif == Motif::Papers) {
            const QColor rule(0xff9aa6b4);
            for (const auto &[x, angle] : {std::pair<qreal, qreal>{9, -18}, {17, 6}, {24, 26}}) {
                // Three sheets centred at y 9, tilted -18, 6 and 26 degrees; each stands 14 units
                // tall, so its top rises above the back and its lower part is hidden by the front
                // from y 12 down.
                c.around({x, 9}, angle, 1.0, [&] {
                    c.fill(QPainterPath(roundRect(-4, -7, 8, 14, 0.5)), Qt::white,
                           QColor(0xff7a7a7a));
                    c.stroke(line({{-2.5, -4}, {2.5, -4}}), rule, 0.8);
                    c.stroke(line({{-2.5, -1.5}, {2.5, -1.5}}), rule, 0.8);
                });
            }
        }
        return;
    }
    switch (look.motif) {
    case Motif::None:
        break;
    // The outside pass for Papers adds a scribble across the front; the sheets themselves were
    // drawn in the inside pass.
    case Motif::Papers: {
        QPainterPath scribble;
        scribble.moveTo(6, 21);
        scribble.cubicTo(9, 14, 11, 27, 14, 20);
        scribble.cubicTo(16, 14, 18, 27, 21, 20);
        scribble.cubicTo(23, 15, 25, 25, 27, 21);
        c.stroke(scribble, ink, 1.4);
        break;
    }
    case Motif::Foot:
        // The sole and toes are built upright around the origin. around then turns them -14
        // degrees at 0.86 scale about (16.5, 21.3).
        c.around({16.5, 21.3}, -14, 0.86, [&] {
            // A right sole: wide ball, narrow inner arch, round heel; five toes.
            QPainterPath foot;
            foot.moveTo(-3.5, -1);
            foot.cubicTo(-3.8, -4.5, 3.8, -5.5, 3.8, -1.5);
            foot.cubicTo(3.8, 1.5, 2.2, 3, 2.4, 5.5);
            foot.cubicTo(2.6, 8.5, -2.8, 8.5, -2.6, 5.5);
            foot.cubicTo(-2.4, 3.5, -1.5, 2.5, -3.5, -1);
            foot.closeSubpath();
            foot.addEllipse(QPointF(-2.6, -7.4), 1.8, 1.8);
            foot.addEllipse(QPointF(0.7, -8.3), 1.25, 1.25);
            foot.addEllipse(QPointF(3.0, -7.7), 1.1, 1.1);
            foot.addEllipse(QPointF(4.8, -6.4), 0.95, 0.95);
            foot.addEllipse(QPointF(6.0, -4.7), 0.85, 0.85);
            // Stretching x by 1.35 after building the shape widens the foot without reworking
            // every coordinate.
            c.fill(QTransform::fromScale(1.35, 1.0).map(foot), ink);
        });
        break;
    case Motif::Paw: {
        // A wide pad with four toe ellipses in an arch above it, all filled as one path.
        QPainterPath paw = ellipse(17, 23.5, 4.4, 3.6);
        paw.addEllipse(QPointF(11, 19), 1.8, 2.3);
        paw.addEllipse(QPointF(14.4, 15.8), 1.8, 2.3);
        paw.addEllipse(QPointF(19.6, 15.8), 1.8, 2.3);
        paw.addEllipse(QPointF(23, 19), 1.8, 2.3);
        c.fill(paw, ink);
        break;
    }
    // A dark plate with digits stroked in ink: a bar, an oval and a bar, that is "1 0 1".
    case Motif::Bits:
        c.fill(roundRect(8, 14, 19, 12, 2), QColor(0xff1e2b22), QColor(0xff0a100c));
        c.stroke(line({{12, 17}, {12, 23}}), ink, 2.0);
        c.stroke(ellipse(17.5, 20, 2.0, 3.0), ink, 1.6);
        c.stroke(line({{23, 17}, {23, 23}}), ink, 2.0);
        break;
    case Motif::Splash:
        // Drawn with no base, so the splash of radius 12 fills the grid; the translucent white
        // ellipse is a highlight.
        c.solid(splash(16, 16, 12), ink, 1.2);
        c.fill(ellipse(13, 13, 3, 2), QColor(255, 255, 255, 110));
        break;
    case Motif::Briefcase:
        // The handle is stroked before the case so that its lower part is hidden behind the case.
        c.stroke(roundRect(14.5, 12, 9, 6, 2), dark, 2.0);
        c.solid(roundRect(9, 16, 20, 12, 2), ink);
        c.stroke(line({{9.5, 21}, {28.5, 21}}), dark, 1.0);
        c.solid(roundRect(17.2, 19.2, 3.6, 3.6, 0.6), QColor(0xffe8c040));
        break;
    case Motif::Sparkles:
        // One large and two small four-point stars, all outlined in the same dark amber.
        c.fill(star(19, 19.5, 8.5, 2.2), ink, QColor(0xffa06800), 1.0);
        c.fill(star(9.5, 16, 4, 1.2), ink, QColor(0xffa06800), 0.8);
        c.fill(star(26, 25.5, 3.4, 1.0), ink, QColor(0xffa06800), 0.8);
        break;
    case Motif::Camera:
        // The bump on top comes first so that the body covers its lower edge.
        c.fill(polygon({{12.5, 16}, {14, 12.5}, {21, 12.5}, {22.5, 16}}), ink, Qt::black);
        c.fill(roundRect(7, 15, 22, 13, 2), ink, Qt::black);
        c.fill(disc(18, 21.5, 5), QColor(0xffc9d3dc), QColor(0xff1a1a1a));
        c.fill(disc(18, 21.5, 3), QColor(0xff3a70b0));
        c.fill(disc(17, 20.5, 1), Qt::white);
        c.fill(roundRect(24, 16.8, 3, 2, 0.5), QColor(0xfff2f2f2));
        break;
    case Motif::Check:
        // The rimmed stroke keeps the tick readable against the manila front.
        c.rimmed(line({{8, 20}, {14, 26}, {26, 11}}), ink, 3.4);
        break;
    case Motif::Hazard: {
        // Clipping to the band keeps the slanted stripes from spilling above or below it; the clip
        // is dropped before the edge lines are stroked.
        const QRectF band(2, 15.5, 28, 9);
        c.p.save();
        c.p.setClipRect(band);
        c.fill(QPainterPath([&] { QPainterPath b; b.addRect(band); return b; }()), ink);
        // Stripes are 3.5 wide, repeat every 7 and slant 9 across the band. Starting at x = -8
        // covers the band's left end; x goes -8, -1, 6, 13, 20, 27, so there are six stripes.
        for (qreal x = -8; x < 32; x += 7)
            c.fill(polygon({{x, 24.5}, {x + 3.5, 24.5}, {x + 12.5, 15.5}, {x + 9, 15.5}}),
                   QColor(0xff202020));
        c.p.restore();
        c.stroke(line({{2, 15.5}, {30, 15.5}}), QColor(0xff202020), 1.0);
        c.stroke(line({{2, 24.5}, {30, 24.5}}), QColor(0xff202020), 1.0);
        break;
    }
    case Motif::Crack:
        // The main crack runs the full height of the folder; the two shorter strokes branch off
        // from its bends at (14, 17) and (19.5, 21).
        c.stroke(line({{15, 4}, {13, 8}, {17.5, 13}, {14, 17}, {19.5, 21}, {16, 25}, {18, 28}}),
                 ink, 1.8);
        c.stroke(line({{14, 17}, {9.5, 19.5}}), ink, 1.2);
        c.stroke(line({{19.5, 21}, {24, 22}}), ink, 1.2);
        break;
    case Motif::Falling:
        // Three short slanted motion strokes above the tilted folder and a ground line under it.
        for (const auto &[x, y] : {std::pair<qreal, qreal>{4, 2}, {9, 0.5}, {14, 1.5}})
            c.stroke(line({{x - 1.5, y}, {x + 1.5, y + 4}}), ink, 1.2);
        c.stroke(line({{5, 31}, {29, 31}}), ink, 1.2);
        break;
    case Motif::EightBall:
        // A black ball with a sheen, a white disc, and two stacked rings that make the 8.
        c.fill(disc(20, 20, 8.5), ink, Qt::black);
        c.fill(ellipse(16.5, 16, 2.4, 1.4), QColor(255, 255, 255, 90));
        c.fill(disc(20, 19, 3.8), Qt::white);
        c.stroke(disc(20, 17.7, 1.1), Qt::black, 0.8);
        c.stroke(disc(20, 20.3, 1.35), Qt::black, 0.8);
        break;
    case Motif::Flower:
        c.stroke(line({{19, 22}, {19, 30}}), QColor(0xff2e8b3a), 1.6);
        // Five petals 72 degrees apart, the first straight up, each 4.4 from the centre; the
        // centre disc drawn last covers their inner ends.
        for (int i = 0; i < 5; ++i) {
            const qreal a = 2 * M_PI * i / 5 - M_PI / 2;
            c.solid(disc(19 + 4.4 * qCos(a), 19.5 + 4.4 * qSin(a), 3.3), ink, 0.8);
        }
        c.fill(disc(19, 19.5, 2.7), QColor(0xffffd23f), QColor(0xffc98a00), 0.8);
        break;
    case Motif::Die:
        // A five-pip face built around the origin, then turned 14 degrees.
        c.around({19.5, 20}, 14, 1.0, [&] {
            c.solid(roundRect(-7.5, -7.5, 15, 15, 3), ink);
            for (const auto &[x, y] : {std::pair<qreal, qreal>{-3.6, -3.6}, {3.6, -3.6}, {0, 0},
                                       {-3.6, 3.6}, {3.6, 3.6}})
                c.fill(disc(x, y, 1.5), Qt::white);
        });
        break;
    case Motif::Smiley: {
        // A yellow face with two eyes and a quadratic smile whose control point dips to y 27.
        c.fill(disc(20, 20, 8.5), ink, QColor(0xff7a5a00), 1.2);
        c.fill(ellipse(17.2, 17.5, 1.1, 1.6), QColor(0xff3a2a00));
        c.fill(ellipse(22.8, 17.5, 1.1, 1.6), QColor(0xff3a2a00));
        QPainterPath smile;
        smile.moveTo(15.5, 21.5);
        smile.quadTo(20, 27, 24.5, 21.5);
        c.stroke(smile, QColor(0xff3a2a00), 1.6);
        break;
    }
    case Motif::Flame: {
        // An outer flame with a notch on the left and a tall tip at (21, 8.5), and a smaller
        // yellow flame drawn over its base.
        QPainterPath outer;
        outer.moveTo(19, 30);
        outer.cubicTo(12, 30, 10, 23.5, 12.5, 18.5);
        outer.cubicTo(13.5, 20.5, 15, 21, 15.8, 20.5);
        outer.cubicTo(14.8, 15.5, 17.5, 11, 21, 8.5);
        outer.cubicTo(20.5, 13.5, 27.5, 16.5, 27, 23);
        outer.cubicTo(26.6, 27, 23.5, 30, 19, 30);
        c.solid(outer, ink);
        QPainterPath inner;
        inner.moveTo(19.5, 28.6);
        inner.cubicTo(16.3, 28.6, 15.3, 25.5, 16.8, 22.8);
        inner.cubicTo(17.8, 23.8, 18.8, 23.8, 19.1, 22.2);
        inner.cubicTo(19.5, 19.5, 21, 18, 22.2, 17);
        inner.cubicTo(22.2, 20, 24.8, 22, 24.3, 24.8);
        inner.cubicTo(23.9, 27.2, 22, 28.6, 19.5, 28.6);
        c.fill(inner, QColor(0xffffd23f));
        break;
    }
    case Motif::Exclaim:
        // Exclaim and Info use the same disc; Exclaim puts the bar above the dot, and Info puts
        // the dot above the bar.
        c.solid(disc(20, 20, 8.5), ink);
        c.stroke(line({{20, 15}, {20, 21}}), Qt::white, 2.8);
        c.fill(disc(20, 25, 1.6), Qt::white);
        break;
    case Motif::Info:
        c.solid(disc(20, 20, 8.5), ink);
        c.fill(disc(20, 15.4, 1.6), Qt::white);
        c.stroke(line({{20, 19}, {20, 25}}), Qt::white, 2.8);
        break;
    case Motif::ArrowIn:
        // Rotated 180 degrees, the arrow points down with its tip at y 25 and its tail at y 4. Its
        // head starts 7.7 above the tip, at y 17.3.
        c.solid(arrow({20, 25}, 180, 21, 7), ink);
        break;
    case Motif::ArrowOut:
        // Angle 0 points up: the tip is at y 1.5 and the tail at 22.5, so the arrow rises out of
        // the folder's top.
        c.solid(arrow({20, 1.5}, 0, 21, 7), ink);
        break;
    case Motif::Infinity: {
        // A lemniscate of Bernoulli with a = 11 about (16, 20): t = 0 gives (27, 20), t = pi/2
        // gives the crossing at (16, 20), and t = pi gives (5, 20).
        const QPainterPath loop = traced(64, [](int i) {
            const qreal t = 2 * M_PI * i / 64;
            const qreal d = 1 + qSin(t) * qSin(t);
            return QPointF(16 + 11 * qCos(t) / d, 20 + 11 * qSin(t) * qCos(t) / d);
        });
        c.rimmed(loop, ink, 2.6);
        break;
    }
    case Motif::Jet:
        // The fuselage is a rounded bar with swept wings and smaller tail fins united to it, built
        // pointing up and then turned 45 degrees.
        c.around({18, 18}, 45, 1.0, [&] {
            QPainterPath jet = roundRect(-1.8, -11, 3.6, 20, 1.8);
            jet = jet.united(polygon({{1.4, -3.5}, {11, 3}, {11, 5.2}, {1.4, 2}, {-1.4, 2},
                                      {-11, 5.2}, {-11, 3}, {-1.4, -3.5}}));
            jet = jet.united(polygon({{1, 4.5}, {5.5, 8}, {5.5, 9.6}, {1, 8.6}, {-1, 8.6},
                                      {-5.5, 9.6}, {-5.5, 8}, {-1, 4.5}}));
            c.solid(jet.simplified(), ink);
        });
        break;
    case Motif::Drips:
        // Three drops of different sizes; the first reaches down to y 31.54.
        c.solid(teardrop(10, 24.5, 2.2), ink, 0.8);
        c.solid(teardrop(20.5, 25.5, 1.8), ink, 0.8);
        c.solid(teardrop(26, 18, 1.6), ink, 0.8);
        break;
    case Motif::Padlock:
        // Padlock sits at the folder's lower right at normal size; BigPadlock is the same lock at
        // 1.5 scale, centred on the grid for the command.
        drawPadlock(c, ink, 21, 19.5, 1.0);
        break;
    case Motif::BigPadlock:
        drawPadlock(c, ink, 16, 15.5, 1.5);
        break;
    case Motif::Koru: {
        // An outward spiral through 1.6 turns (3.2 pi) whose radius grows from 1 to about 8. It
        // ends near (10.5, 14.8).
        QPainterPath spiral = traced(48, [](int i) {
            const qreal a = 3.2 * M_PI * i / 48;
            const qreal r = 1.0 + 0.7 * a;
            return QPointF(17 + r * qCos(a), 19.5 + r * qSin(a));
        });
        // The curve goes on from the spiral's end to a tail at (13, 28).
        spiral.cubicTo(7, 24, 9, 28, 13, 28);
        c.stroke(spiral, QColor(0xff1a1a1a), 3.2);
        c.stroke(spiral, ink, 1.6);
        break;
    }
    case Motif::Bomb:
        // The fuse is stroked first so the ball covers its base. The cap and the five-point spark
        // go on afterwards, over the ball.
        c.stroke(line({{23, 14}, {25, 11}, {24.5, 9.5}, {26.5, 7.5}}), QColor(0xff6b4a2a), 1.5);
        c.fill(disc(18.5, 21, 7.5), ink, Qt::black);
        c.fill(ellipse(15.5, 17.5, 2.2, 1.3), QColor(255, 255, 255, 100));
        c.around({22.5, 15}, 45, 1.0, [&] { c.fill(roundRect(-2, -1.5, 4, 3, 0.5), QColor(0xff555555)); });
        c.fill(star(27, 6.5, 4.5, 1.5, 5), QColor(0xffffb020), QColor(0xffe05010), 0.8);
        break;
    case Motif::Coin: {
        c.fill(disc(20, 20, 8.5), ink, QColor(0xff8a6000), 1.2);
        c.stroke(disc(20, 20, 6.4), QColor(0xffb98a00), 0.8);
        QPainterPath dollar;
        // The S is three cubics. moveTo then starts a separate vertical bar, so both parts are
        // stroked in one call.
        dollar.moveTo(22.6, 17);
        dollar.cubicTo(21.8, 15.4, 17.4, 15.4, 17.4, 17.9);
        dollar.cubicTo(17.4, 20.2, 22.6, 19.7, 22.6, 22.2);
        dollar.cubicTo(22.6, 24.8, 18.1, 24.8, 17.3, 23.2);
        dollar.moveTo(20, 14);
        dollar.lineTo(20, 26);
        c.stroke(dollar, QColor(0xff7a5200), 1.6);
        break;
    }
    case Motif::Bandages: {
        p.save();
        // Clipping to the folder's silhouette makes the strips, drawn edge to edge from x 0 to 32,
        // stop at the folder's outline.
        p.setClipPath(folderBack().united(folderFront(Base::Folder)));
        for (const auto &[y1, y2] : {std::pair<qreal, qreal>{9, 5}, {15, 19}, {23.5, 17.5}, {29, 26}})
            c.rimmed(line({{0, y1}, {32, y2}}), ink, 3.0);
        p.restore();
        // The eyes are drawn after the clip is dropped, between the strips.
        c.fill(disc(12.5, 13.6, 1.1), Qt::black);
        c.fill(disc(17.5, 14.2, 1.1), Qt::black);
        break;
    }
    case Motif::Notes: {
        // The note heads are tilted ellipses; the stems rise from the heads' right sides, and the
        // polygon joins their tops as a beam.
        c.around({12.5, 25}, -20, 1.0, [&] { c.fill(ellipse(0, 0, 3, 2.2), ink); });
        c.around({22.5, 23}, -20, 1.0, [&] { c.fill(ellipse(0, 0, 3, 2.2), ink); });
        c.stroke(line({{15.2, 24.2}, {15.2, 13}}), ink, 1.6);
        c.stroke(line({{25.2, 22.2}, {25.2, 11}}), ink, 1.6);
        c.fill(polygon({{14.4, 12.6}, {26, 10.4}, {26, 14}, {14.4, 16.2}}), ink);
        break;
    }
    case Motif::Question:
        // The hook is designed around (16, 16), so the translate moves it to (20, 20) at 0.8
        // scale. A wide white stroke under the ink one gives a halo.
        c.around({20, 20}, 0, 0.8, [&] {
            p.translate(-16, -16);
            c.stroke(questionHook(), Qt::white, 6.2);
            c.stroke(questionHook(), ink, 3.6);
            c.fill(disc(16, 25, 2.8), Qt::white);
            c.fill(disc(16, 25, 2.0), ink);
        });
        break;
    case Motif::Recycle: {
        const QPointF centre(20, 20);
        const qreal r = 6.8;
        // Two 125-degree arcs starting at 30 and 210 degrees leave two 55-degree gaps; Qt arc
        // angles run counter-clockwise.
        for (const qreal start : {30.0, 210.0}) {
            QPainterPath arc;
            const QRectF box(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
            arc.arcMoveTo(box, start);
            arc.arcTo(box, start, 125);
            c.rimmed(arc, ink, 2.6);
            const qreal end = qDegreesToRadians(start + 125);
            // y is negated because Qt's arc angles grow counter-clockwise while y grows downward.
            // The first arc ends at 155 degrees, at about (13.84, 17.13).
            const QPointF at = centre + QPointF(r * qCos(end), -r * qSin(end));
            const QPointF out(qCos(end), -qSin(end));
            // The tangent in the direction the arc travels. The head's tip sits 3.6 along it, and
            // its base runs 3.2 either side along the radius.
            const QPointF ahead(-qSin(end), -qCos(end));
            c.solid(polygon({at + ahead * 3.6, at + out * 3.2, at - out * 3.2}), ink, 0.8);
        }
        break;
    }
    case Motif::Ruler:
        c.around({17, 21}, -30, 1.0, [&] {
            c.fill(roundRect(-13, -3.8, 26, 7.6, 0.8), ink, QColor(0xff50565e));
            // Eleven ticks 2.2 apart, from -11 to 11. Even ticks run down to -0.2 (3.6 long) and
            // odd ones to -1.8 (2.0 long).
            for (int i = 0; i <= 10; ++i) {
                const qreal x = -11 + 2.2 * i;
                c.stroke(line({{x, -3.8}, {x, i % 2 ? -1.8 : -0.2}}), QColor(0xff30343a), 0.8);
            }
        });
        break;
    case Motif::Slime: {
        // A top band, four drips of different lengths and a blob above the band, united and
        // simplified so one outline goes round the whole mass.
        QPainterPath goo = roundRect(1.5, 11, 29, 5, 1);
        for (const auto &[x, length] : {std::pair<qreal, qreal>{5, 8}, {12.5, 12}, {19.5, 6}, {25.5, 10}})
            goo = goo.united(roundRect(x, 12, 3.4, length, 1.7));
        goo = goo.united(roundRect(11, 6.5, 14, 3, 1.5));
        c.solid(goo.simplified(), ink);
        c.fill(disc(9, 13.2, 0.9), QColor(255, 255, 255, 170));
        c.fill(disc(14, 19, 0.8), QColor(255, 255, 255, 170));
        break;
    }
    case Motif::Smoke: {
        // Four overlapping puffs rising to the upper right; simplified merges them before the
        // outline is drawn.
        QPainterPath puffs = disc(19, 10, 3.8);
        puffs.addEllipse(QPointF(24, 6), 4.2, 4.2);
        puffs.addEllipse(QPointF(17.5, 4), 3.0, 3.0);
        puffs.addEllipse(QPointF(28.2, 2.6), 2.6, 2.6);
        c.solid(puffs.simplified(), ink);
        break;
    }
    case Motif::Steam:
        // Three S-shaped wisps, each rising from y 14 to 1.5.
        for (const qreal x : {11.0, 17.0, 23.0}) {
            QPainterPath wisp;
            wisp.moveTo(x, 14);
            wisp.cubicTo(x - 3.5, 10.5, x + 3.5, 6, x, 1.5);
            c.stroke(wisp, ink, 2.6);
        }
        break;
    case Motif::Sticky:
        // A note with its lower-right corner turned up, two ruled lines and a red pin, built
        // around the origin and turned 8 degrees.
        c.around({20.5, 20.5}, 8, 1.0, [&] {
            c.fill(polygon({{-7, -7}, {7, -7}, {7, 3.5}, {3.5, 7}, {-7, 7}}), ink,
                   QColor(0xffa08a10));
            c.fill(polygon({{7, 3.5}, {3.5, 3.5}, {3.5, 7}}), QColor(0xffe0c850), QColor(0xffa08a10));
            c.stroke(line({{-4.5, -1.5}, {4.5, -1.5}}), QColor(0xffa08a10), 0.8);
            c.stroke(line({{-4.5, 1.5}, {2, 1.5}}), QColor(0xffa08a10), 0.8);
            c.fill(disc(0, -5.5, 2.0), QColor(0xffe0302a), QColor(0xff801010), 0.8);
        });
        break;
    case Motif::Clock:
        c.fill(disc(20, 20, 8.5), ink, QColor(0xff2a2a2a), 1.6);
        // Four ticks at 0, 90, 180 and 270 degrees, between radius 5.6 and 6.6.
        for (int i = 0; i < 4; ++i) {
            const qreal a = M_PI / 2 * i;
            c.stroke(line({{20 + 5.6 * qCos(a), 20 + 5.6 * qSin(a)},
                           {20 + 6.6 * qCos(a), 20 + 6.6 * qSin(a)}}),
                     QColor(0xff2a2a2a), 1.0);
        }
        c.stroke(line({{20, 14.5}, {20, 20}, {24, 21.5}}), QColor(0xff2a2a2a), 1.6);
        c.fill(disc(20, 20, 0.9), QColor(0xffd03020));
        break;
    case Motif::Heart:
        c.solid(heart(19, 20.5, 1.05), ink);
        c.fill(ellipse(15.5, 16.5, 1.6, 1.0), QColor(255, 255, 255, 140));
        break;
    case Motif::Waves:
        // Two rows, each of three cubic humps 8.5 wide from x 3.5 to 29.
        for (const qreal y : {17.5, 23.5}) {
            QPainterPath wave;
            wave.moveTo(3.5, y);
            for (int i = 0; i < 3; ++i) {
                const qreal x = 3.5 + 8.5 * i;
                // The lift alternates, so the first and third humps rise (negative y is up) and
                // the middle one dips.
                const qreal lift = (i % 2) ? 2.6 : -2.6;
                wave.cubicTo(x + 2.5, y + lift, x + 6, y + lift, x + 8.5, y);
            }
            c.stroke(wave, ink, 2.4);
        }
        break;
    case Motif::Plaster:
        // Two strips crossed at plus and minus 40 degrees, each with its pad; the red dot at the
        // crossing and the drop go on after both strips.
        for (const qreal angle : {40.0, -40.0}) {
            c.around({18, 20}, angle, 1.0, [&] {
                c.fill(roundRect(-11, -3, 22, 6, 2.8), ink, QColor(0xffa0704a), 0.9);
                c.fill(roundRect(-3, -2.2, 6, 4.4, 0.8), QColor(0xffe2a880));
            });
        }
        c.fill(disc(18, 20, 1.2), QColor(0xffd02020));
        c.fill(teardrop(9, 23, 1.3), QColor(0xffd02020));
        break;
    case Motif::TextLines:
        // Four full lines and a shorter last line, which ends at x 17.
        for (const auto &[y, end] : {std::pair<qreal, qreal>{10, 22}, {14, 22}, {18, 22}, {22, 22}, {26, 17}})
            c.stroke(line({{10, y}, {end, y}}), ink, 1.4);
        break;
    case Motif::Table:
        // The header row is filled before the grid, so the grid lines stay on top of it.
        c.fill(QPainterPath(roundRect(9.5, 10, 13, 4, 0)), QColor(0xff9cc3e8));
        c.stroke(roundRect(9.5, 10, 13, 16, 0), ink, 1.0);
        for (const qreal y : {14.0, 18.0, 22.0})
            c.stroke(line({{9.5, y}, {22.5, y}}), ink, 1.0);
        c.stroke(line({{14.5, 10}, {14.5, 26}}), ink, 1.0);
        break;
    case Motif::Picture:
        c.fill(roundRect(3, 6, 26, 20, 1), Qt::white, QColor(0xff6a7480));
        p.save();
        // The clip keeps the mountain polygon, which starts at x 4 and ends at 28, and the sun
        // inside the 21 by 15 window.
        p.setClipRect(QRectF(5.5, 8.5, 21, 15));
        c.fill(QPainterPath(roundRect(5.5, 8.5, 21, 15, 0)), QColor(0xff8ccbf0));
        c.fill(polygon({{4, 24}, {12, 13.5}, {17.5, 20}, {20.5, 17}, {28, 24}}), ink);
        c.fill(disc(22, 12.5, 2.4), QColor(0xffffd23f));
        p.restore();
        break;
    case Motif::Globe: {
        // A disc of radius 12.5 with a meridian ellipse, a vertical and a horizontal centre line,
        // and two shorter parallels.
        c.fill(disc(16, 16, 12.5), ink, edgeOf(ink), 1.2);
        const QColor grid(0xffd4e8ff);
        c.stroke(ellipse(16, 16, 5.5, 12.5), grid, 1.1);
        c.stroke(line({{16, 3.5}, {16, 28.5}}), grid, 1.1);
        c.stroke(line({{3.5, 16}, {28.5, 16}}), grid, 1.1);
        c.stroke(line({{6, 9.5}, {26, 9.5}}), grid, 1.0);
        c.stroke(line({{6, 22.5}, {26, 22.5}}), grid, 1.0);
        break;
    }
    case Motif::Floppy:
        // The body has its top-right corner cut; the shutter, its slot and the label are layered
        // on top in that order.
        c.solid(polygon({{3, 3}, {25, 3}, {29, 7}, {29, 29}, {3, 29}}), ink);
        c.fill(QPainterPath(roundRect(9, 3, 14, 9, 0.5)), QColor(0xffc8d0d8), QColor(0xff5a6570));
        c.fill(QPainterPath(roundRect(17.5, 4.5, 3, 6, 0.3)), QColor(0xff33404a));
        c.fill(QPainterPath(roundRect(7, 16, 18, 13, 1)), Qt::white, QColor(0xff5a6570));
        c.stroke(line({{10, 20}, {22, 20}}), QColor(0xff9aa6b4), 1.0);
        c.stroke(line({{10, 24}, {22, 24}}), QColor(0xff9aa6b4), 1.0);
        break;
    case Motif::Wand:
        // The stick runs to (18, 14); the white stroke over its last stretch marks the tip, and
        // the large five-point star sits just beyond.
        c.stroke(line({{4, 28}, {18, 14}}), ink, 3.4);
        c.stroke(line({{16, 16}, {18, 14}}), Qt::white, 2.2);
        c.fill(star(22.5, 9.5, 7, 3, 5), QColor(0xffffd23f), QColor(0xffc07800), 1.0);
        c.fill(star(9, 8, 2.8, 0.8), QColor(0xffffd23f), QColor(0xffc07800), 0.6);
        c.fill(star(27, 21, 2.8, 0.8), QColor(0xffffd23f), QColor(0xffc07800), 0.6);
        break;
    case Motif::Cross:
    case Motif::Plus:
        // The two share one shape: Cross is the plus turned 45 degrees.
        c.around({16, 16}, look.motif == Motif::Cross ? 45 : 0, 1.0,
                 [&] { c.solid(plusSign(12, 3.6, 1.5), ink, 1.2); });
        break;
    case Motif::PagePlus:
        // A smaller plus over the page's lower right.
        c.around({23, 24}, 0, 1.0, [&] { c.solid(plusSign(6, 2, 1), ink, 1.0); });
        break;
    case Motif::Form:
        c.fill(QPainterPath(roundRect(3, 5, 26, 23, 1)), Qt::white, QColor(0xff4a5868));
        c.fill(QPainterPath(roundRect(3, 5, 26, 5, 1)), ink, QColor(0xff4a5868));
        // Two rows of checkbox and text line, 6.5 apart; the tick is drawn afterwards in the first
        // box.
        for (const qreal y : {13.5, 20.0}) {
            c.fill(QPainterPath(roundRect(6, y, 4.5, 4.5, 0.5)), Qt::white, QColor(0xff4a5868), 0.9);
            c.stroke(line({{13, y + 2.25}, {25, y + 2.25}}), QColor(0xff8a96a4), 1.4);
        }
        c.stroke(line({{6.8, 15.8}, {8, 17}, {10.5, 13}}), QColor(0xff2ba84a), 1.4);
        break;
    case Motif::Magnifier:
        drawMagnifier(c, ink, 13, 13, 1.0);
        break;
    case Motif::FindNext:
        // A smaller lens higher up, with a green arrow under it: tip (15, 25), pointing right,
        // tail at x 2.
        drawMagnifier(c, ink, 16, 11, 0.85);
        c.solid(arrow({15, 25}, 90, 13, 5.5), QColor(0xff2ba84a));
        break;
    case Motif::Export:
        // Pointing right with its tip at the grid's right edge (x 31), so it sticks out past the
        // page that ends at x 26.
        c.solid(arrow({31, 19}, 90, 17, 6), ink);
        break;
    case Motif::Help:
        c.solid(disc(16, 16, 13), ink);
        // The hook is drawn at its designed place here, over a disc of radius 13 that spans 3 to
        // 29.
        c.stroke(questionHook(), Qt::white, 3.6);
        c.fill(disc(16, 25, 2.1), Qt::white);
        break;
    case Motif::Pencil:
        // Built with the tip at +y 14 and the eraser at -y, so the 45-degree turn points the tip
        // down to the left.
        c.around({16, 16}, 45, 1.0, [&] {
            c.fill(QPainterPath(roundRect(-3.5, -10, 7, 17, 0.5)), ink, QColor(0xff8a6a10));
            c.fill(polygon({{-3.5, 7}, {3.5, 7}, {0, 14}}), QColor(0xffebc99a), QColor(0xff8a6a10));
            c.fill(polygon({{-1.2, 11.6}, {1.2, 11.6}, {0, 14}}), QColor(0xff303030));
            c.fill(QPainterPath(roundRect(-3.5, -12.5, 7, 2.5, 0)), QColor(0xffa0a8b0));
            c.fill(QPainterPath(roundRect(-3.5, -15.5, 7, 3.2, 1.2)), QColor(0xfff08a8a),
                   QColor(0xffa04a4a));
        });
        break;
    case Motif::Bin:
        // The tapered body first, then the lid a shade darker, the handle, and three vertical
        // ribs.
        c.solid(polygon({{8, 10}, {24, 10}, {22.5, 29}, {9.5, 29}}), ink);
        c.solid(roundRect(5.5, 6.5, 21, 3.5, 1), ink.darker(115));
        c.stroke(roundRect(12.5, 3.5, 7, 3, 1), edgeOf(ink), 1.4);
        for (const qreal x : {12.5, 16.0, 19.5})
            c.stroke(line({{x, 13}, {x, 26}}), edgeOf(ink), 1.3);
        break;
    case Motif::Eye: {
        QPainterPath almond;
        // An almond eye from two quadratic curves meeting at x 2 and 30, with an iris, a pupil and
        // a glint.
        almond.moveTo(2, 16);
        almond.quadTo(16, 3, 30, 16);
        almond.quadTo(16, 29, 2, 16);
        c.fill(almond, Qt::white, QColor(0xff2a2a2a), 1.4);
        c.fill(disc(16, 16, 5.6), ink);
        c.fill(disc(16, 16, 2.6), Qt::black);
        c.fill(disc(14.3, 14.3, 1.2), Qt::white);
        break;
    }
    case Motif::ArrowUp:
        // Tip at y 2 and tail at 30, so the arrow spans the grid. ArrowDown mirrors it by turning
        // 180 degrees about a tip at y 30.
        c.solid(arrow({16, 2}, 0, 28, 12), ink, 1.2);
        break;
    case Motif::ArrowDown:
        c.solid(arrow({16, 30}, 180, 28, 12), ink, 1.2);
        break;
    case Motif::Gear:
        // Eight teeth between radius 10 and 13.5, with a hole of radius 4.2.
        c.solid(gear(16, 16, 13.5, 10, 8), ink, 1.2);
        break;
    case Motif::Funnel:
        // A cone narrowing to a spout that ends lower on the right (28) than on the left (25); the
        // lighter ellipse is the open rim.
        c.solid(polygon({{3, 5}, {29, 5}, {19, 17}, {19, 28}, {13, 25}, {13, 17}}), ink, 1.2);
        c.fill(ellipse(16, 5.5, 12.5, 1.8), ink.lighter(140), edgeOf(ink), 1.0);
        break;
    case Motif::Blank:
        // Grey ink comes from NeutralCommand, so a command key with no row still gets a visible
        // square.
        c.solid(roundRect(4, 4, 24, 24, 4), ink, 1.2);
        break;
    }
    // Checked after the switch, so the star goes on top of any motif, or alone when the motif is
    // None.
    if (look.fresh)
        c.fill(star(25.5, 6.5, 6.5, 1.9), QColor(0xffffd23f), QColor(0xffb07000), 1.0);
}

QImage render(const IconLook &look, int size)
{
    // The premultiplied format is filled transparent, so only what the shapes cover is visible.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in, so that one-pixel outlines on even grid lines stay sharp.
    painter.translate(0.5, 0.5);
    // Scaling after the half-pixel translate keeps that offset half a device pixel at every size;
    // at size 16, one grid unit is half a pixel.
    painter.scale(size / Grid, size / Grid);
    // Grid / size is the width of one device pixel in grid units, the floor that Canvas::pen
    // applies.
    Canvas canvas(painter, Grid / size);
    // The base comes first and the outside motif pass second, so motifs always sit on top; folder
    // bases have already run the inside pass during drawBase.
    drawBase(canvas, look);
    drawMotif(canvas, look, false);
    return image;
}

// N is deduced from the array, so the same function scans either table. The scan is linear and
// returns the first matching row.
template <std::size_t N>
const IconLook &lookUp(const IconLook (&table)[N], const QString &name, const IconLook &neutral)
{
    for (const IconLook &look : table) {
        // Compares each row's name with the requested one. A name that matches no row gets
        // neutral, which is a static object, so the returned reference stays valid.
        if (name == QLatin1String(look.name))
            return look;
    }
    return neutral;
}

// table is 'n' or 'c', so a node and a command of the same name never share a cache entry.
QImage cached(char table, const IconLook &look, int size)
{
    static QMutex mutex;
    static QHash<QString, QImage> pictures;
    // A size of 0 or less is treated as 1, so QImage always gets a real size.
    size = qMax(size, 1);
    // The key joins size, table letter and row name: for example, size 24 and node "Hot" give
    // "24nHot".
    const QString key = QString::number(size) + QLatin1Char(table) + QLatin1String(look.name);
    // The lock covers both the search and the render. A second thread asking for the same missing
    // key waits, then finds the first thread's image instead of rendering it again.
    QMutexLocker lock(&mutex);
    auto found = pictures.constFind(key);
    if (found != pictures.constEnd())
        return *found;
    QImage image = render(look, size);
    pictures.insert(key, image);
    return image;
}

} // namespace

// The node picture for name at size by size pixels; an unknown name gets the grey folder.
QImage NodeIconImage(const QString &name, int size)
{
    return cached('n', lookUp(NodeLooks, name, NeutralNode), size);
}

// The command picture for key; an unknown key gets the grey rounded square.
QImage CommandIconImage(const QString &key, int size)
{
    return cached('c', lookUp(CommandLooks, key, NeutralCommand), size);
}

} // namespace cairn
