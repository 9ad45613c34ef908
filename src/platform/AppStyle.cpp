#include "platform/AppStyle.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTextLayout>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace cairn {

namespace {

// Qt's raster engine hands a fill of about a hundred spans (a span is a run
// of one row, or one pixel of a line across the rows) to its thread pool.
// What is drawn on every paint is drawn a band of at most this many pixels
// at a time, which stays below that also for a rectangle's two sides.
constexpr int BandLength = 32;
// Pixels at each end of a slider taken from the style's drawing of a short
// slider there; the rows (or columns) between are all alike.
constexpr int SliderEnd = 12;

// What decides how a scroll bar's groove looks: its size, parts and state,
// its palette and the background it stands on.
QString grooveKey(const QStyleOptionSlider &bar, const QWidget *widget)
{
    const QWidget *parent = widget ? widget->parentWidget() : nullptr;
    return QStringLiteral("cairn-groove-%1-%2-%3-%4-%5-%6")
        .arg(int(bar.state))
        .arg(int(bar.activeSubControls))
        .arg(bar.palette.cacheKey())
        .arg(parent ? parent->palette().cacheKey() : 0)
        .arg(int(bar.direction))
        .arg(QString::number(int(bar.orientation)) + u'-' + QString::number(int(bar.subControls)) + u'-'
             + QString::number(bar.rect.width())
             + u'x' + QString::number(bar.rect.height()));
}

// The part `area` of a bar drawn from the origin: `under` (the groove, or
// nothing) with the style's drawing of `part` over it. A picture of the
// area's size is where the style's drawing is cut off for certain, and what
// lies under it is already there, so the band is what the style would have
// left there on the widget.
QPixmap band(const QStyle *style, const QStyleOptionSlider &part, const QWidget *widget,
             const QPixmap &under, const QRect &area)
{
    QPixmap band(area.size());
    band.fill(Qt::transparent);
    QPainter p(&band);
    p.translate(-area.topLeft());
    if (!under.isNull())
        p.drawPixmap(0, 0, under);
    style->drawComplexControl(QStyle::CC_ScrollBar, &part, &p, widget);
    return band;
}

// The picture as an opaque one when no pixel of it lets anything through:
// drawn then as a copy of its pixels rather than blended over what is
// under it, with the same result.
QPixmap opaqueIfSolid(const QPixmap &picture)
{
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        if (!std::all_of(row, row + image.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; }))
            return picture;
    }
    return QPixmap::fromImage(image.convertToFormat(QImage::Format_RGB32));
}

// The picture cached under key, made by make when it is not there.
template <typename Make>
QPixmap cached(const QString &key, Make make)
{
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = make();
        QPixmapCache::insert(key, picture);
    }
    return picture;
}

// Draws source of picture over target a few rows at a time (the rows of a
// picture as high as the target go with them; a lower one is stretched).
void drawInRows(QPainter *painter, const QRect &target, const QPixmap &picture, const QRect &source)
{
    for (int y = 0; y < target.height(); y += BandLength) {
        const int rows = std::min(BandLength, target.height() - y);
        const QRect from = source.height() == target.height()
            ? QRect(source.x(), source.y() + y, source.width(), rows)
            : source;
        painter->drawPixmap(QRect(target.x(), target.y() + y, target.width(), rows), picture, from);
    }
}

// Texts of one line kept laid out, a few screens' worth.
constexpr int KeptLines = 256;

} // namespace

// A text laid out once: a line as the painter lays out one it draws (its
// mnemonic marks taken out and the marked letters underlined, at no width
// limit, placed where the font's lines fall on whole pixels), or a row's as
// the style lays it out.
struct AppStyle::KeptLine {
    QTextLayout layout;
    qreal width = 0;
    qreal height = 0;
};

const QString &AppStyle::fontKey(const QFont &font) const
{
    if (font != m_linesFont) {
        m_linesFont = font;
        m_linesFontKey = font.key();
    }
    return m_linesFontKey;
}

const AppStyle::KeptLine *AppStyle::kept(const QString &key) const
{
    const auto line = m_lines.constFind(key);
    return line == m_lines.cend() ? nullptr : line->get();
}

const AppStyle::KeptLine &AppStyle::keep(const QString &key, std::shared_ptr<KeptLine> line) const
{
    if (m_lines.size() >= KeptLines)
        m_lines.clear();
    m_lines.insert(key, line);
    return *line;
}

const AppStyle::KeptLine &AppStyle::keptLine(const QFont &font, int flags, const QString &text) const
{
    const int mnemonics = flags & (Qt::TextShowMnemonic | Qt::TextHideMnemonic);
    const QString key = u'L' + QString::number(mnemonics) + QChar(0x1f) + fontKey(font) + QChar(0x1f) + text;
    if (const KeptLine *line = kept(key))
        return *line;

    QString shown = text;
    QList<QTextLayout::FormatRange> underlined;
    if (mnemonics && text.contains(u'&')) {
        shown.clear();
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text.at(i) == u'&') {
                if (++i == text.size())
                    break;
                if (text.at(i) != u'&' && !(flags & Qt::TextHideMnemonic)) {
                    QTextLayout::FormatRange range;
                    range.start = int(shown.size());
                    range.length = 1;
                    range.format.setFontUnderline(true);
                    underlined.append(range);
                }
            }
            shown += text.at(i);
        }
    }
    auto line = std::make_shared<KeptLine>();
    line->layout.setText(shown);
    line->layout.setFont(font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    line->layout.setTextOption(option);
    line->layout.setCacheEnabled(true);
    line->layout.setFormats(underlined);
    const qreal leading = QFontMetricsF(font).leading();
    line->height = -leading;
    line->layout.beginLayout();
    for (QTextLine each = line->layout.createLine(); each.isValid(); each = line->layout.createLine()) {
        each.setLineWidth(0x01000000);
        line->height = std::ceil(line->height + leading);
        each.setPosition(QPointF(0, line->height));
        line->height += each.ascent() + each.descent();
        line->width = std::max(line->width, each.naturalTextWidth());
    }
    line->layout.endLayout();
    return keep(key, line);
}

const AppStyle::KeptLine &AppStyle::keptRow(const QStyleOptionViewItem &option, int width) const
{
    // Laid out as the style lays out a row's text to draw it.
    const QString key = u'R' + QString::number(width) + QChar(0x1f) + fontKey(option.font) + QChar(0x1f) + option.text;
    if (const KeptLine *line = kept(key))
        return *line;
    auto line = std::make_shared<KeptLine>();
    line->layout.setText(option.text);
    line->layout.setFont(option.font);
    QTextOption textOption;
    textOption.setWrapMode(QTextOption::ManualWrap);
    textOption.setTextDirection(option.direction);
    textOption.setAlignment(QStyle::visualAlignment(option.direction, option.displayAlignment));
    line->layout.setTextOption(textOption);
    line->layout.setCacheEnabled(true);
    line->layout.beginLayout();
    for (QTextLine each = line->layout.createLine(); each.isValid(); each = line->layout.createLine()) {
        each.setLineWidth(width);
        each.setPosition(QPointF(0, line->height));
        line->height += each.height();
    }
    line->layout.endLayout();
    return keep(key, line);
}

bool AppStyle::drawItemRow(const QStyleOptionViewItem &opt, QPainter *painter, const QWidget *widget) const
{
    // A row of one line, left to right and never elided, as a tree of
    // names has them.
    const bool oneLine = !opt.text.isEmpty() && opt.textElideMode == Qt::ElideNone
                         && !(opt.features & QStyleOptionViewItem::WrapText) && !(opt.state & State_Editing)
                         && opt.direction == Qt::LeftToRight && !opt.text.contains(u'\n')
                         && !opt.text.contains(QChar::LineSeparator);
    if (!oneLine)
        return false;

    // The row without its text (where the style puts a row's text does not
    // depend on the text) and without its focus frame, which is drawn over
    // the text.
    QStyleOptionViewItem bare = opt;
    bare.text.clear();
    bare.state &= ~State_HasFocus;
    QProxyStyle::drawControl(CE_ItemViewItem, &bare, painter, widget);

    const int margin = pixelMetric(PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect area = subElementRect(SE_ItemViewItemText, &bare, widget).adjusted(margin, 0, -margin, 0);
    const KeptLine &line = keptRow(opt, area.width());
    QPalette::ColorGroup group = opt.state & State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(opt.state & State_Active))
        group = QPalette::Inactive;

    painter->save();
    painter->setClipRect(opt.rect, Qt::IntersectClip);
    painter->setPen(opt.palette.color(group, opt.state & State_Selected ? QPalette::HighlightedText : QPalette::Text));
    const QRect placed = alignedRect(opt.direction, opt.displayAlignment & Qt::AlignVertical_Mask,
                                     QSize(area.width(), int(line.height)), area);
    line.layout.draw(painter, QPointF(area.x(), placed.top()));
    if (opt.state & State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(opt);
        focus.rect = subElementRect(SE_ItemViewItemFocusRect, &bare, widget);
        focus.state |= State_KeyboardFocusChange | State_Item;
        const QPalette::ColorGroup enabled = opt.state & State_Enabled ? QPalette::Normal : QPalette::Disabled;
        focus.backgroundColor = opt.palette.color(enabled, opt.state & State_Selected ? QPalette::Highlight
                                                                                       : QPalette::Window);
        drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
    }
    painter->restore();
    return true;
}

void AppStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                           const QWidget *widget) const
{
    if (element == CE_ItemViewItem && m_fusion) {
        if (const auto *row = qstyleoption_cast<const QStyleOptionViewItem *>(option);
            row && drawItemRow(*row, painter, widget))
            return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

bool AppStyle::drawLine(QPainter *painter, const QRect &rect, int flags, const QString &text) const
{
    // One line without tabs, left to right, placed at the left or the
    // centre: the cases whose placing is repeated here exactly.
    constexpr int Others = Qt::TextWordWrap | Qt::TextWrapAnywhere | Qt::TextJustificationForced
                           | Qt::AlignRight | Qt::AlignJustify | Qt::TextForceRightToLeft;
    if ((flags & Others) || painter->layoutDirection() == Qt::RightToLeft)
        return false;
    for (const QChar c : text) {
        if (c == u'\n' || c == u'\r' || c == u'\t' || c == QChar::LineSeparator || c.unicode() == 0x9c
            || c.direction() == QChar::DirR || c.direction() == QChar::DirAL)
            return false;
    }
    if (painter->pen().style() == Qt::NoPen)
        return true;
    const KeptLine &line = keptLine(painter->font(), flags, text);
    if (line.layout.text().isEmpty())
        return true;
    qreal top = 0;
    if (flags & Qt::AlignBottom)
        top = rect.height() - line.height;
    else if (flags & Qt::AlignVCenter)
        top = (rect.height() - line.height) / 2;
    const qreal left = flags & Qt::AlignHCenter ? (rect.width() - line.width) / 2 : 0;
    const bool clip = !(flags & Qt::TextDontClip)
                      && !QRectF(rect).contains(QRectF(rect.x() + left, rect.y() + top, line.width, line.height));
    if (clip) {
        painter->save();
        painter->setClipRect(rect, Qt::IntersectClip);
    }
    for (int i = 0; i < line.layout.lineCount(); ++i) {
        const QTextLine each = line.layout.lineAt(i);
        const qreal x = flags & Qt::AlignHCenter ? (rect.width() - each.horizontalAdvance()) / 2 : 0;
        each.draw(painter, QPointF(rect.x() + x, rect.y() + top));
    }
    if (clip)
        painter->restore();
    return true;
}

void AppStyle::drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette, bool enabled,
                            const QString &text, QPalette::ColorRole textRole) const
{
    // What the Fusion style does, with the line drawn from its kept layout.
    if (!m_fusion) {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
        return;
    }
    if (text.isEmpty())
        return;
    const QPen pen = painter->pen();
    if (textRole != QPalette::NoRole)
        painter->setPen(QPen(palette.brush(textRole), pen.widthF()));
    if (!drawLine(painter, rect, flags, text))
        painter->drawText(rect, flags, text);
    painter->setPen(pen);
}

QIcon PngIcon(const QStringList &paths)
{
    QIcon icon;
    for (const QString &path : paths) {
        QImageReader reader(path, "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

QIcon AppStyle::standardIcon(StandardPixmap which, const QStyleOption *option, const QWidget *widget) const
{
    // Each menu bar and tool bar asks for it when it is made.
    if (which == SP_ToolBarHorizontalExtensionButton) {
        const bool rtl = (option ? option->direction : QGuiApplication::layoutDirection()) == Qt::RightToLeft;
        const QString name = QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-") +
            (rtl ? QStringLiteral("rtl-%1.png") : QStringLiteral("%1.png"));
        const QIcon icon = PngIcon({name.arg(8), name.arg(16), name.arg(32)});
        if (!icon.isNull())
            return icon;
    }
    return QProxyStyle::standardIcon(which, option, widget);
}

AppStyle::AppStyle(QStyle *base) : QProxyStyle(base)
{
    // Only the style whose drawing this one is known to repeat exactly gets
    // the shortcuts.
    m_fusion = baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

void AppStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                             const QWidget *widget) const
{
    if (element == PE_IndicatorBranch && m_fusion && !(option->state & State_Children))
        return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void AppStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                  QPainter *painter, const QWidget *widget) const
{
    if (control == CC_ScrollBar && drawScrollBar(option, painter, widget))
        return;
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

bool AppStyle::drawScrollBar(const QStyleOptionComplex *option, QPainter *painter,
                             const QWidget *widget) const
{
    // The same style as the branch indicator's shortcut, drawing in device
    // pixels as a scroll bar widget does: in its own rectangle from the
    // origin, which is where the style puts the bar's parts (whatever the
    // rectangle's corner) and the edge of what it draws.
    const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (!m_fusion || !bar || bar->rect.isEmpty() || !bar->rect.topLeft().isNull()
        || painter->transform().type() > QTransform::TxTranslate || painter->device()->devicePixelRatio() != 1
        || baseStyle()->styleHint(SH_ScrollBar_Transient, option, widget))
        return false;
    const QStyle *style = baseStyle();
    const QRect whole = bar->rect;
    const bool vertical = bar->orientation == Qt::Vertical;
    // Pixels [from, from + count) along the bar, across all of it.
    auto along = [&](int from, int count) {
        return vertical ? QRect(0, from, whole.width(), count) : QRect(from, 0, count, whole.height());
    };

    // The groove, made once a size and look (cutting the style's drawing of
    // it into bands would change the corners of its outline).
    QStyleOptionSlider part = *bar;
    part.subControls = bar->subControls & ~(SC_ScrollBarSlider | SC_ScrollBarSubLine | SC_ScrollBarAddLine);
    const QString key = grooveKey(part, widget);
    const QPixmap groove = cached(key, [&] { return opaqueIfSolid(band(style, part, widget, QPixmap(), whole)); });
    drawInRows(painter, whole, groove, whole);

    // The slider. A short one as the style draws it; a longer one from two
    // short ones at its two ends, which the style draws as it would the real
    // one's ends, and a row (or column) of the first stretched between them.
    QRect sliderArea; // what the slider's drawing covers
    if (bar->subControls & SC_ScrollBarSlider) {
        part = *bar;
        part.subControls = SC_ScrollBarSlider;
        const QRect slider = style->subControlRect(CC_ScrollBar, &part, SC_ScrollBarSlider, widget);
        const int start = vertical ? slider.top() : slider.left();
        const int size = vertical ? slider.height() : slider.width();
        sliderArea = along(start - 2, size + 4);
        // The slider from `at` drawn with its outline, a pixel beyond it.
        auto drawn = [&](const QStyleOptionSlider &option, int at, int count) {
            const QRect area = along(at - 2, count + 4);
            return std::make_pair(area, band(style, option, widget, groove, area));
        };
        const int shortest = std::max(2 * SliderEnd + 1, style->pixelMetric(PM_ScrollBarSliderMin, bar, widget));
        const QRect grooveRect = style->subControlRect(CC_ScrollBar, &part, SC_ScrollBarGroove, widget);
        const int grooveStart = vertical ? grooveRect.top() : grooveRect.left();
        const int grooveLength = vertical ? grooveRect.height() : grooveRect.width();
        // A slider of the shortest length from `at`, or an empty area when
        // the style would not put it there.
        auto shortAt = [&](int at) {
            QStyleOptionSlider option = part;
            option.minimum = 0;
            option.maximum = grooveLength - shortest;
            option.pageStep = shortest;
            option.sliderPosition = option.sliderValue = at - grooveStart;
            option.upsideDown = false;
            option.direction = Qt::LeftToRight;
            const QRect expected = vertical ? QRect(slider.left(), at, slider.width(), shortest)
                                            : QRect(at, slider.top(), shortest, slider.height());
            if (style->subControlRect(CC_ScrollBar, &option, SC_ScrollBarSlider, widget) != expected)
                return std::make_pair(QRect(), QPixmap());
            // The groove's look and the place decide the picture.
            const QRect area = along(at - 2, shortest + 4);
            return std::make_pair(area, cached(key + QStringLiteral("-slider-%1").arg(at), [&] {
                return drawn(option, at, shortest).second;
            }));
        };
        const auto first = size > 3 * SliderEnd ? shortAt(start) : std::make_pair(QRect(), QPixmap());
        const auto last = first.second.isNull() ? first : shortAt(start + size - shortest);
        if (last.second.isNull()) {
            const auto whole = drawn(part, start, size);
            painter->drawPixmap(whole.first.topLeft(), whole.second);
        } else {
            // Both are drawn from two pixels before the slider's start.
            const int cut = 2 + SliderEnd;
            const QRect head = along(0, cut);
            const QRect tail = along(2 + shortest - SliderEnd, SliderEnd + 2);
            const QRect line = along(cut, 1);
            drawInRows(painter, along(start + SliderEnd, size - 2 * SliderEnd), first.second, line);
            painter->drawPixmap(head.translated(first.first.topLeft()), first.second, head);
            painter->drawPixmap(tail.translated(last.first.topLeft()), last.second, tail);
        }
    }

    // The arrow buttons, last as the style draws them.
    part = *bar;
    for (const SubControl arrow : {SC_ScrollBarSubLine, SC_ScrollBarAddLine}) {
        if (!(bar->subControls & arrow))
            continue;
        part.subControls = arrow;
        const QRect button = style->subControlRect(CC_ScrollBar, &part, arrow, widget);
        // A button the slider's outline reaches shows some of it through
        // its corner; one clear of it is the same picture every time (an
        // arrow looks spent at its end of the range).
        if (button.intersects(sliderArea)) {
            style->drawComplexControl(CC_ScrollBar, &part, painter, widget);
            continue;
        }
        const QString arrowKey = key + QStringLiteral("-arrow-%1-%2-%3")
                                           .arg(int(arrow))
                                           .arg(int(bar->sliderValue <= bar->minimum))
                                           .arg(int(bar->sliderValue >= bar->maximum));
        const QPixmap drawn = cached(arrowKey, [&] { return band(style, part, widget, groove, whole); });
        painter->drawPixmap(button.topLeft(), drawn, button);
    }
    return true;
}

void InstallAppStyle()
{
    QApplication::setStyle(new AppStyle(QStyleFactory::create(QApplication::style()->name())));
}

} // namespace cairn
