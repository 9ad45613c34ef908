#pragma once
// The installed-font list: which names it holds, the reader's estimate of
// the time left, and the names as the export dialogs and the node wizard
// list them; with the split of a colour into its parts, which their style
// choices share.

#include <QString>
#include <QStringList>

namespace cairn {

// The screen font families in the platform's order, private ones left out,
// each once by the name a page can ask for (PageFontNames).
QStringList ScreenFontFamilies();
// The platform's family names as a page names its fonts: a family that
// several foundries make comes as "Name [Foundry]" once per foundry, and is
// listed once as "Name", where its first name stood.
QStringList PageFontNames(const QStringList &families);

// The reader's estimate while it reads count names: after each batch of 120
// (the first, then every 119 more) the time that batch took, spread over
// the names left. Times are in seconds.
class FontReadEstimate {
public:
    FontReadEstimate(int count, double now);
    // After name i (from 1) is read at time now: "Remaining: N seconds" at
    // the end of a batch, else an empty text.
    QString after(int i, double now);

private:
    int m_count;
    int m_batch = 0;
    double m_start;
};

// The names of a filled FontNames (element 0 empty) as a font list shows
// them: sorted without regard to case.
QStringList ListedFontNames(const QStringList &fontNames);
// The export dialogs fill their font list when they open only once
// FontNames holds at least two names.
bool FontNamesKnown(const QStringList &fontNames);

// A 24-bit colour (red in the low byte) split into its parts, each 0 to 255.
void ColorToRGB(quint32 colour, int &red, int &green, int &blue);

} // namespace cairn
