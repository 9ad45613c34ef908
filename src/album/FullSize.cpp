/*
 * Works out in twips the full-size window's place and the picture's drawn size in it. FullSizeFit
 * scales the picture to the screen, gives small pictures a minimum window, and centres the window
 * on screen and the picture in the inner area; FullSizeFailed gives the fixed window for a picture
 * that cannot be shown. ShowSizeInfo turns the sizes into pixels for label and caption.
 */
#include "album/FullSize.h"

#include "album/mdlMemory.h"
#include "platform/Twips.h"

namespace cairn {

namespace {
// The smallest inner side the window is given for a small picture.
constexpr double MinimumSide = 1700;

struct Fitter {
    double w, h;           // the picture's current size
    double winW, winH;     // the window's size

    // Sets one side and scales the other in proportion to the old side,
    // which counts as a whole number of twips.
    void setWidth(double width)
    {
        // Example: w 3000, h 2000, setWidth(1500) gives h = 1500 * 2000 / 3000 = 1000. An old side
        // rounding to 0 leaves the other side unchanged rather than dividing by zero.
        const double old = roundHalfEven(w);
        h = old == 0 ? h : width * h / old;
        w = width;
    }
    void setHeight(double height)
    {
        const double old = roundHalfEven(h);
        w = old == 0 ? w : height * w / old;
        h = height;
    }
};
} // namespace

int TwipsToPixelsEven(double twips)
{
    return int(roundHalfEven(twips / TwipsPerPixel));
}

FullSizeLayout FullSizeFit(const FullSizeInput &in)
{
    const double m = MinimumSide + in.frameWidth;
    const double sw = in.screenWidth, sh = in.screenHeight;
    Fitter f{roundHalfEven(in.realWidth), roundHalfEven(in.realHeight),
             FullFailedWidth + in.frameWidth, FullFailedHeight + in.frameHeight};
    // Decided once from the real size, before any scaling; a square picture is neither and takes
    // the width branch below.
    const bool wide = f.w > f.h, tall = f.h > f.w;
    const double reference = roundHalfEven(in.reference);

    auto minimumRule = [&] {
        if (wide) {
            if (f.h < MinimumSide) {
                f.winH = m;
                f.winW = f.w < MinimumSide ? m : f.w + in.frameWidth + 100;
            }
        } else if (tall) {
            if (f.h < MinimumSide)
                f.winH = f.winW = m;
        } else if (f.w < MinimumSide) {
            f.winW = f.winH = m;
        }
    };

    // Example: screen width 20000, reference 25000, picture 25000 by 10000: 19500 is below the
    // reference, so width becomes 19500 and height 7800. A reference equal to the limit leaves the
    // picture as it is.
    if (!tall) {
        if (sw - 500 < reference)
            f.setWidth(sw - 500);
        else if (sw - 500 > reference)
            minimumRule();
    } else {
        if (sh - 500 < reference)
            f.setHeight(sh - 2000);
        else if (sh - 500 > reference)
            minimumRule();
    }

    // The screen limit, whatever the first test did.
    if (sw - 400 < f.w)
        f.setWidth(sw - 1700);
    else if (sh - 2000 < f.h)
        f.setHeight(sh - 2000);

    // A window the minimum rule sized keeps that size.
    if (f.winH != m) {
        // Any other window wraps the scaled picture in the frame.
        f.winH = f.h + in.frameHeight;
        f.winW = f.w + in.frameWidth;
    }

    FullSizeLayout out;
    out.windowWidth = f.winW;
    out.windowHeight = f.winH;
    out.windowLeft = sw / 2 - f.winW / 2;
    out.windowTop = sh / 2 - f.winH / 2;
    out.imageWidth = f.w;
    out.imageHeight = f.h;
    // Centred in the window's inner area, the window less its frame.
    out.imageLeft = (f.winW - in.frameWidth) / 2 - f.w / 2;
    out.imageTop = (f.winH - in.frameHeight) / 2 - f.h / 2;
    return out;
}

FullSizeLayout FullSizeFailed(double screenWidth, double screenHeight,
                              double frameWidth, double frameHeight)
{
    FullSizeLayout out;
    out.windowWidth = FullFailedWidth + frameWidth;
    out.windowHeight = FullFailedHeight + frameHeight;
    out.windowLeft = screenWidth / 2 - out.windowWidth / 2;
    out.windowTop = screenHeight / 2 - out.windowHeight / 2;
    return out;
}

SizeInfo ShowSizeInfo(double realW, double realH, double curW, double curH, const QString &title)
{
    const int rw = TwipsToPixelsEven(realW), rh = TwipsToPixelsEven(realH);
    const int cw = TwipsToPixelsEven(curW), ch = TwipsToPixelsEven(curH);
    // The percentage comes from the heights alone; a zero real height reads as 100. Example: real
    // 600 and current 300 pixels give 50.
    const int percent = rh == 0 ? 100 : int(roundHalfEven(double(ch) * 100 / rh));

    SizeInfo info;
    info.label = QString::number(percent) + QStringLiteral("% of the real size\n")
        + QStringLiteral("Real size: %1x%2 pixels\n").arg(rw).arg(rh)
        + QStringLiteral("Current size: %1x%2 pixels").arg(cw).arg(ch);
    // The label is always built, but is marked for showing, and the caption carries the
    // percentage, only when the pixel sizes differ.
    if (rw == cw && rh == ch) {
        info.caption = title + QStringLiteral(" - Tamrick Cairnholder");
    } else {
        info.caption = title + QStringLiteral("  (") + QString::number(percent)
            + QStringLiteral("% of the real size) - Tamrick Cairnholder");
        info.showLabel = true;
    }
    return info;
}

} // namespace cairn
