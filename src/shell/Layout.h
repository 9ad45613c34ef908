#pragma once
// The main window's layout arithmetic: where the tree, the splitter bar, the
// page header, the page and the note box go for each view mode, and the
// window's minimum size. Pure arithmetic so that tests can call it directly.

#include "platform/Twips.h"

#include <QRect>
#include <QSize>
#include <QString>

namespace cairn {

inline constexpr int MinWindowTwips = 5500;

// Twips to pixels, rounded up so that a minimum is never undershot.
constexpr int TwipsToPixels(int twips) { return (twips + TwipsPerPixel - 1) / TwipsPerPixel; }
inline constexpr int MinWindowPixels = TwipsToPixels(MinWindowTwips); // 367

enum ViewMode { ViewTreePageNote = 1, ViewTreePage = 2, ViewPageOnly = 3 };

struct LayoutInput {
    int width = 0;  // the area between toolbar and status bar
    int height = 0;
    int viewMode = ViewTreePageNote;
    int splitter = 220;     // wanted tree width
    int headerHeight = 20;  // the page header Label2
    int noteBoxHeight = 100; // wanted note-box height
    bool preview = false;    // the shown page has a preview beside its note box
};

struct LayoutResult {
    bool treeVisible = true;
    bool noteBoxVisible = true;
    int splitter = 0; // the tree width actually used
    QRect tree, splitterBar, header, page, noteBox;
    // Inside the note-box area: the note text, and the preview (empty when
    // there is none).
    QRect noteText, preview;
};

struct NoteAreaParts {
    QRect text, preview;
};
// The note-box area split for a preview: the preview a square as high as
// the area (never wider than it) at its right end, the note text the rest
// of the width, NoteBoxGap apart. Without a preview the text takes it all.
NoteAreaParts SplitNoteArea(const QRect &area, bool preview);

inline constexpr int SplitterBarWidth = 4;
inline constexpr int MinTreeWidth = 40;
inline constexpr int MinPageWidth = 120;
inline constexpr int NoteBoxGap = 4;

// A view mode outside 1..3 reads as 1.
int NormalViewMode(int mode);
// The tree width kept inside the area: at least MinTreeWidth, and leaving
// MinPageWidth for the page.
int ClampSplitter(int wanted, int width);
LayoutResult ComputeLayout(const LayoutInput &in);
// The size a window may take: never under the minimum unless minimized.
QSize ClampWindowSize(const QSize &size, bool minimized);
// The status bar clock: the time now as hh:mm:ss.
QString ClockText();

} // namespace cairn
