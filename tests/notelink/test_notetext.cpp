// The window-free note text rules: the classic date formats and case
// conversion.

#include "notelink/NoteText.h"

#include <QTest>

using namespace cairn;

namespace {

DateNames English() { return DateNamesOf(QLocale(QLocale::English, QLocale::UnitedStates)); }

QDateTime At(int y, int mo, int d, int h, int mi, int s) { return QDateTime(QDate(y, mo, d), QTime(h, mi, s)); }

RandomDraw Script(QList<double> draws, int *taken)
{
    return [draws, taken]() { return draws.value((*taken)++, 0.0); };
}

double Never() { qFatal("no draw expected"); return 0; }

} // namespace

class TestNoteText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyRowOfAMorning()
    {
        const QStringList rows = DateTimeRows(At(2026, 3, 7, 9, 5, 3), English());
        const QStringList expected = {
            "3/7/2026", "Saturday, March 07,2026", "March 7, 2026", "3/7/26", "2026-03-07", "7-March-26",
            "3.7.2026", "Mar. 7,26", "7 March 2026", "March 26", "Mar-26", "3/7/2026 9:5 AM",
            "3/7/2026 9:5:3 AM", "9:5 AM", "9:5:3 AM", "9:5", "9:5:3"};
        QCOMPARE(rows, expected);
    }

    void hoursAroundNoonAndMidnight()
    {
        const DateNames names = English();
        QStringList evening = DateTimeRows(At(2026, 12, 25, 21, 45, 30), names).mid(11);
        QCOMPARE(evening, QStringList({"12/25/2026 9:45 PM", "12/25/2026 9:45:30 PM", "9:45 PM", "9:45:30 PM",
                                       "21:45", "21:45:30"}));
        const QStringList midnight = DateTimeRows(At(2026, 1, 1, 0, 30, 0), names);
        QCOMPARE(midnight[13], QStringLiteral("12:30 AM"));
        QCOMPARE(midnight[15], QStringLiteral("0:30"));
        const QStringList noon = DateTimeRows(At(2026, 1, 1, 12, 0, 0), names);
        QCOMPARE(noon[13], QStringLiteral("12:0 PM"));
        QCOMPARE(noon[16], QStringLiteral("12:0:0"));
        QCOMPARE(FormatClassicDate("dd/mm/yyyy hh:nn:ss", At(2005, 2, 3, 4, 5, 6), names),
                 QStringLiteral("03/02/2005 04:05:06"));
    }

    void anotherLocalesNamesAndSeparators()
    {
        const DateNames german = DateNamesOf(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(german.dateSeparator, QChar(u'.'));
        QCOMPARE(german.timeSeparator, QChar(u':'));
        const QDateTime moment = At(2026, 3, 7, 9, 5, 3);
        QCOMPARE(FormatClassicDate("dddd, d mmmm yyyy", moment, german), QStringLiteral("Samstag, 7 März 2026"));
        QCOMPARE(FormatClassicDate("m/d/yy h:n AM/PM", moment, german), QStringLiteral("3.7.26 9:5 AM"));
        // The C locale's short date has no separator: "/" stays.
        const DateNames c = DateNamesOf(QLocale::c());
        QCOMPARE(FormatClassicDate("m/d h:n", moment, c), QStringLiteral("3/7 9:5"));
        DateNames odd = English();
        odd.dateSeparator = u'-';
        odd.timeSeparator = u'.';
        QCOMPARE(FormatClassicDate("m/d/yyyy h:n:s", moment, odd), QStringLiteral("3-7-2026 9.5.3"));
    }

    void caseModesKeepTheLengthAndTheSpacing()
    {
        const QString deseret = QString::fromUcs4(U"\U00010428x"); // a small letter outside the BMP, then x
        const QString odd = QString(QChar(0xD800)) + QStringLiteral("e\u0301 \u05D0\u05D1 abc");
        const struct { QString in; long mode; QString out; } cases[] = {
            {"hello wORLD-wide web", CaseTitle, "Hello World-Wide Web"},
            {"hello world", CaseToggle, "hELLO wORLD"},
            {"o'neil 2nd place", CaseTitle, "O'Neil 2nd Place"},
            {"[x] _abc", CaseTitle, "[x] _abc"},
            {QStringLiteral("über"), CaseTitle, QStringLiteral("üBer")},
            {QStringLiteral("Ärger mIt"), CaseUpper, QStringLiteral("ÄRGER MIT")},
            {QStringLiteral("Ärger mIt"), CaseLower, QStringLiteral("ärger mit")},
            // Two spaces stay two spaces, a line break stays a boundary.
            {"ab  cd\nef", CaseTitle, "Ab  Cd\nEf"},
            {"ab  cd", CaseToggle, "aB  cD"},
            // "ß" has no one-character capital; a surrogate pair keeps its pair.
            {QStringLiteral("straße"), CaseUpper, QStringLiteral("STRAßE")},
            {deseret, CaseUpper, QString::fromUcs4(U"\U00010400X")},
            {QString::fromUcs4(U"\U00010400X"), CaseLower, deseret},
            // A lone surrogate, a combining mark and right-to-left text pass through.
            {odd, CaseUpper, QString(QChar(0xD800)) + QStringLiteral("E\u0301 \u05D0\u05D1 ABC")},
            {"abc", 0, ""},
            {"abc", 6, ""}};
        for (const auto &c : cases)
            QCOMPARE(ChangeCase(c.in, c.mode, Never), c.out);
        for (long mode = CaseLower; mode <= CaseToggle; ++mode)
            QCOMPARE(ChangeCase(odd, mode, Never).size(), odd.size());
        for (long mode = CaseLower; mode <= CaseRandom; ++mode)
            QCOMPARE(ChangeCase(QString(), mode, [] { return 0.0; }), QString());
    }

    void randomCaseDrawsForAllButDigits()
    {
        int taken = 0;
        // a, space, b, c and the closing space draw; the digits do not.
        const QString out = ChangeCase("a 12bc", CaseRandom, Script({0.2, 0.9, 0.7, 0.49, 0.0}, &taken));
        QCOMPARE(out, QStringLiteral("A 12bC"));
        QCOMPARE(taken, 5);
        taken = 0;
        QCOMPARE(ChangeCase("AB", CaseRandom, Script({0.5, 0.99, 0.1}, &taken)), QStringLiteral("ab"));
        QCOMPARE(taken, 3);
        taken = 0;
        QCOMPARE(ChangeCase("", CaseRandom, Script({}, &taken)), QString());
        QCOMPARE(taken, 1);
        // The program's own draws are uniform in [0, 1): about half the letters go up.
        double least = 1, most = 0;
        for (int i = 0; i < 5000; ++i) {
            const double r = ProgramDraw();
            least = std::min(least, r);
            most = std::max(most, r);
        }
        QVERIFY(least >= 0 && least < 0.01 && most < 1 && most > 0.99);
        const QString mixed = ChangeCase(QString(10000, u'a'), CaseRandom, ProgramDraw);
        QVERIFY(mixed.count(u'A') > 4500 && mixed.count(u'A') < 5500);
    }
};

QTEST_APPLESS_MAIN(TestNoteText)
#include "test_notetext.moc"
