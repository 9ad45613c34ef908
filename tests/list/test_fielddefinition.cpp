// Field definitions read and composed, damaged ones refused without a throw,
// and how cells read as numbers and dates in two locales.
#include "list/FieldDefinition.h"
#include "list/ListValues.h"

#include <QTest>

using namespace cairn;

namespace {
const QString P = QString(FieldSeparator);
}

class TestFieldDefinition : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void parse_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("increase");
        QTest::addColumn<int>("check");
        QTest::addColumn<int>("date");
        QTest::addColumn<QStringList>("allowed");
        QTest::newRow("flags in the tag's order") << "Number,,1,0,1" + P << "Number" << 1 << 0 << 1 << QStringList();
        QTest::newRow("allowed strings") << "Text,,0,0,0" + P + "red" + P + "blue" << "Text" << 0 << 0 << 0
                                         << QStringList{"red", "blue"};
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
        QCOMPARE(SortKindOf(tag), SortKind::Text);
    }

    void typesAndSortKinds()
    {
        for (int code = 1; code <= 9; ++code)
            QCOMPARE(int(FieldTypeCode(FieldTypeName(code))), code);
        QCOMPARE(FieldTypeCode("Yes / No"), FieldYesNo);
        QCOMPARE(FieldTypeCode("yes / no"), FieldUnknown); // names compare exactly
        QCOMPARE(FieldTypeName(10), QString());
        QCOMPARE(SortKindOf("Date,,0,0,0" + P), SortKind::Date);
        QCOMPARE(SortKindOf("Currency,,0,0,0" + P), SortKind::Number);
        QCOMPARE(SortKindOf("Yes / No,,0,0,0" + P), SortKind::Text);
    }

    void yesIgnoresCaseOnly()
    {
        QCOMPARE(IsYes("Yes"), 1);
        QCOMPARE(IsYes("yEs"), 1);
        QCOMPARE(IsYes("No"), 0);
        QCOMPARE(IsYes(" yes"), 0);
        QCOMPARE(IsYes("True"), 0);
        QCOMPARE(IsYes(""), 0);
        QCOMPARE(CannotChangeMarker().size(), 17);
    }

    void numbers()
    {
        QLocale::setDefault(QLocale("de_DE")); // "." stays the decimal point
        QCOMPARE(ReadNumber(" 2.5 "), std::optional<double>(2.5));
        QCOMPARE(ReadNumber("-1e3"), std::optional<double>(-1000));
        QCOMPARE(ReadNumber(".5"), std::optional<double>(0.5));
        QCOMPARE(ReadNumber("10"), std::optional<double>(10));
        QCOMPARE(ReadNumber("1."), std::optional<double>(1));
        QCOMPARE(ReadNumber("1E+2"), std::optional<double>(100));
        for (const char *no : {"", "-", ".", "1e", "e5", "1.2.3", "2,5", "1.000.000", "abc", "nan", "inf", "-inf", "1e999", "+3", "1 2", "--1"})
            QVERIFY2(!ReadNumber(no), no);
    }

    void datesInTheUsLocale()
    {
        QLocale::setDefault(QLocale("en_US"));
        const DateReader r;
        const QDate d(2024, 3, 7);
        QCOMPARE(EditorDateText(d), QString("Mar 07,2024"));
        QCOMPARE(r.read("Mar 07,2024"), d);
        QCOMPARE(r.read("Mar 7,2024"), d);
        QCOMPARE(r.read("mar 7, 2024"), d);
        QCOMPARE(r.read("Mar 7,  2024"), std::nullopt); // one blank at most
        QCOMPARE(r.read("3/7/24"), d);
        QCOMPARE(r.read("3/7/2024"), d);
        QCOMPARE(r.read("3/7/30"), QDate(1930, 3, 7));
        QCOMPARE(r.read("3/7/29"), QDate(2029, 3, 7));
        QCOMPARE(r.read("3/7/00"), QDate(2000, 3, 7));
        QCOMPARE(r.read("2024-03-07"), d);
        QCOMPARE(r.read(QLocale().toString(d, QLocale::LongFormat)), d);
        for (const char *no : {"", "Mar 32,2024", "Foo 07,2024", "yesterday", "2024-13-01", "Mar 07 2024"})
            QVERIFY2(!r.read(no), no);
    }

    void datesInTheGermanLocale()
    {
        QLocale::setDefault(QLocale("de_DE"));
        const DateReader r;
        const QDate d(2024, 10, 5);
        const QString written = EditorDateText(d);
        QVERIFY(!written.startsWith("Oct"));
        QCOMPARE(r.read(written), d);
        QCOMPARE(r.read("Oct 05,2024"), d); // English names are read too
        QCOMPARE(r.read("05.10.24"), d);
        QCOMPARE(r.read("05.10.2024"), d);
        QCOMPARE(r.read("05.10.95"), QDate(1995, 10, 5));
        QCOMPARE(r.read(QLocale().toString(d, QLocale::LongFormat)), d);
        QVERIFY(!r.read("10/5/24"));
    }
};

QTEST_APPLESS_MAIN(TestFieldDefinition)
#include "test_fielddefinition.moc"
