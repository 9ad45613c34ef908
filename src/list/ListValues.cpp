#include "list/ListValues.h"

#include <cmath>

namespace cairn {

std::optional<double> ReadNumber(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^-?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?$"));
    const QString t = text.trimmed();
    if (t.isEmpty() || !form.match(t).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(value))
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
    const int yy = date.year() % 100;
    return QDate(yy < 30 ? 2000 + yy : 1900 + yy, date.month(), date.day());
}

bool hasTwoDigitYear(const QString &format)
{
    return format.contains(QLatin1String("yy")) && !format.contains(QLatin1String("yyyy"));
}

} // namespace

DateReader::DateReader(const QLocale &locale)
    : m_locale(locale),
      m_editor(QStringLiteral("^(\\S.*?)\\s*(\\d{1,2}),\\s?(\\d{4})$"))
{
    for (int m = 1; m <= 12; ++m)
        m_months << m_locale.monthName(m, QLocale::ShortFormat).toLower();
    m_short = m_locale.dateFormat(QLocale::ShortFormat);
    m_long = m_locale.dateFormat(QLocale::LongFormat);
    if (hasTwoDigitYear(m_short)) {
        m_shortLongYear = m_short;
        m_shortLongYear.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    }
}

int DateReader::monthOf(const QString &name) const
{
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

std::optional<QDate> DateReader::readWith(const QString &text, const QString &format) const
{
    if (format.isEmpty())
        return std::nullopt;
    const QDate date = m_locale.toDate(text, format);
    if (!date.isValid())
        return std::nullopt;
    return hasTwoDigitYear(format) ? withCenturyWindow(date) : date;
}

std::optional<QDate> DateReader::read(const QString &text) const
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    const QRegularExpressionMatch m = m_editor.match(t);
    if (m.hasMatch()) {
        const int month = monthOf(m.captured(1));
        const QDate date(m.captured(3).toInt(), month, m.captured(2).toInt());
        if (month && date.isValid())
            return date;
    }
    for (const QString *format : {&m_shortLongYear, &m_short, &m_long}) {
        if (auto date = readWith(t, *format))
            return date;
    }
    const QDate iso = QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
    if (iso.isValid())
        return iso;
    return std::nullopt;
}

std::optional<QDate> ReadDate(const QString &text) { return DateReader().read(text); }

} // namespace cairn
