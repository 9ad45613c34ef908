#pragma once
// The note's text rules that need no window: the auto texts, the classic
// date and time formats of the date dialog, and case conversion.

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace cairn {

// The texts the "Attention Line" and "Closing" items insert, in menu order.
const QStringList &AttentionTexts();
const QStringList &ClosingTexts();

// The names and separators the classic date formats are written with.
struct DateNames {
    std::array<QString, 12> months;      // "January"...
    std::array<QString, 12> shortMonths; // "Jan"...
    std::array<QString, 7> days;         // Monday first, as Qt counts
    std::array<QString, 7> shortDays;
    QChar dateSeparator = u'/';
    QChar timeSeparator = u':';
};

// The locale's names; its separators are the first character of its short
// date and short time formats that is no letter, digit, space or quote
// ("/" and ":" when a format has none).
DateNames DateNamesOf(const QLocale &locale);

// Formats a moment with the classic codes: d dd ddd dddd, m mm mmm mmmm,
// yy yyyy, h hh (1 to 12 when the format holds AM/PM), n nn, s ss, AM/PM,
// "/" and ":" as the separators; every other character stands for itself.
QString FormatClassicDate(const QString &format, const QDateTime &moment, const DateNames &names);

// The date dialog's formats, in list order.
const QStringList &DateTimeFormats();
// The dialog's rows: the moment in every format.
QStringList DateTimeRows(const QDateTime &moment, const DateNames &names);

// Case modes.
enum CaseMode : long { CaseLower = 1, CaseUpper = 2, CaseTitle = 3, CaseToggle = 4, CaseRandom = 5 };

// A draw in [0, 1) of a uniform generator.
using RandomDraw = std::function<double()>;
// The program's generator for random case: one of the user-interface
// thread, seeded once from the system.
double ProgramDraw();

// Converts text in a mode; empty for a mode outside 1 to 5. Each character
// is mapped alone, so the length never changes: a character whose other
// case would take another length keeps its case. Title and toggle case
// treat the code points 48-57 and 65-122 as word characters and every
// other one as a boundary. Random case makes one draw for every character
// but the digits (for the space that ends the text too) and upper-cases
// it when the draw is below one half.
QString ChangeCase(const QString &text, long mode, const RandomDraw &draw);

} // namespace cairn
