// The page kinds through the main window: every page of a document shown and
// saved again gives the bytes read; an edit changes only its own node; the
// number of widgets stays put however many pages are shown; a note keeps its
// undo history, formatting and place while other pages are shown; the tree
// follows the keyboard.
#include "DocFixtures.h"
#include "../shell/MainWindowFixture.h"
#include "list/ListPageModel.h"

#include <QHeaderView>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <sys/resource.h>

using namespace cairn;
using namespace cairn::test;
using fixtures::fileBytes;
using fixtures::node;

namespace {

struct Window : cairn::test::MainWindow {
    // Shows every node, the way Find Next or the arrow keys would.
    void showEvery()
    {
        for (int i = 1; i <= main.Nodes().Count(); ++i)
            main.SelectNode(main.Nodes().at(i)->Key());
    }
};

// Forms the reader takes that the pages cannot show as they are: columns
// narrower than a header allows, a list of font names, a size of 0, and the
// line and paragraph separators.
Document oddForms()
{
    Document d;
    d.nodes.append(fixtures::root());
    NoteBody fonts = fixtures::note(QString::fromUtf8("line\u2028break and\u2029paragraph"));
    fonts.fontName = "Arial, Helvetica";
    fonts.size = 0;
    d.nodes.append(node("Note1", "FolderMain", "Fonts", "NewNote", "1,2", QString::fromUtf8("a\u2028b"), fonts));
    ListBody narrow;
    narrow.columns = {{"Tiny", QString::fromUtf8("Text,,0,0,0\u00B6"), 200}, {"None", "Number,,0,0,0", 1}};
    narrow.entries = {{"x", "1"}};
    d.nodes.append(node("List1", "FolderMain", "Narrow", "NewList", "1,3", "", narrow));
    return d;
}

// The document's packages, each ended by the package mark.
QList<QByteArray> packages(QByteArray bytes)
{
    QList<QByteArray> result;
    for (qsizetype end; (end = bytes.indexOf(fixtures::End)) >= 0; bytes.remove(0, end + fixtures::End.size()))
        result.append(bytes.left(end).trimmed());
    return result;
}

} // namespace

class TestPages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyPageShownAndSavedIsTheFileRead_data()
    {
        QTest::addColumn<Document>("document");
        for (const auto &[name, document] : fixtures::all())
            QTest::newRow(qPrintable(name)) << document;
        QTest::newRow("odd forms") << oddForms();
    }
    void everyPageShownAndSavedIsTheFileRead()
    {
        QFETCH(Document, document);
        Window w;
        const QString file = w.open("read.cnh", document);
        QVERIFY(!file.isEmpty());
        const QByteArray read = fileBytes(file);
        w.showEvery();
        QVERIFY(programState().Saved);
        w.saveAs(w.path("copy.cnh"));
        QCOMPARE(fileBytes(w.path("copy.cnh")), read);
    }

    void anEditChangesOnlyItsOwnNode()
    {
        Window w;
        const QString file = w.open("small.cnh", fixtures::smallPages());
        const QByteArray read = fileBytes(file);
        QVERIFY(!read.isEmpty());
        w.showEvery();
        w.main.SelectNode("Note2");
        Notes(w.main).view()->insertPlainText("more ");
        w.main.Document().mnuFileSave_Click();
        const QList<QByteArray> before = packages(read), after = packages(fileBytes(file));
        QCOMPARE(after.size(), before.size());
        QStringList changed;
        for (qsizetype i = 0; i < before.size(); ++i)
            if (before[i] != after[i])
                changed << QString::fromUtf8(after[i].left(after[i].indexOf(fixtures::Splitter)));
        QCOMPARE(changed, QStringList({"Note2"}));
        QVERIFY(fileBytes(file).contains("more last line"));
    }

    void aResizedColumnIsSavedWithItsList()
    {
        Window w;
        QVERIFY(!w.open("odd.cnh", oddForms()).isEmpty());
        w.main.SelectNode("List1");
        QVERIFY(programState().Saved); // the narrow columns as shown are no edit
        Lists(w.main).view()->header()->resizeSection(0, 100);
        QVERIFY(programState().Saved); // a width alone asks for no save
        w.main.Document().mnuFileSave_Click();
        const ListBody list = w.main.Nodes().storedBody(*w.main.Nodes().find("List1")).list();
        QCOMPARE(std::make_pair(list.columns.at(0).width, list.columns.at(1).width), std::make_pair(1500, 1)); // the other as read
    }

    void showingManyPagesKeepsTheWidgetsThereAre()
    {
        Window w;
        Document d;
        d.nodes.append(fixtures::root());
        for (int i = 1; i <= 2000; ++i) {
            const QString n = QString::number(i);
            d.nodes.append(node(i % 10 ? "Note" + n : "List" + n, "FolderMain", "Page " + n,
                                i % 10 ? "NewNote" : "NewList", n + ',' + QString::number(i + 1), "box " + n,
                                i % 10 ? NodeBody(fixtures::note("text of " + n)) : NodeBody(ListBody())));
        }
        QVERIFY(!w.open("many.cnh", d).isEmpty());
        w.main.SelectNode("Note1");
        w.main.SelectNode("List10");
        const qsizetype objects = w.main.findChildren<QObject *>().size(); // widgets among them
        w.showEvery();
        QCOMPARE(w.main.findChildren<QObject *>().size(), objects);
        // Unedited contents are made again when needed, not kept for every page.
        QVERIFY(Notes(w.main).madeCount() <= 25 && Boxes(w.main).count() <= 25);
        w.main.SelectNode("Note1999");
        QCOMPARE(Notes(w.main).view()->toPlainText() + '|' + Boxes(w.main).view()->toPlainText(), QString("text of 1999|box 1999"));
        // A new page goes on from the counters read, past numbers none holds.
        QCOMPARE(w.add(KindList, RootKey), QString("List2001"));
    }

    void aNoteKeepsItsHistoryFormattingAndPlaceAcrossOtherPages()
    {
        Window w;
        const QString first = w.add(KindNote);
        QPlainTextEdit *view = Notes(w.main).view();
        view->insertPlainText("first words");
        QTextCursor bold(view->document());
        bold.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor, 5);
        QTextCharFormat format;
        format.setFontWeight(QFont::Bold);
        bold.mergeCharFormat(format); // as a rich-text import brings it
        QTextCursor place = view->textCursor();
        place.setPosition(2);
        place.setPosition(8, QTextCursor::KeepAnchor);
        view->setTextCursor(place);

        const QString second = w.add(KindNote, RootKey);
        view->insertPlainText("other");
        for (int i = 0; i < 40; ++i) // past what is kept of unedited pages
            w.add(KindFolder, RootKey);
        w.main.SelectNode(second);
        w.main.SelectNode(first);

        QCOMPARE(view->toPlainText(), QString("first words"));
        QCOMPARE(std::make_pair(view->textCursor().anchor(), view->textCursor().position()), std::make_pair(2, 8));
        QTextCursor probe(view->document());
        probe.setPosition(3);
        QCOMPARE(probe.charFormat().fontWeight(), int(QFont::Bold));
        for (int i = 0; i < 3; ++i)
            view->undo();
        QCOMPARE(view->toPlainText(), QString());
    }

    void aSaveOutOfMemoryLeavesTheDocumentWhole()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("an address-space limit does not go with the address sanitizer");
#endif
        Window w;
        const QString note = w.add(KindNote);
        w.main.SelectNode(RootKey);
        // Saving an edited note needs room for a copy of its text.
        const QString big = (QString(99, u'x') + u'\n').repeated(200000);
        Notes(w.main).contentOf(note)->document.setPlainText(big);
        const QString file = w.file("big.cnh", QByteArray());
        rlimit old{};
        getrlimit(RLIMIT_AS, &old);
        const qint64 used = fileBytes("/proc/self/statm").split(' ').value(0).toLongLong() * 4096;
        if (used <= 0)
            QSKIP("the address space in use is not known here");
        rlimit tight = old;
        tight.rlim_cur = rlim_t(used + (32 << 20));
        w.fake.errorAnswers.enqueue(ErrorAnswer::Leave);
        programState().DocumentPath = file;
        QVERIFY(setrlimit(RLIMIT_AS, &tight) == 0);
        const bool saved = w.main.Document().SaveDocumentTo(file);
        setrlimit(RLIMIT_AS, &old);
        QVERIFY(!saved && w.fake.errorReports.last().description.endsWith("Not enough memory"));
        QVERIFY(w.main.Nodes().Count() == 2 && Notes(w.main).isEdited(*w.main.Nodes().find(note)));
        QCOMPARE(fileBytes(file), QByteArray()); // the old file, whole
        QVERIFY(w.main.Document().SaveDocumentTo(file));
        QVERIFY(!Notes(w.main).isEdited(*w.main.Nodes().find(note))); // written: unedited again
        QCOMPARE(w.main.Nodes().storedBody(*w.main.Nodes().find(note)).note().text, big);
    }

    void theTreeFollowsTheKeyboard()
    {
        Window w;
        Document d;
        d.nodes.append(fixtures::root());
        for (int n = 1; n <= 110; ++n) { // ten under the root, ten under each of those
            const int top = n - (n - 1) % 11;
            d.nodes.append(node("Folder" + QString::number(n), top == n ? "FolderMain" : "Folder" + QString::number(top),
                                "Row " + QString::number(n), "Normal", "0," + QString::number(n + 1)));
        }
        // A name far too long for the tree, four levels down.
        d.nodes.append(node("Note1", "Folder2", QString(300, u'w'), "NewNote", "1,200", "", fixtures::note("")));
        QVERIFY(!w.open("rows.cnh", d).isEmpty());
        w.main.resize(800, 500);
        w.main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.main));
        QTreeWidget *tree = cairn::test::Tree(w.main);
        tree->setFocus();
        tree->expandAll();
        for (int i = 0; i < 60; ++i)
            QTest::keyClick(tree, Qt::Key_Down);
        QCOMPARE(w.main.SelectedKey() + '|' + w.header(), QString("Folder59|Row 59")); // one row is the long name
        QVERIFY(tree->viewport()->rect().contains(tree->visualItemRect(tree->currentItem()).topLeft()));
        // The long name is not cut short: the tree scrolls sideways to it.
        QVERIFY(tree->horizontalScrollBar()->maximum() > 0);
        QVERIFY(tree->header()->sectionSize(0) > tree->fontMetrics().horizontalAdvance(QString(300, u'w')));
    }
};

QTEST_MAIN(TestPages)
#include "test_pages.moc"
