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
//   painted). Both shortcuts are taken on the Fusion style only.
//
// What is drawn looks as the style draws it, pixel for pixel.

#include <QProxyStyle>

namespace cairn {

class AppStyle : public QProxyStyle {
public:
    // Stands on the given style (the application's default when null) and
    // owns it.
    explicit AppStyle(QStyle *base = nullptr);

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;

private:
    bool drawScrollBar(const QStyleOptionComplex *option, QPainter *painter,
                       const QWidget *widget) const;
    bool m_fusion = false; // the base style, whose drawing the shortcuts repeat
};

// Makes AppStyle, on the style the application would use, the application's
// style.
void InstallAppStyle();

} // namespace cairn
