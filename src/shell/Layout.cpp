/*
 * Places the main window's parts in the area between toolbar and status bar: ComputeLayout
 * normalizes the view mode and clamps the splitter, puts the tree and its bar on the left, and
 * stacks header, page and optional note box in the column to their right.
 */
#include "shell/Layout.h"

#include <QTime>

#include <algorithm>

namespace cairn {

int NormalViewMode(int mode) { return mode >= 1 && mode <= 3 ? mode : ViewTreePageNote; }

int ClampSplitter(int wanted, int width)
{
    // Example: width 300 gives most = 300-4-120 = 176, so a wanted 220 becomes 176; in a narrow
    // area the max keeps most at 40, so clamp never gets a top below its bottom.
    const int most = std::max(MinTreeWidth, width - SplitterBarWidth - MinPageWidth);
    return std::clamp(wanted, MinTreeWidth, most);
}

LayoutResult ComputeLayout(const LayoutInput &in)
{
    LayoutResult r;
    const int mode = NormalViewMode(in.viewMode);
    const int width = std::max(0, in.width);
    const int height = std::max(0, in.height);
    r.treeVisible = mode != ViewPageOnly;
    r.noteBoxVisible = mode == ViewTreePageNote;
    r.splitter = ClampSplitter(in.splitter, width);

    int columnLeft = 0;
    if (r.treeVisible) {
        r.tree = QRect(0, 0, r.splitter, height);
        r.splitterBar = QRect(r.splitter, 0, SplitterBarWidth, height);
        columnLeft = r.splitter + SplitterBarWidth;
    }
    const int columnWidth = std::max(0, width - columnLeft);
    const int header = std::min(in.headerHeight, height);
    r.header = QRect(columnLeft, 0, columnWidth, header);

    int pageBottom = height;
    if (r.noteBoxVisible) {
        // The note box never takes more than a third of the height.
        const int note = std::clamp(in.noteBoxHeight, 0, height / 3);
        r.noteBox = QRect(columnLeft, height - note, columnWidth, note);
        pageBottom = height - note - NoteBoxGap;
        const NoteAreaParts parts = SplitNoteArea(r.noteBox, in.preview);
        r.noteText = parts.text;
        r.preview = parts.preview;
    }
    r.page = QRect(columnLeft, header, columnWidth, std::max(0, pageBottom - header));
    return r;
}

NoteAreaParts SplitNoteArea(const QRect &area, bool preview)
{
    if (!preview)
        return {area, QRect()};
    // Example: a 300 by 80 area gives an 80-pixel square at its right end and text 300-80-4 = 216
    // wide.
    const int side = std::max(0, std::min(area.width(), area.height()));
    const QRect square(area.left() + area.width() - side, area.top(), side, side);
    return {QRect(area.left(), area.top(), std::max(0, area.width() - side - NoteBoxGap), area.height()), square};
}

QSize ClampWindowSize(const QSize &size, bool minimized)
{
    if (minimized)
        return size;
    return QSize(std::max(size.width(), MinWindowPixels), std::max(size.height(), MinWindowPixels));
}

QString ClockText() { return QTime::currentTime().toString(QStringLiteral("hh:mm:ss")); }

} // namespace cairn
