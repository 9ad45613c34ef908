// Field definitions read and composed, damaged ones refused without a throw,
// and how cells read as numbers and dates in two locales.
#include "list/FieldDefinition.h"
#include "list/ListValues.h"

#include <QTest>

using namespace cairn;

namespace {
// Tags are the comma-separated header, then this separator, then each allowed string; test names
// call it a pilcrow.
const QString P = QString(FieldSeparator);
}

class TestFieldDefinition : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs this after every test function, so a locale set by numbers or dates does not
    // reach the next test.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void parse_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("increase");
        QTest::addColumn<int>("check");
        QTest::addColumn<int>("date");
        QTest::addColumn<QStringList>("allowed");
        // The flags are read in the tag's order (increase, check, date): "1,0,1" gives increase 1,
        // check 0, date 1.
        QTest::newRow("flags in the tag's order") << "Number,,1,0,1" + P << "Number" << 1 << 0 << 1 << QStringList();
        QTest::newRow("allowed strings") << "Text,,0,0,0" + P + "red" + P + "blue" << "Text" << 0 << 0 << 0
                                         << QStringList{"red", "blue"};
        // The second header part ("left") is the alignment, and the comma inside "a, b" survives
        // because allowed strings are split only on the separator.
        QTest::newRow("comma in a string") << "Text,left,0,1,0" + P + "a, b" << "Text" << 0 << 1 << 0
                                           << QStringList{"a, b"};
        QTest::newRow("unknown type") << "Colour,,0,0,0" + P << "Colour" << 0 << 0 << 0 << QStringList();
    }
    void parse()
    {
        QFETCH(QString, tag);
        const FieldDefinition d = ParseFieldTag(tag);
        QVERIFY(d.ok);
        QTEST(d.typeName, "type");
        QTEST(d.increase, "increase");
        QTEST(d.checkFlag, "check");
        QTEST(d.dateFlag, "date");
        QTEST(d.allowed(), "allowed");
        // strings holds the header plus each allowed string, and never fewer than two:
        // "Number,,1,0,1" plus a separator gives 2, two allowed strings give 3.
        QCOMPARE(d.strings.size(), std::max<qsizetype>(2, d.allowed().size() + 1));
        // Composed again from its parts, the definition is the one read.
        QCOMPARE(ComposeFieldTag(d.typeName, d.align, d.increase, d.checkFlag, d.dateFlag, d.allowed()), tag);
    }

    void damagedDefinitionsAreRefused_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::newRow("empty") << QString();
        QTest::newRow("a single pilcrow") << P;
        QTest::newRow("no pilcrow") << "Text,,0,0,0";
        // A header needs five comma parts (type, alignment and three flags), so four parts are
        // refused.
        QTest::newRow("four header parts") << "Text,,0,0" + P;
        QTest::newRow("flag not a number") << "Number,,x,0,0" + P;
        QTest::newRow("empty flag") << "Date,,0,,0" + P;
    }
    void damagedDefinitionsAreRefused()
    {
        QFETCH(QString, tag);
        const FieldDefinition d = ParseFieldTag(tag);
        QVERIFY(!d.ok);
        QCOMPARE(d.type(), FieldUnknown);
        // A refused tag still sorts, as text.
        QCOMPARE(SortKindOf(tag), SortKind::Text);
    }

    void typesSortKindsAndYes()
    {
        // Codes 1 to 9 each round-trip through their name and back to the same code.
        for (int code = 1; code <= 9; ++code)
            QCOMPARE(int(FieldTypeCode(FieldTypeName(code))), code);
        QCOMPARE(FieldTypeCode("Yes / No"), FieldYesNo);
        QCOMPARE(FieldTypeCode("yes / no"), FieldUnknown); // names compare exactly
        // Past the last code there is no name.
        QCOMPARE(FieldTypeName(10), QString());
        QCOMPARE(SortKindOf("Date,,0,0,0" + P), SortKind::Date);
        QCOMPARE(SortKindOf("Currency,,0,0,0" + P), SortKind::Number);
        QCOMPARE(SortKindOf("Yes / No,,0,0,0" + P), SortKind::Text);
        // "Yes" in any letter case, nothing else
        for (const auto &[text, yes] : {std::pair{"Yes", 1}, {"yEs", 1}, {"No", 0}, {" yes", 0}, {"True", 0}, {"", 0}})
            QCOMPARE(IsYes(text), yes);
    }

    void numbers()
    {
        QLocale::setDefault(QLocale("de_DE")); // "." stays the decimal point
        for (const auto &[text, value] : {std::pair{" 2.5 ", 2.5}, {"-1e3", -1000.0}, {".5", 0.5}, {"10", 10.0},
                                          {"1.", 1.0}, {"1E+2", 100.0}})
            QCOMPARE(ReadNumber(text), std::optional<double>(value));
        // Lone signs, broken exponents, several points, commas, group marks, words, non-finite or
        // overflowing values, a leading plus, an inner space and a double minus are all refused.
        for (const char *no : {"", "-", ".", "1e", "e5", "1.2.3", "2,5", "1.000.000", "abc", "nan", "inf", "-inf", "1e999", "+3", "1 2", "--1"})
            QVERIFY2(!ReadNumber(no), no);
    }

    void dates_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QDate>("date"); // invalid: none of the texts reads
        // English month names are read in every locale.
        const QDate march(2024, 3, 7), october(2024, 10, 5);
        QTest::newRow("US") << "en_US" << QStringList{"Mar 07,2024", "Mar 7,2024", "mar 7, 2024", "3/7/24", "3/7/2024", "2024-03-07"} << march;
        // Two-digit years run from 1930 to 2029: "30" reads as 1930, "29" as 2029 and "00" as
        // 2000.
        QTest::newRow("US 1930") << "en_US" << QStringList{"3/7/30"} << QDate(1930, 3, 7);
        QTest::newRow("US 2029") << "en_US" << QStringList{"3/7/29"} << QDate(2029, 3, 7);
        QTest::newRow("US 2000") << "en_US" << QStringList{"3/7/00"} << QDate(2000, 3, 7);
        // Day 32, an unknown month, a word, month 13, a missing comma and a doubled space are all
        // refused.
        QTest::newRow("US unread") << "en_US" << QStringList{"", "Mar 32,2024", "Foo 07,2024", "yesterday", "2024-13-01", "Mar 07 2024", "Mar 7,  2024"} << QDate();
        QTest::newRow("German") << "de_DE" << QStringList{"Oct 05,2024", "05.10.24", "05.10.2024"} << october;
        QTest::newRow("German 1995") << "de_DE" << QStringList{"05.10.95"} << QDate(1995, 10, 5);
        // The US slashed form does not read under the German locale.
        QTest::newRow("German unread") << "de_DE" << QStringList{"10/5/24"} << QDate();
    }
    void dates()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, texts);
        QFETCH(QDate, date);
        // Setting the default locale makes the reader and EditorDateText follow this row's locale.
        QLocale::setDefault(QLocale(locale));
        const DateReader r;
        for (const QString &text : texts)
            QCOMPARE(r.read(text).value_or(QDate()), date);
        if (!date.isValid())
            return;
        // the editor's own form and the locale's long form read back
        QCOMPARE(r.read(EditorDateText(date)), date);
        // A default-constructed QLocale is the default set above.
        QCOMPARE(r.read(QLocale().toString(date, QLocale::LongFormat)), date);
    }
};

// No application object is created; these functions need none.
QTEST_APPLESS_MAIN(TestFieldDefinition)
#include "test_fielddefinition.moc"
