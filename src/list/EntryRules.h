#pragma once
// The rules of the entry editor's rows, window-free: which row each column
// gets and what it starts with, the number box's key filter, spin and
// fallback, the date rewrite, and the editor's row, label and scroll
// geometry in pixels.

#include "list/FieldDefinition.h"

#include <QDate>
#include <QLocale>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace cairn {

// What a column's editor row is built with.
struct EntryRowPlan {
    FieldType type = FieldText; // a damaged or unknown column gets a plain Text row
    QString caption;
    std::optional<QStringList> allowed; // a Text row with a choice of strings
    bool autoCheck = false;
    bool autoIncrease = false;
    bool autoDate = false;
    // Modifying: the row starts from the entry's cell of its column.
    std::optional<QString> value;
};

// The row of column `column` named `caption` with definition `tag`; `entry`
// is the entry being modified (nullptr when adding one).
EntryRowPlan EntryRowFor(const QString &caption, const QString &tag, int column, const QStringList *entry);

// A number as the rows write it: "." as the decimal point, at most 15
// significant digits, no trailing zeros ("3.5", "42").
QString NumberText(double value);
// Whether the number box takes this typed character when it holds `text`:
// digits and control characters, and one "." but not as the first character.
bool NumberKeyAccepted(const QString &text, QChar typed);
// The spin buttons: up (+1) or down (-1); text that is no number counts as 0.
QString SpinNumber(const QString &text, int step);
// What a number box holds once left: its text when it is a number, else "0".
QString NumberFallback(const QString &text);
// The first value of an Auto Increase row: the last entry's first cell plus
// 1, or "1" when there is no entry or that cell is no number.
QString AutoIncreaseStart(const std::optional<QString> &lastFirstCell);

// A date box once left: empty stays empty, a readable date is rewritten in
// the editor's form, anything else becomes `today` in that form.
QString NormalizedDate(const QString &text, const QDate &today, const QLocale &locale = QLocale());

// Where the focus goes from row `from` (-1: from outside the rows) when it
// moves `steps` stops on over `rows` rows, wrapping within them.
int FocusStepRow(int from, int rows, int steps = 2);

// Geometry of the editor's sheet, in pixels. Boxes are 20 high and each row
// starts 19 below the last, so neighbours share a line.
inline constexpr int EditorBoxLeft = 95;
inline constexpr int EditorBoxWidth = 180;
inline constexpr int EditorBoxHeight = 20;
inline constexpr int EditorLabelLeft = 3;
inline constexpr int EditorLabelLimit = 75;
inline constexpr int EditorScrollWidth = 18;
// A Yes / No row's check box, in the middle of the row's box at `top`:
// 13 x 13 pixels, or the style's indicator where that is larger.
QRect CheckBoxPlace(int top, const QSize &indicator);
// Top of the box of row `row` (0-based).
int EditorRowTop(int row);

// A label: the whole caption when it is at most `limit` wide, else its
// characters up to the first that crosses the limit and "...", with the
// whole caption as tooltip.
struct FittedLabel {
    QString text;
    QString toolTip;
};
FittedLabel FitLabel(const QString &caption, const std::function<int(const QString &)> &width,
                     int limit = EditorLabelLimit);

// The scroll bar for a sheet `sheet` high in a viewport `viewport` high.
struct EditorScroll {
    bool shown = false;
    int maximum = 0;
    int smallStep = 1;
    int largeStep = 1;
};
EditorScroll EditorScrollFor(int sheet, int viewport);

// Where the calendar opens, in the viewport's coordinates: just below the
// date box whose top-left on the sheet is `box`, with the sheet scrolled by
// `scroll` pixels.
QPoint CalendarPlace(const QPoint &box, int scroll);

} // namespace cairn
