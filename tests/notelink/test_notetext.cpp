// The note's text without windows: the rich-text reader and writer, the
// plain-text rules of import and export, the classic date formats and case
// conversion.

#include "../tree/DocFixtures.h"
#include "notelink/NoteText.h"
#include "notelink/RichText.h"
#include "pages/CaseChange.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryFile>
#include <QTest>

using namespace cairn;
using fixtures::readData;

namespace {

// Any input that ReadRtf refuses stops the whole test run, not just one case. Every damaged or
// truncated input below must therefore still be taken as rich text.
RichText read(const QByteArray &bytes)
{
    RichText form;
    if (!ReadRtf(bytes, &form))
        qFatal("not read as rich text");
    return form;
}

// The runs as "length family size", then b, i, u, s and a colour when set.
QString runsOf(const RichText &form)
{
    QStringList out;
    for (const RichRun &r : form.runs) {
        const RichStyle &s = r.style;
        out << QString("%1 %2 %3%4%5%6%7%8").arg(r.length).arg(s.family).arg(s.size)
                   .arg(s.bold ? " b" : "", s.italic ? " i" : "", s.underline ? " u" : "", s.strikethrough ? " s" : "",
                        s.colour ? QString(" #%1").arg(s.colour, 6, 16, QChar('0')) : QString());
    }
    return out.join('|');
}

// The same seed always gives the same form, so a failing seed printed by the round trip can be run
// again. Seed 0 gives a form with no runs.
RichText generated(quint32 seed)
{
    QRandomGenerator random(seed);
    static const QStringList families = {"Arial", "Times New Roman", "Ελληνικά", "宋体", "Odd{\\}Name", QString()};
    static const QStringList pieces = {"plain words ", "καλημέρα", "中文字符", "😀🎉", "\t", QString(QChar(0x00a0)),
                                       "\n", "\n\n", "\\{}", "café €5 ‘q’", "1 2"};
    RichText form;
    // Seeds other than 0 give 1 to 29 runs.
    const int runs = seed == 0 ? 0 : int(random.bounded(1, 30));
    for (int r = 0; r < runs; ++r) {
        RichStyle style;
        style.family = families[random.bounded(families.size())];
        // bounded(2, 200) gives 2..199, so sizes run from 1.0 to 99.5 points in half-point steps,
        // the steps the writer can hold.
        style.size = random.bounded(2, 200) / 2.0;
        style.bold = random.bounded(2);
        style.italic = random.bounded(2);
        style.underline = random.bounded(2);
        style.strikethrough = random.bounded(2);
        // Half the runs get colour 0, the rest any 24-bit value.
        style.colour = random.bounded(2) ? 0 : random.bounded(0x1000000);
        QString text;
        // Each run joins one to three pieces. The pieces mix tabs, breaks, braces, backslashes,
        // non-breaking spaces and characters outside the BMP.
        for (int p = int(random.bounded(1, 4)); p > 0; --p)
            text += pieces[random.bounded(pieces.size())];
        form.append(text, style);
    }
    return form;
}


// Builds a local-time moment from its parts, so the dates below read plainly.
QDateTime At(int y, int mo, int d, int h, int mi, int s) { return QDateTime(QDate(y, mo, d), QTime(h, mi, s)); }

// Passed as the draw to every case mode but the random one, so a stray draw aborts the run.
double Never() { qFatal("no draw expected"); return 0; }

} // namespace

class TestNoteText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void roundTripOfGeneratedForms()
    {
        // For every seed, the writer's output must be pure ASCII, start with the fixed header, and
        // read back equal to the form it came from.
        for (quint32 seed = 0; seed < 300; ++seed) {
            const RichText form = generated(seed);
            const QByteArray bytes = WriteRtf(form);
            for (char c : bytes)
                QVERIFY2(uchar(c) < 0x80, "the writer's output is 7-bit");
            QVERIFY(bytes.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1"));
            QVERIFY2(read(bytes) == form, qPrintable(QString::number(seed)));
        }
    }

    void writerEscapesAndTables()
    {
        RichText form;
        RichStyle black;
        black.family = QStringLiteral("Arial");
        RichStyle red = black;
        // The size is stored in half-points: 10.3 is written as \fs21, which reads back as 10.5.
        // The colour 0x0000ff comes out as red 255, so its low byte is red.
        red.colour = 0x0000ff, red.size = 10.3; // written to the nearest half-point
        form.append(QStringLiteral("a\tb") + QChar(0x00a0) + QStringLiteral("{x}\\"), black);
        form.append(QStringLiteral("é€ā") + QString::fromUcs4(U"😀"), red);
        const QByteArray bytes = WriteRtf(form);
        QVERIFY(bytes.contains("a\\tab b\\~\\{x\\}\\\\"));
        QVERIFY(bytes.contains("\\u233\\'e9\\u8364\\'80\\u257?\\u-10179?\\u-8704?"));
        // Every colour is in the table, black included; a paragraph ends with \par.
        QVERIFY(bytes.contains("{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;}"));
        QVERIFY(bytes.contains("\\fs21") && bytes.trimmed().endsWith("\\par\n}"));
        // Lengths count UTF-16 units. The first run is a, tab, b, the no-break space, {, x, } and
        // \, which is 8. The second is é, €, ā and the two halves of the emoji, which is 5.
        QCOMPARE(runsOf(read(bytes)), QString("8 Arial 12|5 Arial 10.5 #0000ff"));
    }

    void whatOtherEditorsWrite()
    {
        const RichText pad = read(readData("editor.rtf"));
        QCOMPARE(pad.text, QStringLiteral("Plain bold red café € big\n\nsecond"));
        // The lengths follow the text: "Plain " 6, "bold" 4, " " 1, "red" 3, " café € " 8, "big" 3
        // and "\n\nsecond" 8.
        QCOMPARE(runsOf(pad), QString("6 Calibri 11|4 Calibri 11 b|1 Calibri 11|3 Calibri 11 #0000ff|8 Calibri 11|"
                                    "3 Times New Roman 14 i|8 Times New Roman 14")); // \cf0 is black

        const RichText fields = read(readData("fields.rtf"));
        QCOMPARE(fields.text, QStringLiteral("link айаnested €x中 y\na\tb\n‘q’") + QChar(0x00a0)
                                  + QStringLiteral("—•\nlast"));
        QCOMPARE(runsOf(fields), QString("6 Arial 12|1 Courier 12|1 Arial 12|6 Arial 12 b|22 Courier 12")); // the group ended

        // Double-byte code pages decode their byte pairs together.
        QCOMPARE(read("{\\rtf1\\ansi\\ansicpg936 \\'d6\\'d0\\'ce\\'c4}").text, QStringLiteral("中文"));
        QCOMPARE(read("{\\rtf1{\\fonttbl{\\f0\\fcharset128 MS;}}\\f0 \\'93\\'fa}").text, QStringLiteral("日"));

        // A file that ends inside its groups is read to its end; a run with
        // no size is 12 points.
        const RichText open = read(readData("unclosed.rtf"));
        QCOMPARE(open.text, QStringLiteral("open bold"));
        QCOMPARE(runsOf(open), QString("5 Arial 12|4 Arial 12 b"));
    }

    void damagedAndDeepInput()
    {
        RichText form;
        form.text = QStringLiteral("kept");
        // A failed read leaves the form it was given untouched.
        QVERIFY(!ReadRtf("plain text", &form) && !ReadRtf("", &form));
        QCOMPARE(form.text, QStringLiteral("kept"));
        // Leading spaces and line breaks before the opening brace still count as rich text.
        QVERIFY(LooksLikeRtf(" \r\n{\\rtf1}"));
        // A million nested groups and every truncation of a fixture.
        QByteArray deep = "{\\rtf1 ";
        deep += QByteArray(1000000, '{') + "x" + QByteArray(1000000, '}');
        // A million nested groups must read to their one character without running out of stack.
        QCOMPARE(read(deep).text, QStringLiteral("x"));
        const QByteArray fields = readData("fields.rtf");
        // Every third prefix from 5 bytes on is read. Only returning is checked, so no cut may
        // crash or hang the reader.
        for (int n = 5; n < fields.size(); n += 3)
            read(fields.left(n));
        // Cut escapes, huge counts, negative font, colour and size numbers, and stray closing
        // braces all have to read without failing.
        for (const char *bad : {"{\\rtf1\\'", "{\\rtf1\\u", "{\\rtf1\\bin99999999 x", "{\\rtf1\\f-5 \\cf99 \\fs-2 x}",
                                "{\\rtf1\\'0", "{\\rtf1 }}}}x", "{\\rtf1\\uc999999999\\u65 abc"})
            read(bad);
        // Text after the outermost group has closed is dropped.
        QCOMPARE(read("{\\rtf1 a}trailing").text, QStringLiteral("a"));
        // sizes are kept to what the font dialogs offer
        QCOMPARE(runsOf(read("{\\rtf1 \\fs999999999 x}")) + '|' + runsOf(read("{\\rtf1 \\fs1 x}")), QString("1  1638|1  1"));

        // Whatever a damaged file reads to is a form the writer writes back the same.
        QRandomGenerator random(7);
        const QList<QByteArray> sources = {readData("editor.rtf"), fields,
                                           WriteRtf(generated(3)), WriteRtf(generated(11))};
        for (int round = 0; round < 3000; ++round) {
            QByteArray bytes = sources[round % sources.size()];
            for (int flips = int(random.bounded(1, 6)); flips > 0; --flips) {
                // Edits start at byte 6, so the leading "{\rtf1" stays whole and read() does not
                // abort. Each round makes one to five edits.
                const int at = int(random.bounded(6, int(bytes.size())));
                static const char tokens[] = "{}\\'*uc0123456789 ;abf";
                // sizeof counts the terminating NUL, so the -1 keeps it out of the draw. Each edit
                // either puts a token character in place or removes 1 to 19 bytes.
                if (random.bounded(2))
                    bytes[at] = tokens[random.bounded(int(sizeof tokens) - 1)];
                else
                    bytes.remove(at, int(random.bounded(1, 20)));
            }
            const RichText form = read(bytes);
            // The writer and reader must agree on whatever the damaged input read to. The failing
            // bytes are printed.
            QVERIFY2(read(WriteRtf(form)) == form, bytes.constData());
        }
    }

    void plainTextRules()
    {
        // CRLF and lone CR both become LF.
        QCOMPARE(DecodePlainText("a\r\nb\rc\nd"), QStringLiteral("a\nb\nc\nd"));
        QCOMPARE(DecodePlainText("\xef\xbb\xbf" "caf\xc3\xa9"), QStringLiteral("café"));
        QCOMPARE(DecodePlainText("caf\xc3\xa9"), QStringLiteral("café"));
        // Ten bytes: a UTF-16LE byte-order mark, then a, CR, LF and a euro sign. The CR LF pair
        // becomes one LF.
        QCOMPARE(DecodePlainText(QByteArray("\xff\xfe" "a\0\r\0\n\0\xac\x20", 10)), QStringLiteral("a\n€"));
        // Bytes that are not valid UTF-8 fall back to a one-byte code page in which 0xe9 is é and
        // 0x80 is €. The NUL byte does not reach the text.
        QCOMPARE(DecodePlainText(QByteArray("caf\xe9 \x80\0!", 8)), QStringLiteral("café €!"));
        // The export is UTF-8 with no byte-order mark and keeps LF as it is.
        QCOMPARE(EncodePlainText(QStringLiteral("é\n")), QByteArray("\xc3\xa9\n"));
    }

    void anotherReaderSeesOurText()
    {
#ifdef CAIRN_UNRTF
        RichText form;
        RichStyle style;
        style.family = QStringLiteral("Arial");
        form.append(QStringLiteral("First line\n"), style);
        style.bold = true;
        form.append(QStringLiteral("café {braces} €"), style);
        QTemporaryFile file;
        // The flush makes sure the file holds the bytes before the other program opens it by name.
        QVERIFY(file.open() && file.write(WriteRtf(form)) > 0 && file.flush());
        QProcess unrtf;
        // CAIRN_UNRTF holds the path to the unrtf program. Its --text output is read back.
        unrtf.start(QStringLiteral(CAIRN_UNRTF), {QStringLiteral("--text"), file.fileName()});
        QVERIFY(unrtf.waitForFinished(10000));
        // Its text output is in Latin-1, with no euro sign.
        const QString out = QString::fromLatin1(unrtf.readAllStandardOutput());
        // The euro sign is left out of the expected text because that output cannot hold it.
        QVERIFY2(out.contains(QStringLiteral("First line\ncafé {braces} ")), qPrintable(out));
#else
        QSKIP("unrtf is not installed");
#endif
    }

    void dateRowsHoursSeparatorsAndOtherLocalesNames()
    {
        const DateNames english = DateNamesOf(QLocale(QLocale::English, QLocale::UnitedStates)),
                        german = DateNamesOf(QLocale(QLocale::German, QLocale::Germany));
        const QDateTime morning = At(2026, 3, 7, 9, 5, 3), evening = At(2026, 12, 25, 21, 45, 30),
                        midnight = At(2026, 1, 1, 0, 30, 0), noon = At(2026, 1, 1, 12, 0, 0);
        // The rows leave minutes and seconds unpadded, so 9:05:03 shows as "9:5:3". The rows with
        // no AM/PM are on a 24-hour clock.
        QCOMPARE(DateTimeRows(morning, english),
                 QStringList({"3/7/2026", "Saturday, March 07,2026", "March 7, 2026", "3/7/26", "2026-03-07", "7-March-26",
                              "3.7.2026", "Mar. 7,26", "7 March 2026", "March 26", "Mar-26", "3/7/2026 9:5 AM",
                              "3/7/2026 9:5:3 AM", "9:5 AM", "9:5:3 AM", "9:5", "9:5:3"}));
        DateNames odd = english;
        odd.dateSeparator = u'-';
        odd.timeSeparator = u'.';
        // In these formats m is the month and n the minute. Without AM/PM, midnight shows as 0 and
        // noon as 12. With it, midnight shows as 12 AM and noon as 12 PM. German names change the
        // day and month, but AM/PM stays and '.' comes from that locale's date separator.
        const struct { QString format; QDateTime moment; DateNames names; QString out; } cases[] = {
            {"m/d/yyyy h:n AM/PM", evening, english, "12/25/2026 9:45 PM"},
            {"h:n:s AM/PM", evening, english, "9:45:30 PM"},
            {"h:n:s", evening, english, "21:45:30"},
            {"h:n AM/PM", midnight, english, "12:30 AM"},
            {"h:n", midnight, english, "0:30"},
            {"h:n AM/PM", noon, english, "12:0 PM"},
            {"h:n:s", noon, english, "12:0:0"},
            {"dd/mm/yyyy hh:nn:ss", At(2005, 2, 3, 4, 5, 6), english, "03/02/2005 04:05:06"},
            {"dddd, d mmmm yyyy", morning, german, "Samstag, 7 März 2026"},
            {"m/d/yy h:n AM/PM", morning, german, "3.7.26 9:5 AM"},
            {"m/d h:n", morning, DateNamesOf(QLocale::c()), "3/7 9:5"}, // no separator in its short date: "/" stays
            {"m/d/yyyy h:n:s", morning, odd, "3-7-2026 9.5.3"}};
        for (const auto &c : cases)
            QCOMPARE(FormatClassicDate(c.format, c.moment, c.names), c.out);
    }

    void caseModesKeepTheLengthAndTheSpacing()
    {
        // The small letter and its capital are each one surrogate pair, so changing the case must
        // replace both halves together.
        const QString deseret = QString::fromUcs4(U"\U00010428x"); // a small letter outside the BMP, then x
        const QString odd = QString(QChar(0xD800)) + QStringLiteral("e\u0301 \u05D0\u05D1 abc");
        // The title cases pin which characters end a word. Space, hyphen, apostrophe and ü do, and
        // ü itself is not raised. A digit does not end a word, so "2nd" keeps its n. "[" and "_"
        // leave the next letter as it is.
        const struct { QString in; long mode; QString out; } cases[] = {
            {"hello wORLD-wide web", CaseTitle, "Hello World-Wide Web"},
            {"hello world", CaseToggle, "hELLO wORLD"},
            {"o'neil 2nd place", CaseTitle, "O'Neil 2nd Place"},
            {"zebra zoo", CaseTitle, "Zebra Zoo"}, // "z" is a word character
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
        // Every mode keeps an empty string empty. Every mode but the random one also keeps the
        // length of the odd text. The random mode is left out of that check because it would call
        // Never.
        for (long mode = CaseLower; mode <= CaseRandom; ++mode)
            QVERIFY(ChangeCase(QString(), mode, [] { return 0.0; }).isEmpty()
                    && (mode == CaseRandom || ChangeCase(odd, mode, Never).size() == odd.size()));

        // The text changed by the scripted draws, then how many were drawn.
        const auto random = [](const QString &in, const QList<double> &draws) {
            int taken = 0;
            // Past the scripted draws the value is 0.0, and taken still counts those extra calls.
            const QString out = ChangeCase(in, CaseRandom, [&] { return draws.value(taken++, 0.0); });
            return out + '|' + QString::number(taken);
        };
        // a, space, b, c and the closing space draw; the digits do not.
        QCOMPARE(random("a 12bc", {0.2, 0.9, 0.7, 0.49, 0.0}), QStringLiteral("A 12bC|5"));
        QCOMPARE(random("AB", {0.5, 0.99, 0.1}), QStringLiteral("ab|3"));
        QCOMPARE(random("", {}), QStringLiteral("|1"));
        // With the program's own draws about half the letters go up.
        const QString mixed = ChangeCase(QString(10000, u'a'), CaseRandom, ProgramDraw);
        // With 10000 letters, the count of capitals must land within 500 of half.
        QVERIFY(mixed.count(u'A') > 4500 && mixed.count(u'A') < 5500);
    }

};

QTEST_GUILESS_MAIN(TestNoteText)
#include "test_notetext.moc"
