// The full-size window's size, place and caption, worked out in twips on a
// 1280 x 1024 pixel screen and checked in pixels (to a pixel either way).
#include "album/FullSize.h"

#include <QTest>

#include <cstdlib>

using namespace cairn;

namespace {
constexpr double Px = 15; // twips to a pixel
constexpr double ScreenW = 1280 * Px, ScreenH = 1024 * Px;

void expectRect(const FullSizeLayout &got, int left, int top, int width, int height)
{
    const int actual[] = {TwipsToPixelsEven(got.windowLeft), TwipsToPixelsEven(got.windowTop),
                          TwipsToPixelsEven(got.windowWidth), TwipsToPixelsEven(got.windowHeight)};
    const int wanted[] = {left, top, width, height};
    for (int i = 0; i < 4; ++i)
        QVERIFY2(std::abs(actual[i] - wanted[i]) <= 1,
                 qPrintable(QStringLiteral("measure %1: %2, wanted %3").arg(i).arg(actual[i]).arg(wanted[i])));
}
} // namespace

class TestFullSize : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fitsPictures()
    {
        // Picture size in pixels; the reference size, -1 for the picture's
        // own; the window wanted; the caption wanted ("" for the title alone).
        const struct { int w, h; double ref; int left, top, width, height; const char *percent; } cases[] = {
            {640, 480, -1, 320, 272, 640, 480, ""},
            {50, 40, -1, 583, 455, 113, 113, ""},            // small: the minimum window
            {30, 60, -1, 583, 455, 113, 113, ""},            // small and tall
            {1000, 3000, -1, 492, 67, 297, 891, "30"},       // tall: screen height less 2000 twips
            {2560, 1024, -1, 17, 263, 1247, 499, "49"},      // wide: screen width less 500 twips
            {2560, 1024, 0, 57, 279, 1167, 467, "46"},       // no reference: only the screen limit
            // Under 1700 twips high: the minimum height, the width plus 100,
            // kept even though the screen limit then shrinks the picture.
            {1260, 100, 0, 7, 455, 1267, 113, "93"},
        };
        for (const auto &c : cases) {
            FullSizeInput in;
            in.realWidth = c.w * Px;
            in.realHeight = c.h * Px;
            in.reference = c.ref < 0 ? (c.w >= c.h ? in.realWidth : in.realHeight) : c.ref;
            in.screenWidth = ScreenW;
            in.screenHeight = ScreenH;
            const FullSizeLayout got = FullSizeFit(in);
            expectRect(got, c.left, c.top, c.width, c.height);
            // The picture sits in the middle of the window.
            QVERIFY(std::abs(got.imageLeft * 2 + got.imageWidth - got.windowWidth) < 1);
            QVERIFY(std::abs(got.imageTop * 2 + got.imageHeight - got.windowHeight) < 1);

            const SizeInfo info = ShowSizeInfo(in.realWidth, in.realHeight, got.imageWidth, got.imageHeight,
                                               QStringLiteral("T"));
            const QString percent = QString::fromLatin1(c.percent);
            QCOMPARE(info.caption, percent.isEmpty()
                         ? QStringLiteral("T - Tamrick Cairnholder")
                         : QStringLiteral("T  (%1% of the real size) - Tamrick Cairnholder").arg(percent));
            QCOMPARE(info.showLabel, !percent.isEmpty());
        }
    }

    void failedPictureGetsTheDesignSize()
    {
        expectRect(FullSizeFailed(ScreenW, ScreenH), 383, 336, 514, 352);
    }

    void sizeLabelInPixels()
    {
        const SizeInfo info = ShowSizeInfo(640 * Px, 480 * Px, 512 * Px, 384 * Px, QStringLiteral("T"));
        QCOMPARE(info.label, QStringLiteral("80% of the real size\nReal size: 640x480 pixels\n"
                                            "Current size: 512x384 pixels"));
        // Twips become pixels rounded, halves to the even neighbour.
        const struct { double twips; int pixels; } rounding[] = {{100, 7}, {97, 6}, {22.5, 2}, {37.5, 2}};
        for (const auto &r : rounding)
            QCOMPARE(TwipsToPixelsEven(r.twips), r.pixels);
        // The file name after whichever separator comes last.
        const struct { const char *path, *name; } names[] = {
            {"/a/b\\c.jpg", "c.jpg"}, {"C:\\x/y\\z.png", "z.png"}, {"a\\b/c.gif", "c.gif"}, {"plain.jpg", "plain.jpg"}};
        for (const auto &n : names)
            QCOMPARE(PictureFileName(QString::fromLatin1(n.path)), QString::fromLatin1(n.name));
    }
};

QTEST_GUILESS_MAIN(TestFullSize)
#include "test_fullsize.moc"
