#pragma once
// The program's widget style: the desktop's own style, drawn with less work
// where a large document makes the same drawing happen on every key.
//
// - A scroll bar is drawn from a cached picture of its groove, the two ends
//   of its slider drawn by the style in short pieces, a row (or column) of
//   the slider stretched between them, and the arrow buttons. Qt's raster
//   engine hands any fill of more than about a hundred rows (or pixels of a
//   line) to its thread pool, which a scroll bar drawn whole would wake on
//   every page switch.
// - A tree's branch indicator of a row without children draws nothing in
//   the Fusion style, which shows no branch lines, so it is skipped before
//   the style works out its colours (once for every ancestor of every row
//   painted).
// - Text of one line (a menu bar's, a label's, a button's, an item view
//   row's that is never elided) is drawn from a layout kept for it, where
//   the painter's own text drawing, or the style's for a row, puts it: both
//   lay out and shape the text afresh at every painting, several times a
//   row.
// The shortcuts are taken on the Fusion style only.
//
// What is drawn looks as the style draws it, pixel for pixel.

#include <QFont>
#include <QHash>
#include <QIcon>
#include <QProxyStyle>
#include <QStyleOptionViewItem>

#include <memory>

namespace cairn {

// An icon of the given PNG files (those that can be read), read as PNG:
// QIcon::addFile offers a file to every image plugin first, loading each
// plugin and the libraries it needs, which would be a part of the start-up
// before the first window shows.
QIcon PngIcon(const QStringList &paths);

class AppStyle : public QProxyStyle {
public:
    // Stands on the given style (the application's default when null) and
    // owns it.
    explicit AppStyle(QStyle *base = nullptr);

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette, bool enabled,
                      const QString &text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
    // The tool and menu bars' extension button: Qt's own pictures, read with
    // PngIcon.
    QIcon standardIcon(StandardPixmap which, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;

private:
    bool drawScrollBar(const QStyleOptionComplex *option, QPainter *painter,
                       const QWidget *widget) const;
    struct KeptLine;
    bool drawLine(QPainter *painter, const QRect &rect, int flags, const QString &text) const;
    const KeptLine &keptLine(const QFont &font, int flags, const QString &text) const;
    bool drawItemRow(const QStyleOptionViewItem &option, QPainter *painter, const QWidget *widget) const;
    const KeptLine &keptRow(const QStyleOptionViewItem &option, int width) const;
    // The kept line under key, or null; keeping one more forgets them all
    // when there are more than a few screens of them.
    const KeptLine *kept(const QString &key) const;
    const KeptLine &keep(const QString &key, std::shared_ptr<KeptLine> line) const;
    // The font's key, slow to make, made once a font.
    const QString &fontKey(const QFont &font) const;

    bool m_fusion = false; // the base style, whose drawing the shortcuts repeat
    mutable QHash<QString, std::shared_ptr<const KeptLine>> m_lines; // by kind, font and text
    mutable QFont m_linesFont;
    mutable QString m_linesFontKey;
};

// Makes AppStyle, on the style the application would use, the application's
// style.
void InstallAppStyle();

} // namespace cairn
