/*
 * Supplies the fixed attention and closing texts and writes a moment in a set of classic date and
 * time formats. DateNamesOf reads month names, day names and the two separators from a locale.
 * FormatClassicDate then walks a format string, groups each run of one letter into a code and
 * writes that code from the moment and those names. DateTimeRows applies the entries of
 * DateTimeFormats in order, so row k is always the moment in format k.
 */
#include "notelink/NoteText.h"

namespace cairn {

const QStringList &AttentionTexts()
{
    // Built on the first call and returned by reference, so every caller shares one list and can
    // hold the reference for the life of the program.
    static const QStringList texts = {QStringLiteral("Attention:"), QStringLiteral("ATTN:")};
    return texts;
}

const QStringList &ClosingTexts()
{
    static const QStringList texts = {
        QStringLiteral("Best regards,"),    QStringLiteral("Best wishes,"),  QStringLiteral("Cordially,"),
        QStringLiteral("Love,"),            QStringLiteral("Regards,"),      QStringLiteral("Respectfully yours,"),
        QStringLiteral("Respectfully,"),    QStringLiteral("Sincerely yours,"), QStringLiteral("Sincerely,"),
        QStringLiteral("Take care,"),       QStringLiteral("Thank you,"),    QStringLiteral("Thanks,"),
        QStringLiteral("Yours truly,")};
    return texts;
}

namespace {

QChar SeparatorOf(const QString &format, QChar fallback)
{
    // Quote characters are passed over along with letters, digits and spaces. Example:
    // "dd.MM.yyyy" yields '.', while "HH 'h' mm" has no other character and yields the fallback.
    for (const QChar c : format) {
        if (!c.isLetterOrNumber() && !c.isSpace() && c != u'\'' && c != u'"')
            return c;
    }
    return fallback;
}

// Pads with zeros up to at least width digits and never cuts: Number(7, 2) gives "07", and
// Number(2024, 2) stays "2024".
QString Number(int value, int width) { return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0')); }

} // namespace

DateNames DateNamesOf(const QLocale &locale)
{
    DateNames names;
    // Slot i holds month or day number i + 1, and FormatClassicDate reads it back as month() - 1
    // or dayOfWeek() - 1.
    for (int i = 0; i < 12; ++i) {
        names.months[i] = locale.monthName(i + 1, QLocale::LongFormat);
        names.shortMonths[i] = locale.monthName(i + 1, QLocale::ShortFormat);
    }
    for (int i = 0; i < 7; ++i) {
        names.days[i] = locale.dayName(i + 1, QLocale::LongFormat);
        names.shortDays[i] = locale.dayName(i + 1, QLocale::ShortFormat);
    }
    names.dateSeparator = SeparatorOf(locale.dateFormat(QLocale::ShortFormat), u'/');
    names.timeSeparator = SeparatorOf(locale.timeFormat(QLocale::ShortFormat), u':');
    return names;
}

QString FormatClassicDate(const QString &format, const QDateTime &moment, const DateNames &names)
{
    static const QString AmPm = QStringLiteral("AM/PM");
    const QDate date = moment.date();
    const QTime time = moment.time();
    // Decided for the whole format before the walk, so an hour code that comes before the AM/PM
    // marker is already on the 12-hour clock.
    const bool twelve = format.contains(AmPm, Qt::CaseInsensitive);
    QString out;
    out.reserve(format.size() * 2);
    for (qsizetype i = 0; i < format.size();) {
        // The marker is matched before the letter runs so that its M is not read as a month code.
        // Any letter case matches, and the output is always upper-case AM or PM.
        if (format.mid(i, AmPm.size()).compare(AmPm, Qt::CaseInsensitive) == 0) {
            out += time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
            i += AmPm.size();
            continue;
        }
        const QChar c = format[i];
        const char16_t code = c.toLower().unicode();
        qsizetype run = 1;
        // Runs ignore case, so "Mm" is one month run of 2, the same as "mm".
        while (i + run < format.size() && format[i + run].toLower() == c.toLower())
            ++run;
        const int count = int(run);
        switch (code) {
        // For day 5, d gives "5", dd "05", ddd the short weekday name, and four or more d the full
        // weekday name.
        case u'd':
            if (count >= 4)
                out += names.days[date.dayOfWeek() - 1];
            else if (count == 3)
                out += names.shortDays[date.dayOfWeek() - 1];
            else
                out += Number(date.day(), count);
            break;
        case u'm':
            if (count >= 4)
                out += names.months[date.month() - 1];
            else if (count == 3)
                out += names.shortMonths[date.month() - 1];
            else
                out += Number(date.month(), count);
            break;
        case u'y':
            // Two or fewer y give the last two digits, so a lone y acts like yy. Three or more
            // give the full year padded to 4.
            out += count <= 2 ? Number(date.year() % 100, 2) : Number(date.year(), 4);
            break;
        case u'h': {
            int hour = time.hour();
            if (twelve) {
                // Hour 0 becomes 12 and hours 13 to 23 become 1 to 11, so hour 15 prints as 3.
                hour %= 12;
                if (hour == 0)
                    hour = 12;
            }
            // Width is capped at 2, so "hhh" still writes at most two padded digits.
            out += Number(hour, std::min(count, 2));
            break;
        }
        // Minutes use n, which leaves m free for months.
        case u'n':
            out += Number(time.minute(), std::min(count, 2));
            break;
        case u's':
            out += Number(time.second(), std::min(count, 2));
            break;
        // A '/' or ':' in the format stands for the locale's separator, written once for each
        // character in the run.
        case u'/':
            out += QString(count, names.dateSeparator);
            break;
        case u':':
            out += QString(count, names.timeSeparator);
            break;
        default:
            // Any other run, such as ", " or a letter that is no code, is copied as it stands.
            out += format.mid(i, run);
            break;
        }
        i += run;
    }
    return out;
}

const QStringList &DateTimeFormats()
{
    static const QStringList formats = {
        QStringLiteral("m/d/yyyy"),           QStringLiteral("dddd, mmmm dd,yyyy"), QStringLiteral("mmmm d, yyyy"),
        QStringLiteral("m/d/yy"),             QStringLiteral("yyyy-mm-dd"),         QStringLiteral("d-mmmm-yy"),
        QStringLiteral("m.d.yyyy"),           QStringLiteral("mmm. d,yy"),          QStringLiteral("d mmmm yyyy"),
        QStringLiteral("mmmm yy"),            QStringLiteral("mmm-yy"),             QStringLiteral("m/d/yyyy h:n AM/PM"),
        QStringLiteral("m/d/yyyy h:n:s AM/PM"), QStringLiteral("h:n AM/PM"),        QStringLiteral("h:n:s AM/PM"),
        QStringLiteral("h:n"),                QStringLiteral("h:n:s")};
    return formats;
}

QStringList DateTimeRows(const QDateTime &moment, const DateNames &names)
{
    QStringList rows;
    for (const QString &format : DateTimeFormats())
        rows << FormatClassicDate(format, moment, names);
    return rows;
}

} // namespace cairn
