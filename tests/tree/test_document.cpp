/*
 * Qt Test suite for the document reader and writer. Small helpers build packages byte by byte:
 * header fields, each closed by the splitter, then a line break, then, for a non-folder, the
 * related token and a body, then the end token and a line break. Each `_data` slot fills rows for
 * the slot of the same name. Results are checked with `fixtures::difference`, which returns an
 * empty string when two documents match. The cases cover round trips, files with other line
 * breaks, encodings and damaged bytes, values the writer changes, files the reader refuses,
 * counters, a large file whose save fails, and paths that cannot be opened.
 */
#include "DocFixtures.h"
#include "platform/Files.h"
#include "tree/DocumentText.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace cairn;
using fixtures::difference;
using fixtures::node;
using fixtures::note;

namespace {

// References to the fixture's three tokens, kept short so that the packages below read compactly.
const QByteArray &S = fixtures::Splitter, &R = fixtures::Related, &E = fixtures::End;

// Reads bytes that are expected to read. On a refusal it only logs a warning and returns the
// still-empty document, so the caller's comparison shows the failure as a difference.
Document read(const QByteArray &bytes)
{
    Document d;
    DocumentError error;
    if (!ReadDocument(bytes, &d, &error))
        qWarning("unexpected refusal: %s", qPrintable(error.text));
    return d;
}

// A package with the given header fields and body.
QByteArray package(const QList<QByteArray> &header, const QByteArray &body = QByteArray(),
                   bool folder = true)
{
    QByteArray p;
    // Every field is closed by a splitter, the last one too, so six fields give six splitters.
    for (const QByteArray &f : header)
        p += f + S;
    // The line break ends the header; removing it is one of the refused cases.
    p += '\n';
    // A folder gets no related token and no body; passing `folder = false` with a folder key is
    // how the "folder with a body" case is built.
    if (!folder)
        p += R + '\n' + body;
    // The end token and its line break close the package; dropping that last byte gives "no line
    // break after package".
    return p + E + '\n';
}

// The root package as the new store has it: key FolderMain, empty parent field, tag "0,1" and an
// empty last field.
QByteArray rootPackage() { return package({"FolderMain", "", "New Store", "Normal", "0,1", ""}); }

// A note package with tag "1,2". Its body is the line of note fields, a line break, then the note
// text.
QByteArray notePackage(const QByteArray &key, const QByteArray &parent,
                       const QByteArray &fields, const QByteArray &text = "x")
{
    return package({key, parent, "n", "NewNote", "1,2", ""}, fields + '\n' + text, false);
}

// Seven fields, each closed by a splitter, which read as a valid note by default. The parameters
// let a test spoil the size, colour or bold field alone, e.g. `noteFields("ten")`.
QByteArray noteFields(const QByteArray &size = "10", const QByteArray &colour = "0",
                      const QByteArray &bold = "False")
{
    return "Arial" + S + bold + S + "False" + S + size + S + "False" + S + "False" + S + colour + S;
}

// A list package. The body's first line holds the column count and the entry count; `rest` then
// holds one line per column (name, second field, width) and one line per entry.
QByteArray listColumns(const QByteArray &columns, const QByteArray &entries, const QByteArray &rest)
{
    return package({"List1", "FolderMain", "l", "NewList", "1,3", ""}, columns + S + entries + S + "\n" + rest, false);
}

// Appends the nodes after the new store's root, so a parent key of FolderMain resolves.
Document withNodes(const QList<DocNode> &nodes, Document d = Document::newStore())
{
    d.nodes += nodes;
    return d;
}

// A note with the given text, size and colour; its other fields come from `fixtures::note`.
NoteBody noteOf(const QString &text, double size = 10, quint32 colour = 0)
{
    NoteBody n = note(text);
    n.size = size;
    n.colour = colour;
    return n;
}

} // namespace

// Test class whose slots run in declaration order. Each slot builds its own documents, apart from
// the shared fixtures.
class TestDocument : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theWorkedExampleIsWhatTheWriterWrites()
    {
        // The fixture document must write to exactly the stored file's bytes.
        QCOMPARE(WriteDocument(fixtures::example()), fixtures::readData("example.cnh"));
        // Read from bytes the document does not own, which change afterwards.
        Document d;
        {
            QByteArray buffer = fixtures::readData("example.cnh");
            // `fromRawData` lets the reader see the buffer without a copy. The buffer is then
            // overwritten and destroyed, so the comparison after the block only passes if the
            // document holds its own copy of everything it kept.
            d = read(QByteArray::fromRawData(buffer.constData(), buffer.size()));
            buffer.fill('x');
        }
        QCOMPARE(difference(d, fixtures::example()), QString());
        // A stored body of another kind is written as the node's kind's empty body, never as its bytes.
        const auto of = [&d](long kind) { return std::find_if(d.nodes.begin(), d.nodes.end(), [kind](const DocNode &n) { return n.kind() == kind; }); };
        // The note is given the list's stored body.
        of(KindNote)->body = of(KindList)->body;
        // The list's raw bytes may appear only once in the output, in the list itself. A second
        // occurrence would mean the note was written with them.
        QCOMPARE(WriteDocument(d).count(of(KindList)->body.rawBytes()), 1);
    }

    void roundTrips_data()
    {
        // One row per named fixture document.
        QTest::addColumn<Document>("document");
        for (const auto &[name, document] : fixtures::all())
            QTest::newRow(qPrintable(name)) << document;
    }
    void roundTrips()
    {
        QFETCH(Document, document);
        // The bytes must read back to the same document, and that document must write the same
        // bytes again.
        const QByteArray bytes = WriteDocument(document);
        const Document d = read(bytes);
        QCOMPARE(difference(d, document), QString());
        QCOMPARE(WriteDocument(d), bytes);
        // Decoded bodies written as values give the same bytes as raw ones.
        Document decoded = d;
        // Each body is replaced by its decoded values, so the writer has to build the bytes from
        // the values rather than copy them.
        for (DocNode &n : decoded.nodes)
            n.body = n.body.decoded(n.kind());
        QCOMPARE(WriteDocument(decoded), bytes);
    }

    // Files as other writers and older versions leave them: what they read
    // as, the warning they give, and what the next save writes.
    void filesRead_data()
    {
        // Columns: the input bytes, the document they must read as, the expected warning text
        // (empty for none), and what the next write must give.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Document>("expected");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QByteArray>("written");
        const QByteArray lf = fixtures::readData("example.cnh");
        const Document example = fixtures::example();
        // The example file reads with no warning and writes back unchanged.
        QTest::newRow("worked example") << lf << example << "" << lf;
        QTest::newRow("new store") << rootPackage() << Document::newStore() << "" << rootPackage();
        // CR LF breaks, and bare CR breaks in the next row, read as the example and are written
        // with LF, so `written` is the LF file.
        QTest::newRow("CR LF") << QByteArray(lf).replace("\n", "\r\n") << example << "" << lf;
        QTest::newRow("CR") << QByteArray(lf).replace("\n", "\r") << example << "" << lf;
        // A leading UTF-8 byte order mark is dropped; the write has none.
        QTest::newRow("byte order mark") << "\xEF\xBB\xBF" + lf << example << "" << lf;
        // What cp1252.cnh holds, a file of an older writer in Windows-1252.
        Document cp1252;
        // The document cp1252.cnh must read as, built by hand. The written column is what the
        // writer gives for it, so this row checks the reading and the read-back.
        cp1252.nodes.append(node("FolderMain", "", QString::fromUtf8("Café Notes"), "Normal", "0"));
        NoteBody n = noteOf(QString::fromUtf8("naïve “quotes” – ÿ\nsecond line"), 12, 255);
        n.fontName = "Times New Roman";
        n.bold = true;
        cp1252.nodes.append(node("Note1", "FolderMain", QString::fromUtf8("Résumé"), "NewNote", "1,2",
                                 QString::fromUtf8("Prix : 5 €\nà payer"), n));
        cp1252.nodes.append(node("List1", "FolderMain", QString::fromUtf8("Bücher"), "NewList", "1,3", "",
                                 ListBody{{{"Gelesen", QString::fromUtf8("Yes / No,,0,1,0¶Ja¶Nein"), 1440}},
                                          {{"Ja"}, {"Nein"}}}));
        QTest::newRow("Windows-1252") << fixtures::readData("cp1252.cnh") << cp1252 << "" << WriteDocument(cp1252);

        // A "‡" that starts no token reads as itself; a text not edited is
        // saved as it was read.
        Document stray = Document::newStore();
        // "‡" is U+2021, the bytes E2 80 A1 in the package below.
        stray.nodes[0].setName(QString::fromUtf8("a\u2021b\u2021"));
        // A field written with no U+2060 after its ‡, which still reads as plain text.
        const QByteArray strayBytes = package({"FolderMain", "", "a\xE2\x80\xA1" "b\xE2\x80\xA1", "Normal", "0,1", ""});
        QTest::newRow("stray mark") << strayBytes << stray << "" << strayBytes;

        // A decimal comma, a fractional width: a raw body goes back as it came.
        const QByteArray numbers =
            rootPackage() + notePackage("Note1", "FolderMain", noteFields("8,25", "16777215"))
            + listColumns("2", "0", "A" + S + "d" + S + "1093.6" + S + "\nB" + S + "d" + S
                                        + QByteArray::number(MaxColumnWidth) + S + "\n");
        // The note size "8,25" reads as 8.25 and the colour 16777215 as 0xFFFFFF. The width 1093.6
        // reads as 1094, and MaxColumnWidth is accepted. The expected bytes are `numbers` itself,
        // because the bodies are not edited.
        QTest::newRow("numbers in other forms")
            << numbers
            << withNodes({node("Note1", "FolderMain", "n", "NewNote", "1,2", "", noteOf("x", 8.25, 0xFFFFFF)),
                          node("List1", "FolderMain", "l", "NewList", "1,3", "",
                               ListBody{{{"A", "d", 1094}, {"B", "d", MaxColumnWidth}}, {}})})
            << "" << numbers;

        // The marks escaped where user text holds them.
        Document escaped = Document::newStore();
        escaped.nodes[0].setName(QString::fromUtf8("a\u2021b"));
        escaped.nodes[0].setNoteBox(QString::fromUtf8("\u2021\u2060"));
        const QByteArray escapes = package({"FolderMain", "", "a\xE2\x80\xA1\xE2\x81\xA0" "b", "Normal", "0,1",
                                            "\xE2\x80\xA1\xE2\x81\xA0\xE2\x81\xA0"});
        QTest::newRow("escaped marks") << escapes << escaped << "" << escapes;

        // One byte 0xFF in a note of a file this program wrote; malformed
        // sequences in a header field. Each byte reads as one U+FFFD.
        const QString damaged = "The file has damaged characters. They are shown as \uFFFD; saving writes them so.";
        // nodes[1] is the note holding "Milk\nBread" in the example.
        Document replaced = example;
        replaced.nodes[1].body = note(QString::fromUtf8("Mi\uFFFDk\nBread"));
        // The one byte 0xFF reads as one U+FFFD, and the write stores that character's UTF-8 form
        // in its place.
        QTest::newRow("damaged character") << QByteArray(lf).replace("Milk", "Mi\xFFk") << replaced << damaged
                                           << QByteArray(lf).replace("Milk", "Mi\uFFFDk");
        // Five malformed byte sequences, each placed right after the name "Books".
        const QList<QByteArray> malformed = {"\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x80"};
        for (const QByteArray &bad : malformed) {
            // One U+FFFD per byte, so a three-byte sequence becomes three replacement characters.
            const QString replacement = "Books" + QString(bad.size(), QChar(0xFFFD));
            Document named = example;
            // nodes[2] is the node named Books in the example.
            named.nodes[2].setName(replacement);
            QTest::addRow("malformed %s", bad.toHex().constData())
                << QByteArray(lf).replace("Books", "Books" + bad) << named << damaged
                << QByteArray(lf).replace("Books", replacement.toUtf8());
        }
    }
    void filesRead()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Document, expected);
        QFETCH(QString, warning);
        QFETCH(QByteArray, written);
        Document d;
        DocumentError error, warned;
        // The fourth argument receives a warning for a file that still reads.
        QVERIFY(ReadDocument(bytes, &d, &error, &warned));
        // With no warning both title and text are empty, giving "|". A warning has the title
        // "Error reading".
        QCOMPARE(warned.title + '|' + warned.text, (warning.isEmpty() ? "|" : "Error reading|") + warning);
        QCOMPARE(difference(d, expected), QString());
        QCOMPARE(WriteDocument(d), written);
        // What was written must also read back to the same document.
        QCOMPARE(difference(read(written), d), QString());
    }

    // Values the file cannot hold as they are: written in a form that reads
    // back, and writes the same again.
    void valuesWrittenInAFormThatReads_data()
    {
        // Columns: the document as given to the writer, and the document its bytes must read back
        // as.
        QTest::addColumn<Document>("document");
        QTest::addColumn<Document>("expected");
        // Every CR LF and every bare CR becomes LF: "a\r\nb\rc\r\r\nd" gives "a\nb\nc\n\nd". There
        // the "\r\r\n" counts as two breaks, a bare CR and then a CR LF.
        Document breaks = withNodes({node("Note1", "FolderMain", "n", "NewNote", "1,2", "", note("a\r\nb\rc\r\r\nd"))});
        breaks.nodes[0].setNoteBox("one\r\ntwo\rthree\n");
        Document lf = withNodes({node("Note1", "FolderMain", "n", "NewNote", "1,2", "", note("a\nb\nc\n\nd"))});
        lf.nodes[0].setNoteBox("one\ntwo\nthree\n");
        QTest::newRow("line breaks as LF") << breaks << lf;

        // A body of another kind is written as the kind's empty body. A list with no body reads as
        // an empty ListBody, and a folder's note body is not written at all.
        QTest::newRow("page of the wrong kind")
            << withNodes({node("Note1", "FolderMain", "n", "NewNote", "1,2", "", AlbumBody{{{"p", "t"}}}),
                          node("List1", "FolderMain", "l", "NewList", "1,3"),
                          node("Folder1", "FolderMain", "f", "Normal", "0,4", "", note("lost"))})
            << withNodes({node("Note1", "FolderMain", "n", "NewNote", "1,2", "", NoteBody()),
                          node("List1", "FolderMain", "l", "NewList", "1,3", "", ListBody()),
                          node("Folder1", "FolderMain", "f", "Normal", "0,4")});

        // A size of -3 comes back as 10, and the colour loses its top byte (0xFF123456 becomes
        // 0x123456). The width -20 comes back as 0. Each entry is padded or cut to the two
        // columns.
        QTest::newRow("out of range")
            << withNodes({node("Note1", "FolderMain", "n", "NewNote", "1,2", "", noteOf("", -3, 0xFF123456)),
                          node("List1", "FolderMain", "l", "NewList", "1,3", "",
                               ListBody{{{"A", "d", -20}, {"B", "d", 100}}, {{"only one"}, {"a", "b", "extra"}}})})
            << withNodes({node("Note1", "FolderMain", "n", "NewNote", "1,2", "", noteOf("", 10, 0x123456)),
                          node("List1", "FolderMain", "l", "NewList", "1,3", "",
                               ListBody{{{"A", "d", 0}, {"B", "d", 100}}, {{"only one", ""}, {"a", "b"}}})});
    }
    void valuesWrittenInAFormThatReads()
    {
        QFETCH(Document, document);
        QFETCH(Document, expected);
        const QByteArray bytes = WriteDocument(document);
        // Whatever breaks the values held, the output has no CR.
        QVERIFY(!bytes.contains('\r'));
        const Document back = read(bytes);
        QCOMPARE(difference(back, expected), QString());
        // The second write must equal the first, so the changed form is stable.
        QCOMPARE(WriteDocument(back), bytes);
    }

    void damagedFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray example = fixtures::readData("example.cnh");
        const QByteArray root = rootPackage();
        const QByteArray note = notePackage("Note1", "FolderMain", noteFields());
        // The root followed by one note, with the given note fields and text.
        const auto withNote = [&](const QByteArray &fields, const QByteArray &text = "x") {
            return root + notePackage("Note1", "FolderMain", fields, text);
        };
        // A valid column line, used to build lists with too few or too many lines.
        const QByteArray column = "A" + S + "d" + S + "10" + S + "\n";
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("plain text") << QByteArray("Dear Ann,\nthanks.\n");
        QTest::newRow("only line breaks") << QByteArray("\n\n");
        // The only package names an empty parent, but its key is not the root's.
        QTest::newRow("no root") << notePackage("Note1", "", noteFields());
        QTest::newRow("root not first") << note + root;
        QTest::newRow("root with a parent") << package({"FolderMain", "FolderMain", "s", "Normal", "0,1", ""});
        QTest::newRow("second root") << root + root;
        // The same note package twice, so the key Note1 appears twice.
        QTest::newRow("duplicate key") << root + note + note;
        QTest::newRow("unknown parent") << root + notePackage("Note1", "Folder9", noteFields());
        QTest::newRow("empty parent") << root + notePackage("Note1", "", noteFields());
        QTest::newRow("key of kind 0") << root + package({"Thing1", "FolderMain", "t", "Normal", "0,1", ""});
        QTest::newRow("lower-case key") << root + notePackage("note1", "FolderMain", noteFields());
        QTest::newRow("bad tag") << package({"FolderMain", "", "s", "Normal", "1,2,high", ""});
        QTest::newRow("header field missing") << package({"FolderMain", "", "s", "Normal", "0,1"});
        QTest::newRow("header field extra") << package({"FolderMain", "", "s", "Normal", "0,1", "", ""});
        // Removes the first line break, which closes the root's header.
        QTest::newRow("no line break after header") << QByteArray(root).remove(root.indexOf('\n'), 1);
        QTest::newRow("no line break after package") << root.chopped(1);
        QTest::newRow("end token missing") << root.left(root.indexOf(E));
        // `folder = false` gives the root a related token and an empty body.
        QTest::newRow("folder with a body") << package({"FolderMain", "", "s", "Normal", "0,1", ""}, "", false);
        QTest::newRow("note without a body") << root + package({"Note1", "FolderMain", "n", "NewNote", "1,2", ""});
        // Chopping the splitter plus one byte removes the closing splitter and the colour's "0".
        // The colour field is left unclosed, so only six closed fields remain.
        QTest::newRow("note field missing") << withNote(noteFields().chopped(S.size() + 1));
        QTest::newRow("note flag not True or False") << withNote(noteFields("10", "0", "Yes"));
        QTest::newRow("size not a number") << withNote(noteFields("ten"));
        QTest::newRow("size empty") << withNote(noteFields(""));
        QTest::newRow("negative size") << withNote(noteFields("-10"));
        // A 40-digit size, a value the writer cannot write back.
        QTest::newRow("size the writer cannot write") << withNote(noteFields(QByteArray(40, '9')));
        QTest::newRow("colour not a number") << withNote(noteFields("10", "black"));
        // 16777216 is 2^24, one past the largest 24-bit colour.
        QTest::newRow("colour beyond 24 bits") << withNote(noteFields("10", "16777216"));
        // Anywhere in a long text, after a quote that starts as the mark does.
        for (int at = 0; at < 100; ++at)
            QTest::addRow("splitter after %d bytes of text", at)
                << withNote(noteFields(), "\xE2\x80\x9C" + QByteArray(at, 'a') + S + QByteArray(80, 'b'));
        QTest::newRow("count not a number") << root + listColumns("two", "0", "");
        // The body's first line holds one count instead of two.
        QTest::newRow("count missing") << root + package({"List1", "FolderMain", "l", "NewList", "1,3", ""}, "0" + S + "\n", false);
        // The width field holds "wide" instead of a number.
        QTest::newRow("width not a number")
            << root + listColumns("1", "0", "A" + S + "Text,,0,0,0\xC2\xB6" + S + "wide" + S + "\n");
        QTest::newRow("width wider than a page shows")
            << root + listColumns("1", "0", "A" + S + "d" + S + "2000000000" + S + "\n");
        QTest::newRow("fewer columns than counted") << root + listColumns("2", "0", column);
        // Two columns and one entry, but the entry line holds only one cell.
        QTest::newRow("fewer cells than counted") << root + listColumns("2", "1", column + column + "x" + S + "\n");
        // Zero columns and one entry, yet two further lines follow.
        QTest::newRow("more cells than counted") << root + listColumns("0", "1", "x" + S + "\ny" + S + "\n");
        QTest::newRow("album line short")
            << root + package({"Album1", "FolderMain", "a", "NewAlbum", "1,4", ""}, "/p.jpg" + S + "\n", false);
        QTest::newRow("link line short")
            << root + package({"Hyper1", "FolderMain", "h", "NewHyper", "1,5", ""}, "t" + S + "u" + S + "\n", false);
        QTest::newRow("bytes after the last package") << example + "junk";
        QTest::newRow("line break after the last package") << example + "\n";
        // The example followed by the first line of another package.
        QTest::newRow("half a package after the last") << example + example.left(example.indexOf('\n') + 1);
        QTest::newRow("truncated example") << example.chopped(40);
    }
    void damagedFilesAreRefused()
    {
        QFETCH(QByteArray, bytes);
        // The document starts as the example, so a refusal can be shown to leave it untouched.
        Document d = fixtures::example();
        DocumentError error;
        QVERIFY(!ReadDocument(bytes, &d, &error));
        // Every damaged input gets the same title and text.
        QCOMPARE(error.title + '|' + error.text, QString("Error reading|The file is damaged or is not a Cairnholder file."));
        // The document passed in is left as it was.
        QCOMPARE(difference(d, fixtures::example()), QString());
    }

    void countersAfterReading()
    {
        // The new store's root key carries no number: no folder is counted yet.
        QCOMPARE(Document::newStore().counters().lngFolderCounter, 0);
        // Each expected value matches the highest of the kind's key numbers and first tag numbers.
        // For notes, 4, 9, 12 and 2 give 12; for albums, 3 and 5 give 5. The last value, 6, is the
        // highest second tag number over all nodes.
        const Document d = withNodes({node("Folder7", "FolderMain", "f", "Normal", "0,3"),
                                      node("Note4", "FolderMain", "n", "NewNote", "9,2", "", NoteBody()),
                                      node("Note12", "Folder7", "n", "NewNote", "2,5", "", NoteBody()),
                                      node("List2", "FolderMain", "l", "NewList", "1,4", "", ListBody()),
                                      node("Album3", "FolderMain", "a", "NewAlbum", "5,6,low", "", AlbumBody()),
                                      node("Hyperlink", "FolderMain", "h", "NewHyper", "2,1", "", HyperBody())});
        // Counted by the reader, and by a look at every node of a document
        // made otherwise.
        for (const DocCounters &c : {read(WriteDocument(d)).counters(), d.counters()})
            QCOMPARE(QList<long>({c.lngFolderCounter, c.lngNoteCounter, c.lngListCounter, c.lngAlbCounter,
                                  c.lngHyperCounter, c.lngSNoteCounter}),
                     QList<long>({7, 12, 2, 5, 2, 6}));
    }

    // Bodies large and small through the file buffer: a note of 25 MB, whose
    // numbered lines show a part of a large read out of place, and 3000 pages.
    void filesRoundTripAndAFailedSaveKeepsThem()
    {
        Document document = fixtures::smallPages();
        QString big;
        // Numbered lines are added until the text holds 25 << 20 = 26,214,400 UTF-16 units.
        for (int line = 0; big.size() < (25 << 20); ++line)
            big += QString::number(line) + u'\n';
        document.nodes.append(node("Note9", "FolderMain", "big", "NewNote", "9,20", "", note(big)));
        // 2990 more notes, Note10 to Note2999, each holding 500 characters.
        for (int i = 10; i < 3000; ++i)
            document.nodes.append(node("Note" + QString::number(i), "FolderMain", "n", "NewNote",
                                       QString::number(i) + ",1", "", note(QString(500, u'n'))));
        QTemporaryDir dir;
        const QString path = dir.filePath("store.cnh");
        const QByteArray bytes = WriteDocument(document);
        QString reason;
        // The file on disk must hold exactly the bytes of `WriteDocument`.
        QVERIFY(WriteDocumentFile(path, document, &reason) && fixtures::fileBytes(path) == bytes);
        Document d;
        DocumentError error;
        QVERIFY(ReadDocumentFile(path, &d, &error) && difference(d, document).isEmpty());
        // Saving over the file it was read from (its bytes are still in use).
        QVERIFY(WriteDocumentFile(path, d, &reason) && fixtures::fileBytes(path) == bytes);

        // A save that fails part way, here at the file size limit, leaves the old file whole;
        // with the signal set aside as at the program's start, the process lives on.
        IgnoreFileSizeSignal();
        struct rlimit saved;
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        struct rlimit small = saved;
        // A 4096-byte limit, far below the file's size, makes the write fail part way.
        small.rlim_cur = 4096;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        const bool ok = WriteDocumentFile(path, d, &reason);
        // The limit is restored before any check, so a failing check cannot leave it in force.
        setrlimit(RLIMIT_FSIZE, &saved);
        QVERIFY(!ok && fixtures::fileBytes(path) == bytes);
        // The reason given is the system's text for EFBIG, the error a write past the size limit
        // returns.
        QCOMPARE(reason, QString::fromLocal8Bit(strerror(EFBIG)));
        // Only store.cnh remains, so no partial file is left in the directory.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"store.cnh"});
    }

    // The reader's UTF-8 check and number reading against Qt's. UTF-8 both
    // ways: every lead and second byte with continuation and other bytes after
    // them, placed across a block's end, at the end of the bytes and alone;
    // then random texts of ASCII runs, valid sequences and stray bytes. A CR
    // is reported wherever one is.
    void utf8AndNumbersAgreeWithQt()
    {
        // Checks both settings of the third argument. Validity must match Qt's, and for valid
        // bytes the CR flag must match whether a '\r' is present.
        const auto agree = [](QByteArrayView bytes) {
            for (bool anyProcessor : {false, true}) {
                bool cr = false;
                const bool valid = doctext::IsValidUtf8(bytes, &cr, anyProcessor);
                if (valid != bytes.isValidUtf8() || (valid && cr != bytes.contains('\r')))
                    qFatal("disagrees on %s", bytes.toByteArray().toHex(' ').constData());
            }
        };
        // Bytes for the third and fourth places: a CR, an ASCII letter, DEL, bytes at both ends of
        // the continuation range 0x80–0xBF, and bytes outside it.
        const unsigned char after[] = {0x0D, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xFF};
        // The four tested bytes sit at offsets 14 to 17 of 34.
        QByteArray buffer(34, 'a');
        // 256 × 256 × 11 × 11 combinations, each checked three ways and in two modes.
        for (int lead = 0; lead < 256; ++lead)
            for (int second = 0; second < 256; ++second)
                for (unsigned char third : after)
                    for (unsigned char fourth : after) {
                        const char seq[] = {char(lead), char(second), char(third), char(fourth)};
                        buffer.replace(14, 4, seq, 4);
                        agree(buffer);
                        // Ends the bytes right after the sequence, so the sequence is cut by the
                        // end of the input.
                        agree(QByteArrayView(buffer).first(18));
                        agree(QByteArrayView(buffer).sliced(14, 4));
                    }
        // A fixed seed, so every run checks the same texts.
        std::mt19937 generator(20261206);
        const auto below = [&generator](unsigned n) { return unsigned(generator() % n); };
        for (int round = 0; round < 20000; ++round) {
            QString text;
            // Up to 80 UTF-16 units. Two pieces in three are runs of one letter, 0 to 19 long; the
            // rest are one code point, either below U+3000 or from U+10000 to U+10FFFF.
            while (text.size() < int(below(80)))
                text += below(3) ? QString(int(below(20)), QChar(u'a' + below(26)))
                                 : QString::fromUcs4(std::array<char32_t, 1>{char32_t(below(3) ? below(0x3000) : 0x10000 + below(0x100000))}.data(), 1);
            QByteArray bytes = text.toUtf8();
            // Up to two bytes are overwritten, each by a random byte or, one time in three, by a
            // CR.
            for (unsigned e = below(3); e > 0 && !bytes.isEmpty(); --e)
                bytes[below(unsigned(bytes.size()))] = char(below(3) ? below(256) : '\r');
            agree(bytes);
        }
        // Short numbers are read without the general conversion: the same value.
        for (int round = 0; round < 20000; ++round) {
            // An integer below 100,000,000. In three rounds out of four, a '.' or ',' and 1 to 10
            // digits follow.
            QByteArray text = QByteArray::number(generator() % 100000000u);
            if (round % 4)
                text += (round % 3 ? '.' : ',') + QByteArray::number(generator()).right(1 + round % 10);
            double value = -1, written = -1;
            const doctext::Span span{text.constData(), text.size()};
            // Both parsers must accept the text and give Qt's value once the comma is read as a
            // point.
            QVERIFY2(doctext::parseNumber(span, &value) && doctext::parseWritableNumber(span, &written)
                         && value == QByteArray(text).replace(',', '.').toDouble() && written == value, text);
        }
    }

    void filesThatCannotBeOpened()
    {
        QTemporaryDir dir;
        const QString fifo = dir.filePath("fifo.cnh");
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // SIGALRM ends the process by default, so a read that blocks fails after ten seconds.
        alarm(10); // a FIFO or /dev/zero that is read ends the test rather than hangs it
        // A missing file, a directory, a FIFO with no writer, and an endless device.
        for (const QString &path : {dir.filePath("missing.cnh"), dir.path(), fifo, QStringLiteral("/dev/zero")}) {
            Document d = fixtures::example();
            DocumentError error;
            QVERIFY(!ReadDocumentFile(path, &d, &error));
            QCOMPARE(error.title + '|' + error.text, "Error in opening|Cannot open " + path);
            QCOMPARE(difference(d, fixtures::example()), QString());
        }
        // Cancels the pending alarm before the next slot runs.
        alarm(0);
    }
};

QTEST_GUILESS_MAIN(TestDocument)
#include "test_document.moc"
