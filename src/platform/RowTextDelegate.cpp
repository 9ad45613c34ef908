/*
 * Paints rows whose text fits one left-to-right line under the Fusion style, used directly or
 * under a proxy style. The style draws the row with its text cleared, and the text is then drawn
 * from a QTextLayout kept per text, font and width. Any other row, and every row under any other
 * style, goes wholly to the style's own CE_ItemViewItem drawing. paint and layoutFor share the
 * mutable cache and font-key fields, which is how a const paint can fill them.
 */
#include "platform/RowTextDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyle>
#include <QTextLayout>

namespace cairn {

namespace {

// The cache is cleared only when it is about to take one more entry, so it holds between 1 and 512
// layouts at any time.
constexpr int KeptLayouts = 512;

// Whether the style draws an item view row as the common style does, the
// drawing the shortcut repeats: Fusion, or the program's style over it.
bool CommonRows(const QStyle *style)
{
    // Only one proxy layer is unwrapped before the name is compared.
    if (const auto *proxy = qobject_cast<const QProxyStyle *>(style))
        style = proxy->baseStyle();
    return style->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

} // namespace

RowTextDelegate::~RowTextDelegate() = default;

const QTextLayout &RowTextDelegate::layoutFor(const QStyleOptionViewItem &option, int width) const
{
    // The font is compared by value, so its key is rebuilt only when a row's font differs from the
    // previous row's font.
    if (option.font != m_font) { // a font's key is slow to make
        m_font = option.font;
        m_fontKey = option.font.key();
    }
    // U+001F keeps the three parts apart: text "ab" at width 120 gives "ab", the separator, the
    // font key, the separator, then "120".
    const QString key = option.text + QChar(0x1f) + m_fontKey + QChar(0x1f) + QString::number(width);
    if (const auto kept = m_layouts.constFind(key); kept != m_layouts.cend())
        return **kept;
    // This check runs before the insert, so a full cache is emptied and then holds only the new
    // layout.
    if (m_layouts.size() >= KeptLayouts)
        m_layouts.clear();
    // The returned reference points into the shared layout. It stays valid until a later call
    // clears the hash, and paint finishes with it before any such call.
    auto layout = std::make_shared<QTextLayout>(option.text, option.font);
    QTextOption textOption;
    // ManualWrap breaks lines only at explicit breaks, and paint sends no text that has any, so
    // the loop below makes a single line.
    textOption.setWrapMode(QTextOption::ManualWrap);
    textOption.setTextDirection(option.direction);
    // visualAlignment turns leading and trailing into left and right for the row's direction.
    textOption.setAlignment(QStyle::visualAlignment(option.direction, option.displayAlignment));
    layout->setTextOption(textOption);
    layout->setCacheEnabled(true); // its glyphs stay shaped for the next drawing
    layout->beginLayout();
    qreal height = 0;
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout->endLayout();
    m_layouts.insert(key, layout);
    return *layout;
}

void RowTextDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget *widget = opt.widget;
    const QStyle *style = widget ? widget->style() : QApplication::style();
    // The cached layout never elides, wraps or edits, and it is laid out left to right only. Any
    // row needing one of those, or text holding a line break, is left to the style.
    const bool oneLine = !opt.text.isEmpty() && opt.textElideMode == Qt::ElideNone
                         && !(opt.features & QStyleOptionViewItem::WrapText) && !(opt.state & QStyle::State_Editing)
                         && opt.direction == Qt::LeftToRight && !opt.text.contains(u'\n')
                         && !opt.text.contains(QChar::LineSeparator);
    if (!oneLine || !CommonRows(style)) {
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        return;
    }

    // The row without its text (where the style puts a row's text does not
    // depend on the text) and without its focus frame, which is drawn over
    // the text.
    QStyleOptionViewItem bare = opt;
    bare.text.clear();
    bare.state &= ~QStyle::State_HasFocus;
    style->drawControl(QStyle::CE_ItemViewItem, &bare, painter, widget);

    // The text rectangle is inset by the focus frame margin plus one pixel on each side, as the
    // common style insets its text.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &bare, widget).adjusted(margin, 0, -margin, 0);
    const QTextLayout &layout = layoutFor(opt, area.width());
    qreal height = 0;
    for (int i = 0; i < layout.lineCount(); ++i)
        height += layout.lineAt(i).height();
    // The colour group is Disabled for a disabled row, else Inactive when the window is not
    // active, else Normal.
    QPalette::ColorGroup group = opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(opt.state & QStyle::State_Active))
        group = QPalette::Inactive;

    painter->save();
    // Text too long for the row is clipped to the row. save and restore undo both the clip and the
    // pen.
    painter->setClipRect(opt.rect, Qt::IntersectClip);
    painter->setPen(opt.palette.color(group, opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    // Only the vertical part of the alignment is applied here; the horizontal part is already in
    // the layout's text option. For example, an area 20 high with text 14 high and AlignVCenter
    // puts the top 3 pixels down.
    const QRect placed = QStyle::alignedRect(opt.direction, opt.displayAlignment & Qt::AlignVertical_Mask,
                                             QSize(area.width(), int(height)), area);
    layout.draw(painter, QPointF(area.x(), placed.top()));
    if (opt.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        // Only the QStyleOption base part is copied, which carries state, palette, direction and
        // rect.
        focus.QStyleOption::operator=(opt);
        focus.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &bare, widget);
        // State_KeyboardFocusChange makes styles that draw focus only after keyboard use still
        // draw the frame.
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        const QPalette::ColorGroup enabled = opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        focus.backgroundColor = opt.palette.color(enabled, opt.state & QStyle::State_Selected ? QPalette::Highlight
                                                                                               : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
    painter->restore();
}

} // namespace cairn
