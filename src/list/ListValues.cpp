/*
 * Reads list cell text as numbers and dates. ReadNumber checks the text's shape by hand before
 * handing it to std::from_chars. DateReader builds its lower-case month names and an ordered list
 * of date formats once, in its constructor. Each read then trims the text and tries, in order, the
 * editor's own form, every stored format, and finally ISO "yyyy-MM-dd"; the first form that gives
 * a valid date wins. Any year outside 1 to 9999 is then rejected.
 */
#include "list/ListValues.h"

#include <charconv>
#include <cmath>

namespace cairn {

std::optional<double> ReadNumber(const QString &text)
{
    const QStringView t = QStringView(text).trimmed();
    // -?digits[.digits][e[+-]digits], at least one digit before the exponent.
    qsizetype i = 0;
    const qsizetype n = t.size();
    auto digits = [&] {
        const qsizetype from = i;
        while (i < n && t[i] >= u'0' && t[i] <= u'9')
            ++i;
        return i - from;
    };
    if (i < n && t[i] == u'-')
        ++i;
    qsizetype mantissa = digits();
    if (i < n && t[i] == u'.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0)
        return std::nullopt;
    if (i < n && (t[i] == u'e' || t[i] == u'E')) {
        ++i;
        if (i < n && (t[i] == u'+' || t[i] == u'-'))
            ++i;
        if (digits() == 0)
            return std::nullopt;
    }
    if (i != n)
        return std::nullopt;
    // After the scan every character is a digit, a sign, "." or "e"/"E", so the Latin-1 conversion
    // keeps the text as it is.
    const QByteArray latin = t.toLatin1();
    double value = 0;
    const auto result = std::from_chars(latin.constData(), latin.constData() + latin.size(), value);
    // An out-of-range text such as "1e400" fails here through result.ec or isfinite, and gives no
    // number.
    if (result.ec != std::errc() || result.ptr != latin.constData() + latin.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString EditorDateText(const QDate &date, const QLocale &locale)
{
    return locale.toString(date, QStringLiteral("MMM dd,yyyy"));
}

namespace {

const char *const EnglishMonths[12] = {"jan", "feb", "mar", "apr", "may", "jun",
                                       "jul", "aug", "sep", "oct", "nov", "dec"};

// The year of a two-digit form: 00-29 this century, 30-99 the last.
QDate withCenturyWindow(const QDate &date)
{
    // Only the last two digits of the parsed year count. A year read as 1926 becomes 2026, and one
    // read as 1945 stays 1945.
    const int yy = date.year() % 100;
    return QDate(yy < 30 ? 2000 + yy : 1900 + yy, date.month(), date.day());
}

bool hasTwoDigitYear(const QString &format)
{
    // "M/d/yy" counts as a two-digit form; "d MMM yyyy" does not.
    return format.contains(QLatin1String("yy")) && !format.contains(QLatin1String("yyyy"));
}

} // namespace

DateReader::DateReader(const QLocale &locale) : m_locale(locale)
{
    // Stored in lower case so that monthOf can compare names without regard to case.
    for (int m = 1; m <= 12; ++m)
        m_months << m_locale.monthName(m, QLocale::ShortFormat).toLower();
    QStringList shortForms{m_locale.dateFormat(QLocale::ShortFormat)};
    // Qt gives the C locale "d MMM yyyy"; its own form on this platform is
    // month first with a two-digit year, as `date +%x` prints it.
    if (m_locale.language() == QLocale::C)
        shortForms.prepend(QStringLiteral("M/d/yy"));
    // A two-digit form is preceded by its four-digit twin, so "M/d/yy" gives "M/d/yyyy" and then
    // "M/d/yy". The long form comes last.
    for (const QString &form : shortForms) {
        if (hasTwoDigitYear(form)) {
            QString longYear = form;
            m_formats << longYear.replace(QLatin1String("yy"), QLatin1String("yyyy"));
        }
        m_formats << form;
    }
    m_formats << m_locale.dateFormat(QLocale::LongFormat);
}

int DateReader::monthOf(const QString &name) const
{
    // The locale's own names are tried first, then the English ones. The result is 1 to 12, or 0
    // when neither matches.
    const QString n = name.toLower();
    const qsizetype own = m_months.indexOf(n);
    if (own >= 0)
        return int(own) + 1;
    for (int m = 0; m < 12; ++m) {
        if (n == QLatin1String(EnglishMonths[m]))
            return m + 1;
    }
    return 0;
}

std::optional<QDate> DateReader::readEditorForm(const QString &t) const
{
    // month name, blanks, a day of one or two digits, ",", an optional
    // blank, a four-digit year
    const qsizetype comma = t.lastIndexOf(u',');
    // At least a month character and a day digit must come before the comma.
    if (comma < 2)
        return std::nullopt;
    QStringView year = QStringView(t).mid(comma + 1);
    if (year.startsWith(u' '))
        year = year.mid(1);
    if (year.size() != 4)
        return std::nullopt;
    qsizetype dayStart = comma;
    // The day takes at most two digits. In "Dec 125,2026" the day is "25" and the month text "Dec
    // 1" matches no month, so there is no date.
    while (dayStart > 0 && comma - dayStart < 2 && t[dayStart - 1].isDigit())
        --dayStart;
    if (dayStart == comma || dayStart == 0)
        return std::nullopt;
    // For "Dec 25,2026" the comma is at 7 and dayStart stops at 4, so the month text "Dec" gives
    // 12 and the date is 2026-12-25.
    const int month = monthOf(QStringView(t).left(dayStart).trimmed().toString());
    bool yearOk = false, dayOk = false;
    const int y = year.toInt(&yearOk);
    const int d = QStringView(t).mid(dayStart, comma - dayStart).toInt(&dayOk);
    // The leading-digit check turns away a signed year such as "-999", which would otherwise pass
    // the size and toInt checks.
    if (!month || !yearOk || !dayOk || !year.front().isDigit())
        return std::nullopt;
    const QDate date(y, month, d);
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

std::optional<QDate> DateReader::readWith(const QString &text, const QString &format) const
{
    if (format.isEmpty())
        return std::nullopt;
    const QDate date = m_locale.toDate(text, format);
    if (!date.isValid())
        return std::nullopt;
    // Only dates read with a two-digit year are moved into the 1930-2029 window.
    return hasTwoDigitYear(format) ? withCenturyWindow(date) : date;
}

std::optional<QDate> DateReader::readAnyForm(const QString &t) const
{
    if (t.isEmpty())
        return std::nullopt;
    if (const auto date = readEditorForm(t))
        return date;
    for (const QString &format : m_formats) {
        if (auto date = readWith(t, format))
            return date;
    }
    // ISO is tried only after every locale form has failed.
    const QDate iso = QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
    if (iso.isValid())
        return iso;
    return std::nullopt;
}

std::optional<QDate> DateReader::read(const QString &text) const
{
    // The text is trimmed once here, so the blanks around it never reach any of the forms.
    const std::optional<QDate> date = readAnyForm(text.trimmed());
    // The editor writes four-digit years only, so only those read back.
    if (date && (date->year() < 1 || date->year() > 9999))
        return std::nullopt;
    return date;
}

} // namespace cairn
