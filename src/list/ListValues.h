#pragma once
// How list cells read as numbers and dates, for the column sort and the
// entry editor's rows.

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

namespace cairn {

// A number as the editor writes it: "." as the decimal point whatever the
// locale, an optional leading "-" and exponent, blanks around it ignored.
// NaN and infinities (also a value too large for a double) are no numbers.
std::optional<double> ReadNumber(const QString &text);

// The date text the entry editor writes: "MMM dd,yyyy" with the locale's
// abbreviated month names.
QString EditorDateText(const QDate &date, const QLocale &locale = QLocale());

// Reads dates of one locale; made once for a whole column.
class DateReader {
public:
    explicit DateReader(const QLocale &locale = QLocale());

    // Accepts the editor's form (the locale's or English month names, a day
    // of one or two digits, an optional blank after the comma), the locale's
    // short form (also with a four-digit year) and long form, and
    // "yyyy-MM-dd". The C locale's short form is the platform's month-first
    // one ("12/25/26"), read beside Qt's own. A two-digit year 00-29 is
    // 2000-2029, 30-99 1930-1999. A year before 1 or after 9999 is no date.
    std::optional<QDate> read(const QString &text) const;

private:
    int monthOf(const QString &name) const;
    std::optional<QDate> readAnyForm(const QString &trimmed) const;
    std::optional<QDate> readEditorForm(const QString &text) const;
    std::optional<QDate> readWith(const QString &text, const QString &format) const;

    QLocale m_locale;
    QStringList m_months;        // the locale's abbreviations, January first, lower case
    QStringList m_formats;       // tried in this order
};

} // namespace cairn
