#pragma once
// The note's text rules that need no window: the auto texts, the classic
// date and time formats of the date dialog.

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

} // namespace cairn
