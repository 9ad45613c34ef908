#include "DocFixtures.h"
#include "tree/Document.h"
#include "tree/NodeModel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace cairn;
using fixtures::difference;

namespace {

const QByteArray &S = fixtures::Splitter, &R = fixtures::Related, &E = fixtures::End;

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
    for (const QByteArray &f : header)
        p += f + S;
    p += '\n';
    if (!folder)
        p += R + '\n' + body;
    return p + E + '\n';
}

QByteArray rootPackage()
{
    return package({"FolderMain", "", "New Store", "Normal", "0,1", ""});
}

QByteArray notePackage(const QByteArray &key, const QByteArray &parent,
                       const QByteArray &fields, const QByteArray &text = "x")
{
    return package({key, parent, "n", "NewNote", "1,2", ""}, fields + '\n' + text, false);
}

QByteArray noteFields(const QByteArray &size = "10", const QByteArray &colour = "0",
                      const QByteArray &bold = "False")
{
    return "Arial" + S + bold + S + "False" + S + size + S + "False" + S + "False" + S + colour
        + S;
}

QByteArray listPackage(const QByteArray &body)
{
    return package({"List1", "FolderMain", "l", "NewList", "1,3", ""}, body, false);
}

} // namespace

class TestDocument : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void workedExampleIsWhatTheWriterWrites()
    {
        const QByteArray file = fixtures::readData("example.cnh");
        QCOMPARE(WriteDocument(fixtures::example()), file);
        QCOMPARE(difference(read(file), fixtures::example()), QString());
    }

    void roundTrips_data()
    {
        QTest::addColumn<Document>("document");
        for (const auto &[name, document] : fixtures::all())
            QTest::newRow(qPrintable(name)) << document;
    }
    void roundTrips()
    {
        QFETCH(Document, document);
        const QByteArray bytes = WriteDocument(document);
        const Document d = read(bytes);
        QCOMPARE(difference(d, document), QString());
        QCOMPARE(WriteDocument(d), bytes);

        // Decoded bodies written as values give the same bytes as raw ones.
        Document decoded = d;
        for (DocNode &n : decoded.nodes) {
            n.body = n.body.decoded(n.kind());
            QVERIFY(!n.body.isRaw());
        }
        QCOMPARE(WriteDocument(decoded), bytes);
    }

    void markersInUserTextAreEscaped()
    {
        const QString mark = QString::fromUtf8("\u2021");
        const QString joiner = QString::fromUtf8("\u2060");
        Document d = Document::newStore();
        d.nodes[0].name = "a" + mark + "b";
        d.nodes[0].noteBox = mark + joiner;
        const QByteArray bytes = WriteDocument(d);
        QVERIFY(bytes.startsWith("FolderMain" + S + S + "a\xE2\x80\xA1\xE2\x81\xA0" "b" + S
                                 + "Normal" + S + "0,1" + S
                                 + "\xE2\x80\xA1\xE2\x81\xA0\xE2\x81\xA0" + S + "\n"));
        QCOMPARE(difference(read(bytes), d), QString());
    }

    void strayMarkOfAnotherWriterIsText()
    {
        // A "‡" that starts no token reads as itself; saved, it is escaped.
        const QByteArray bytes =
            package({"FolderMain", "", "a\xE2\x80\xA1" "b\xE2\x80\xA1", "Normal", "0,1", ""});
        const Document d = read(bytes);
        QCOMPARE(d.nodes.value(0).name, QString::fromUtf8("a\u2021b\u2021"));
        QCOMPARE(difference(read(WriteDocument(d)), d), QString());
    }

    void lineBreaksAreWrittenAsLf()
    {
        Document d = Document::newStore();
        d.nodes[0].noteBox = "one\r\ntwo\rthree\n";
        d.nodes.append(fixtures::node("Note1", "FolderMain", "n", "NewNote", "1,2", "",
                                      fixtures::note("a\r\nb\rc\r\r\nd")));
        const QByteArray bytes = WriteDocument(d);
        QVERIFY(!bytes.contains('\r'));
        const Document back = read(bytes);
        QCOMPARE(back.nodes[0].noteBox, QString("one\ntwo\nthree\n"));
        QCOMPARE(back.nodes[1].body.note().text, QString("a\nb\nc\n\nd"));
    }

    void crLfAndByteOrderMarkRead()
    {
        const QByteArray lf = fixtures::readData("example.cnh");
        for (const QByteArray &bytes : {QByteArray(lf).replace("\n", "\r\n"),
                                        QByteArray(lf).replace("\n", "\r"), "\xEF\xBB\xBF" + lf}) {
            const Document d = read(bytes);
            QCOMPARE(difference(d, fixtures::example()), QString());
            // The next save writes LF line ends and no byte order mark.
            QCOMPARE(WriteDocument(d), lf);
        }
    }

    void windows1252FileReads()
    {
        const Document d = read(fixtures::readData("cp1252.cnh"));
        QCOMPARE(d.nodes.size(), 3);
        QCOMPARE(d.nodes[0].name, QString::fromUtf8("Café Notes"));
        QCOMPARE(d.nodes[0].tag, QString("0"));
        QCOMPARE(d.nodes[1].noteBox, QString::fromUtf8("Prix : 5 €\nà payer"));
        const NoteBody note = d.nodes[1].body.note();
        QCOMPARE(note.fontName, QString("Times New Roman"));
        QVERIFY(note.bold);
        QCOMPARE(note.size, 12.0);
        QCOMPARE(note.colour, 255u);
        QCOMPARE(note.text, QString::fromUtf8("naïve “quotes” – ÿ\nsecond line"));
        const ListBody list = d.nodes[2].body.list();
        QCOMPARE(d.nodes[2].name, QString::fromUtf8("Bücher"));
        QCOMPARE(list.columns.value(0).definition,
                 QString::fromUtf8("Yes / No,,0,1,0¶Ja¶Nein"));
        QCOMPARE(list.entries, QList<QStringList>({{"Ja"}, {"Nein"}}));

        // The next save writes UTF-8, which reads back the same.
        const QByteArray utf8 = WriteDocument(d);
        QCOMPARE(difference(read(utf8), d), QString());
        QVERIFY(utf8.contains("Caf\xC3\xA9 Notes"));
    }

    void damagedFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray example = fixtures::readData("example.cnh");
        const QByteArray root = rootPackage();
        const QByteArray note = notePackage("Note1", "FolderMain", noteFields());
        const auto withNote = [&](const QByteArray &fields, const QByteArray &text = "x") {
            return root + notePackage("Note1", "FolderMain", fields, text);
        };
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("plain text") << QByteArray("Dear Ann,\nthanks.\n");
        QTest::newRow("only line breaks") << QByteArray("\n\n");
        QTest::newRow("no root") << notePackage("Note1", "", noteFields());
        QTest::newRow("root not first") << note + root;
        QTest::newRow("root with a parent")
            << package({"FolderMain", "FolderMain", "s", "Normal", "0,1", ""});
        QTest::newRow("second root") << root + root;
        QTest::newRow("duplicate key") << root + note + note;
        QTest::newRow("unknown parent") << root + notePackage("Note1", "Folder9", noteFields());
        QTest::newRow("empty parent") << root + notePackage("Note1", "", noteFields());
        QTest::newRow("key of kind 0")
            << root + package({"Thing1", "FolderMain", "t", "Normal", "0,1", ""});
        QTest::newRow("lower-case key") << root + notePackage("note1", "FolderMain", noteFields());
        for (const char *tag : {"", "1", "a,b", "1,2,high", "1,2,low,low", "-1,2", "1;2"})
            QTest::newRow(qPrintable(QString("tag '%1'").arg(tag)))
                << package({"FolderMain", "", "s", "Normal", tag, ""});
        QTest::newRow("header field missing")
            << package({"FolderMain", "", "s", "Normal", "0,1"});
        QTest::newRow("header field extra")
            << package({"FolderMain", "", "s", "Normal", "0,1", "", ""});
        QTest::newRow("no line break after header") << QByteArray(root).remove(root.indexOf('\n'), 1);
        QTest::newRow("no line break after package") << root.chopped(1);
        QTest::newRow("end token missing") << root.left(root.indexOf(E));
        QTest::newRow("folder with a body")
            << package({"FolderMain", "", "s", "Normal", "0,1", ""}, "", false);
        QTest::newRow("note without a body")
            << root + package({"Note1", "FolderMain", "n", "NewNote", "1,2", ""});
        QTest::newRow("note field missing") << withNote(noteFields().chopped(S.size() + 1));
        QTest::newRow("note flag not True or False") << withNote(noteFields("10", "0", "Yes"));
        QTest::newRow("size not a number") << withNote(noteFields("ten"));
        QTest::newRow("size empty") << withNote(noteFields(""));
        QTest::newRow("negative size") << withNote(noteFields("-10"));
        QTest::newRow("size the writer cannot write") << withNote(noteFields(QByteArray(40, '9')));
        QTest::newRow("colour not a number") << withNote(noteFields("10", "black"));
        QTest::newRow("colour beyond 24 bits") << withNote(noteFields("10", "16777216"));
        QTest::newRow("splitter in note text") << withNote(noteFields(), "a" + S + "b");
        QTest::newRow("count not a number") << root + listPackage("two" + S + "0" + S + "\n");
        QTest::newRow("count missing") << root + listPackage("0" + S + "\n");
        QTest::newRow("width not a number")
            << root + listPackage("1" + S + "0" + S + "\nA" + S + "Text,,0,0,0\xC2\xB6" + S
                                  + "wide" + S + "\n");
        QTest::newRow("width wider than a page shows")
            << root + listPackage("1" + S + "0" + S + "\nA" + S + "d" + S + "2000000000" + S + "\n");
        QTest::newRow("fewer columns than counted")
            << root + listPackage("2" + S + "0" + S + "\nA" + S + "d" + S + "10" + S + "\n");
        QTest::newRow("fewer cells than counted")
            << root + listPackage("2" + S + "1" + S + "\nA" + S + "d" + S + "10" + S + "\nB" + S
                                  + "d" + S + "10" + S + "\nx" + S + "\n");
        QTest::newRow("more cells than counted")
            << root + listPackage("0" + S + "1" + S + "\nx" + S + "\ny" + S + "\n");
        QTest::newRow("album line short")
            << root + package({"Album1", "FolderMain", "a", "NewAlbum", "1,4", ""},
                              "/p.jpg" + S + "\n", false);
        QTest::newRow("link line short")
            << root + package({"Hyper1", "FolderMain", "h", "NewHyper", "1,5", ""},
                              "t" + S + "u" + S + "\n", false);
        QTest::newRow("bytes after the last package") << example + "junk";
        QTest::newRow("line break after the last package") << example + "\n";
        QTest::newRow("half a package after the last")
            << example + example.left(example.indexOf('\n') + 1);
        QTest::newRow("truncated example") << example.chopped(40);
    }
    void damagedFilesAreRefused()
    {
        QFETCH(QByteArray, bytes);
        Document d = fixtures::example();
        DocumentError error;
        QVERIFY(!ReadDocument(bytes, &d, &error));
        QCOMPARE(error.title, QString("Error reading"));
        QCOMPARE(error.text, QString("The file is damaged or is not a Cairnholder file."));
        // The document passed in is left as it was.
        QCOMPARE(difference(d, fixtures::example()), QString());
    }

    void damagedCharactersAreReadAsReplacements()
    {
        const QByteArray example = fixtures::readData("example.cnh");
        Document d;
        DocumentError error, warning;
        QVERIFY(ReadDocument(example, &d, &error, &warning));
        QCOMPARE(warning.text, QString()); // a sound file gives no warning

        // One byte 0xFF in a note of a file this program wrote.
        const QByteArray bytes = QByteArray(example).replace("Milk", "Mi\xFFk");
        QVERIFY(ReadDocument(bytes, &d, &error, &warning));
        QCOMPARE(warning.title, QString("Error reading"));
        QCOMPARE(warning.text, QString("The file has damaged characters. They are shown as "
                                       "\uFFFD; saving writes them so."));
        Document expected = fixtures::example();
        NoteBody note = expected.nodes[1].body.note();
        note.text.replace("Milk", "Mi\uFFFDk");
        expected.nodes[1].body = note;
        QCOMPARE(difference(d, expected), QString());
        QCOMPARE(WriteDocument(d), QByteArray(example).replace("Milk", "Mi\uFFFDk"));

        // Other malformed sequences, in a header field.
        for (const char *bad : {"\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80",
                                "\xE2\x80"}) {
            warning = DocumentError();
            QVERIFY2(ReadDocument(QByteArray(example).replace("Books", QByteArray("Books") + bad),
                                  &d, &error, &warning),
                     bad);
            QVERIFY(d.nodes[2].name.startsWith("Books\uFFFD"));
            QCOMPARE(warning.text.isEmpty(), false);
        }
    }

    void numbersInOtherForms()
    {
        // Old files may carry a decimal comma or a fractional width.
        const QByteArray bytes =
            rootPackage() + notePackage("Note1", "FolderMain", noteFields("8,25", "16777215"))
            + listPackage("2" + S + "0" + S + "\nA" + S + "d" + S + "1093.6" + S + "\nB" + S + "d" + S
                          + QByteArray::number(MaxColumnWidth) + S + "\n");
        const Document d = read(bytes);
        QCOMPARE(d.nodes.size(), 3);
        QCOMPARE(d.nodes[1].body.note().size, 8.25);
        QCOMPARE(d.nodes[1].body.note().colour, 0xFFFFFFu);
        QCOMPARE(d.nodes[2].body.list().columns.value(0).width, 1094);
        QCOMPARE(d.nodes[2].body.list().columns.value(1).width, MaxColumnWidth);
        // A raw body goes back as it came.
        QCOMPARE(WriteDocument(d), bytes);
    }

    void bodiesStayRawUntilAskedFor()
    {
        const QByteArray file = fixtures::readData("example.cnh");
        const Document d = read(file);
        QVERIFY(!d.nodes[0].body.isRaw());
        for (int i = 1; i < d.nodes.size(); ++i)
            QVERIFY(d.nodes[i].body.isRaw());
        QCOMPARE(d.nodes[1].body.rawBytes(),
                 QByteArrayView(noteFields() + "\nMilk\nBread"));
        // A raw body of no stated kind decodes as whatever it is asked for.
        const NodeBody unknown = NodeBody::raw(std::make_shared<QByteArray>(file),
                                               file.indexOf("Arial"),
                                               d.nodes[1].body.rawBytes().size());
        QCOMPARE(unknown.rawKind(), 0);
        QCOMPARE(unknown.note(), d.nodes[1].body.note());
        QCOMPARE(unknown.list(), ListBody());
        QCOMPARE(unknown.hyper(), HyperBody());
        // Asking for another kind gives an empty value.
        QCOMPARE(d.nodes[1].body.list(), ListBody());
        QCOMPARE(d.nodes[2].body.note(), NoteBody());
        QCOMPARE(d.nodes[4].body.album(), AlbumBody());

        // An edited page is written from its value, the others from their bytes.
        Document edited = d;
        NoteBody note = edited.nodes[1].body.note();
        note.text = "Eggs";
        note.italic = true;
        note.size = 11.5;
        edited.nodes[1].body = note;
        QByteArray expected = file;
        expected.replace("Milk\nBread", "Eggs");
        expected.replace(noteFields(), "Arial" + S + "False" + S + "True" + S + "11.5" + S
                                           + "False" + S + "False" + S + "0" + S);
        QCOMPARE(WriteDocument(edited), expected);
    }

    void bytesNotOwnedAreCopied()
    {
        Document d;
        {
            QByteArray buffer = fixtures::readData("example.cnh");
            d = read(QByteArray::fromRawData(buffer.constData(), buffer.size()));
            buffer.fill('x');
        }
        QCOMPARE(difference(d, fixtures::example()), QString());
    }

    void pageOfTheWrongKindIsWrittenEmpty()
    {
        Document d = Document::newStore();
        d.nodes.append(fixtures::node("Note1", "FolderMain", "n", "NewNote", "1,2", "",
                                      AlbumBody{{{"p", "t"}}}));
        d.nodes.append(fixtures::node("List1", "FolderMain", "l", "NewList", "1,3"));
        d.nodes.append(fixtures::node("Folder1", "FolderMain", "f", "Normal", "0,4", "",
                                      fixtures::note("lost")));
        const Document back = read(WriteDocument(d));
        QCOMPARE(back.nodes.size(), 4);
        QCOMPARE(back.nodes[1].body.note(), NoteBody());
        QCOMPARE(back.nodes[2].body.list(), ListBody());
    }

    void valuesTheFileCannotHoldAreWrittenReadable()
    {
        Document d = Document::newStore();
        NoteBody note;
        note.size = -3;
        note.colour = 0xFF123456;
        d.nodes.append(fixtures::node("Note1", "FolderMain", "n", "NewNote", "1,2", "", note));
        ListBody list;
        list.columns = {{"A", "d", -20}, {"B", "d", 100}};
        list.entries = {{"only one"}, {"a", "b", "extra"}};
        d.nodes.append(fixtures::node("List1", "FolderMain", "l", "NewList", "1,3", "", list));
        const Document back = read(WriteDocument(d));
        QCOMPARE(back.nodes.size(), 3);
        QCOMPARE(back.nodes[1].body.note().size, 10.0);
        QCOMPARE(back.nodes[1].body.note().colour, 0x123456u);
        const ListBody l = back.nodes[2].body.list();
        QCOMPARE(l.columns[0].width, 0);
        QCOMPARE(l.entries, QList<QStringList>({{"only one", ""}, {"a", "b"}}));
    }

    void newStoreIsTheExamplesFirstPackage()
    {
        const QByteArray bytes = WriteDocument(Document::newStore());
        QCOMPARE(bytes, rootPackage());
        QVERIFY(fixtures::readData("example.cnh").startsWith(bytes));
        // The root's key carries no number: no folder is counted yet.
        QCOMPARE(Document::newStore().counters().lngFolderCounter, 0);
    }

    void countersAfterReading()
    {
        Document d = Document::newStore();
        using fixtures::node;
        d.nodes.append(node("Folder7", "FolderMain", "f", "Normal", "0,3"));
        d.nodes.append(node("Note4", "FolderMain", "n", "NewNote", "9,2", "", NoteBody()));
        d.nodes.append(node("Note12", "Folder7", "n", "NewNote", "2,5", "", NoteBody()));
        d.nodes.append(node("List2", "FolderMain", "l", "NewList", "1,4", "", ListBody()));
        d.nodes.append(node("Album3", "FolderMain", "a", "NewAlbum", "5,6,low", "", AlbumBody()));
        d.nodes.append(node("Hyperlink", "FolderMain", "h", "NewHyper", "2,1", "", HyperBody()));
        const DocCounters c = read(WriteDocument(d)).counters();
        QCOMPARE(c.lngFolderCounter, 7);
        QCOMPARE(c.lngNoteCounter, 12);
        QCOMPARE(c.lngListCounter, 2);
        QCOMPARE(c.lngAlbCounter, 5);
        QCOMPARE(c.lngHyperCounter, 2);
        QCOMPARE(c.lngSNoteCounter, 6);
    }

    void filesRoundTrip()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("store.cnh");
        QString reason;
        QVERIFY(WriteDocumentFile(path, fixtures::nonLatin(), &reason));
        Document d;
        DocumentError error;
        QVERIFY(ReadDocumentFile(path, &d, &error));
        QCOMPARE(difference(d, fixtures::nonLatin()), QString());
        // Saving over the file it was read from (its bytes are still in use).
        QVERIFY(WriteDocumentFile(path, d, &reason));
        QCOMPARE(fixtures::fileBytes(path), WriteDocument(fixtures::nonLatin()));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"store.cnh"});
    }

    void largeFilesAreWrittenWhole()
    {
        // Bodies large and small, raw and decoded, through the file buffer.
        Document d = fixtures::smallPages();
        d.nodes.append(fixtures::node("Note9", "FolderMain", "big", "NewNote", "9,20", "",
                                      fixtures::note(QString(3 << 20, u'b'))));
        for (int i = 10; i < 3000; ++i)
            d.nodes.append(fixtures::node("Note" + QString::number(i), "FolderMain", "n",
                                          "NewNote", QString::number(i) + ",1", "",
                                          fixtures::note(QString(500, u'n'))));
        const QByteArray bytes = WriteDocument(d);
        const Document raw = read(bytes);
        QTemporaryDir dir;
        QString reason;
        for (const Document &doc : {d, raw}) {
            const QString path = dir.filePath("big.cnh");
            QVERIFY(WriteDocumentFile(path, doc, &reason));
            QVERIFY(fixtures::fileBytes(path) == bytes);
        }
    }

    void filesThatCannotBeOpened()
    {
        QTemporaryDir dir;
        const QString fifo = dir.filePath("fifo.cnh");
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        alarm(10); // a FIFO or /dev/zero that is read ends the test rather than hangs it
        for (const QString &path :
             {dir.filePath("missing.cnh"), dir.path(), fifo, QStringLiteral("/dev/zero")}) {
            Document d = fixtures::example();
            DocumentError error;
            QVERIFY(!ReadDocumentFile(path, &d, &error));
            QCOMPARE(error.title, QString("Error in opening"));
            QCOMPARE(error.text, "Cannot open " + path);
            QCOMPARE(difference(d, fixtures::example()), QString());
        }
        alarm(0);
        // A damaged file is refused as such and left alone.
        const QString path = dir.filePath("bad.cnh");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a store");
        file.close();
        Document d;
        DocumentError error;
        QVERIFY(!ReadDocumentFile(path, &d, &error));
        QCOMPARE(error.title, QString("Error reading"));
        QCOMPARE(QFileInfo(path).size(), 11);
    }

    void failedSaveLeavesTheOldFileWhole()
    {
        QTemporaryDir dir;
        QString reason;
        // The folder does not exist.
        QVERIFY(!WriteDocumentFile(dir.filePath("nowhere/store.cnh"), fixtures::example(),
                                   &reason));
        QVERIFY(!reason.isEmpty());

        // A folder stands where the file should go.
        const QString folder = dir.filePath("store.cnh");
        QVERIFY(QDir().mkdir(folder));
        reason.clear();
        QVERIFY(!WriteDocumentFile(folder, fixtures::example(), &reason));
        QVERIFY(!reason.isEmpty());
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());

        // A save that fails part way (here: the file size limit is reached).
        const QString old = dir.filePath("old.cnh");
        QVERIFY(WriteDocumentFile(old, fixtures::example(), &reason));
        Document big = fixtures::example();
        big.nodes[1].body = fixtures::note(QString(200000, u'w'));
        {
            struct rlimit saved;
            QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
            struct rlimit small = saved;
            small.rlim_cur = 4096;
            const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
            reason.clear();
            const bool ok = WriteDocumentFile(old, big, &reason);
            setrlimit(RLIMIT_FSIZE, &saved);
            signal(SIGXFSZ, oldHandler);
            QVERIFY(!ok);
            QCOMPARE(reason, QString::fromLocal8Bit(strerror(EFBIG)));
        }
        QCOMPARE(fixtures::fileBytes(old), fixtures::readData("example.cnh"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"old.cnh"});

        // A folder the user may not write to.
        if (geteuid() == 0)
            QSKIP("root may write into read-only folders");
        const QString locked = dir.filePath("locked");
        QVERIFY(QDir().mkdir(locked));
        const QString path = locked + "/store.cnh";
        QVERIFY(WriteDocumentFile(path, fixtures::example(), &reason));
        QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        reason.clear();
        const bool saved = WriteDocumentFile(path, fixtures::nonLatin(), &reason);
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                          | QFileDevice::ExeOwner);
        QVERIFY(!saved);
        QVERIFY(!reason.isEmpty());
        QCOMPARE(fixtures::fileBytes(path), fixtures::readData("example.cnh"));
    }
};

QTEST_GUILESS_MAIN(TestDocument)
#include "test_document.moc"
