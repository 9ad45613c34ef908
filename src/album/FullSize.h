#pragma once
// How the full-size picture window is sized, placed and captioned.
//
// The window shows a picture at its real size, or scaled down so that it
// fits on the screen, in a window fitted to the picture and centred on the
// screen. Every measure here is in twips (15 to a pixel) and stays unrounded
// until it is turned into pixels for drawing.

#include <QString>

namespace cairn {

// The window's inner area, in twips, when the picture cannot be loaded.
inline constexpr double FullFailedWidth = 7710;
inline constexpr double FullFailedHeight = 5280;

struct FullSizeInput {
    double realWidth = 0;  // the picture's real size
    double realHeight = 0;
    // The size the first fit test compares with: the width for a wide or
    // square picture, the height for a tall one. The window passes the
    // picture's real size, so a picture larger than the screen is scaled to
    // fit first; 0 always leads to the minimum-size rule.
    double reference = 0;
    double screenWidth = 0;
    double screenHeight = 0;
    // Window size minus inner size: the window manager's frame and caption.
    double frameWidth = 0;
    double frameHeight = 0;
};

struct FullSizeLayout {
    double windowLeft = 0, windowTop = 0, windowWidth = 0, windowHeight = 0;
    double imageLeft = 0, imageTop = 0, imageWidth = 0, imageHeight = 0;
};

// The load steps: the picture's shown size, the window around it, centred.
FullSizeLayout FullSizeFit(const FullSizeInput &in);
// The window of that fixed inner size, centred, for a picture that cannot
// be loaded.
FullSizeLayout FullSizeFailed(double screenWidth, double screenHeight,
                              double frameWidth = 0, double frameHeight = 0);

struct SizeInfo {
    QString caption;   // the window's caption
    QString label;     // three lines: the percentage, the real size, the current size
    bool showLabel = false;
};

// The caption and the size label for a picture of real size realW x realH
// shown at curW x curH (twips). The percentage comes from the heights alone.
SizeInfo ShowSizeInfo(double realW, double realH, double curW, double curH, const QString &title);

// Twips to whole pixels, halves to the even neighbour.
int TwipsToPixelsEven(double twips);

} // namespace cairn
