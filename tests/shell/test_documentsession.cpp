// The document commands of the main window: save, open, Save As, New with
// the save question, the reader's progress window and its failures, auto-save.
#include "../tree/DocFixtures.h"
#include "MainWindowFixture.h"
#include "album/mdlMemory.h"
#include "pages/frmProcess.h"
#include "tree/MinTimer.h"

#include <QDir>
#include <QMenuBar>
#include <QPlainTextEdit>

using namespace cairn;
using namespace cairn::test;
using fixtures::fileBytes;
using Window = MainWindow;

namespace {

const QString Example = QStringLiteral(CAIRN_TEST_DATA "/example.cnh");

MinTimer &autoSave(const frmMain &main) { return *main.findChild<MinTimer *>(); }

// Runs action once the reader shows its progress through the nodes.
void whileReading(frmMain &main, std::function<void()> action)
{
    QTimer::singleShot(0, [&main, action] {
        auto *process = main.findChild<frmProcess *>();
        if (!process || !process->txtInfo->text().contains("Node "))
            whileReading(main, action);
        else
            action();
    });
}

} // namespace

class TestDocumentSession : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { ClearMemoryFigures(); }

    void pagesSurviveSaveAndOpen()
    {
        // A renamed folder with a note box and a typed note; lists, links and
        // albums have save tests of their own.
        Window w;
        const QString folder = w.add(KindFolder);
        w.main.Tree().NodeItem(folder)->setText(0, "Ψ Folder 中文 😀");
        w.main.LoadNoteBox(folder)->setPlainText("first line\nsecond line");
        w.add(KindNote);
        Notes(w.main).view()->setPlainText(QString("Milk\nBread\u00a0and butter\n"));
        w.saveAs(w.path("every.cnh"));
        QVERIFY(programState().Saved && w.main.windowTitle() == "every.cnh - Tamrick Cairnholder");

        // Read back: the same nodes, and the pages hold what was saved.
        QVERIFY(w.main.Document().OpenDocument(w.path("every.cnh")));
        QCOMPARE(w.order().join(',') + '|' + w.name("Folder1"), QString("FolderMain,Folder1,Note1|Ψ Folder 中文 😀"));
        w.main.SelectNode("Note1");
        QCOMPARE(PlainTextOf(Notes(w.main).view()->document()), QString("Milk\nBread\u00a0and butter\n"));
        QCOMPARE(w.main.LoadNoteBox("Folder1")->toPlainText(), QString("first line\nsecond line"));
    }

    void saveAsReportsFailuresAddsTheExtensionAndAsksBeforeReplacing()
    {
        Window w;
        w.add(KindNote);
        // No such folder: the error report hears why, the document stays unsaved.
        const QString nowhere = w.path("no/such/folder/doc.cnh");
        w.saveAs(nowhere);
        QCOMPARE(QString::number(w.fake.errorReports.size()) + ' ' + w.fake.errorReports.at(0).procedure, QString("1 SaveFile()"));
        const ErrorDetails &report = w.fake.errorReports.at(0);
        QVERIFY(report.description.contains("doc.cnh") && report.module == "mdlVariables" && report.answerUsed
                && !programState().Saved && programState().DocumentPath.isEmpty() && !QFile::exists(nowhere));

        // A folder in the way of the file: it stays as it was; Retry tries again.
        const QString blocked = w.path("blocked.cnh");
        QVERIFY(QDir().mkpath(blocked + "/inside"));
        w.fake.errorAnswers.enqueue(ErrorAnswer::Retry);
        w.saveAs(blocked);
        QCOMPARE(w.fake.errorReports.size(), 3);
        QVERIFY(QFileInfo(blocked + "/inside").isDir() && !programState().Saved);
        QCOMPARE(QDir(w.dir.path()).entryList(QDir::Files), QStringList()); // nothing half written is left

        // A name without an ending gets .cnh; a second time, the question.
        w.saveAs(w.path("plain"));
        QVERIFY(QFile::exists(w.path("plain.cnh")) && programState().DocumentTitle == "plain.cnh");
        const QByteArray before = fileBytes(w.path("plain.cnh"));
        w.add(KindNote);
        w.fake.answers.enqueue(MsgAnswer::No);
        w.saveAs(w.path("plain"));
        QVERIFY(w.fake.messages.last().text.endsWith("already exists.\nDo you want to replace it?"));
        QCOMPARE(fileBytes(w.path("plain.cnh")), before);
        // A cancelled dialog leaves the document unsaved.
        w.main.Document().mnuFileSaveAs_Click();
        QVERIFY(!programState().Saved);
        // Save writes to the document's own path without asking.
        w.main.Document().mnuFileSave_Click();
        QVERIFY(programState().Saved && fileBytes(w.path("plain.cnh")) != before);
        // A Save that fails leaves the document unsaved.
        w.add(KindNote);
        QVERIFY(QFile::remove(w.path("plain.cnh")) && QDir().mkdir(w.path("plain.cnh")));
        w.main.Document().mnuFileSave_Click();
        QVERIFY(!programState().Saved);
        // Each time with no name filled in, also once the document has one.
        QCOMPARE(w.fake.dialogTitles + w.fake.dialogStarts, QStringList(5, "Save As") + QStringList(5, ""));
    }

    void theSaveQuestionGuardsNewAndOpen()
    {
        Window w;
        w.add(KindNote);
        // Cancel keeps the document.
        w.fake.answers.enqueue(MsgAnswer::Cancel);
        w.main.Document().mnuFileNew_Click();
        QVERIFY(w.main.Nodes().Count() == 2 && w.fake.messages.last().buttons == MsgButtons::YesNoCancel);
        QCOMPARE(w.fake.messages.last().text, QString("Do you want to save the changes to Untitled?"));
        // Yes with a cancelled Save As stops as well.
        w.fake.answers.enqueue(MsgAnswer::Yes);
        w.main.Document().mnuFileOpen_Click();
        QVERIFY(w.main.Nodes().Count() == 2 && w.fake.dialogTitles == QStringList({"Save As"}));
        // Yes with a path saves, then opens.
        w.fake.answers.enqueue(MsgAnswer::Yes);
        w.fake.savePaths.enqueue(w.path("kept.cnh"));
        w.fake.openPaths.enqueue(Example);
        w.main.Document().mnuFileOpen_Click();
        QVERIFY(QFile::exists(w.path("kept.cnh")) && w.main.Nodes().Count() == 5 && programState().Saved);
        QCOMPARE(w.fake.dialogStarts, QStringList({"", "", ""})); // Open starts with no name too
        // No discards the change; a damaged file then gives one message and a new store.
        w.add(KindNote);
        const QByteArray damaged = fixtures::readData("example.cnh").chopped(30);
        w.fake.answers.enqueue(MsgAnswer::No);
        w.fake.openPaths.enqueue(w.file("damaged.cnh", damaged));
        w.main.Document().mnuFileOpen_Click();
        QCOMPARE(w.fake.messageTexts().mid(3), QStringList({"Do you want to save the changes to example.cnh?",
                                                            "The file is damaged or is not a Cairnholder file."}));
        QCOMPARE(w.fake.messages.last().title + '|' + w.main.windowTitle(), QString("Error reading|Untitled - Tamrick Cairnholder"));
        QVERIFY(w.main.Nodes().Count() == 1 && programState().Saved && programState().DocumentPath.isEmpty());
        QCOMPARE(fileBytes(w.path("damaged.cnh")), damaged); // untouched
        // A saved document is not asked about.
        w.main.Document().mnuFileNew_Click();
        QCOMPARE(w.fake.messages.size(), 5);
        QCOMPARE(w.add(KindNote), QString("Note1")); // a new store counts from the start
    }

    void cancellingTheReaderGivesANewStore()
    {
        for (const bool escape : {false, true}) {
            Window w;
            bool disabledWhileShown = false, stillShown = false;
            QTimer::singleShot(0, [&] {
                auto *process = w.main.findChild<frmProcess *>();
                QVERIFY(process && process->isVisible() && process->txtInfo->text().startsWith("Reading example.cnh..."));
                disabledWhileShown = !w.main.menuBar()->isEnabled() && !Tree(w.main)->isEnabled()
                                     && !Toolbar(w.main, "tbMain")->isEnabled() && w.states({"mnuFileNew", "mnuNodeNote"}) == "00";
                escape ? QTest::keyClick(process, Qt::Key_Escape) : process->cmdCancel->click();
                stillShown = process->isVisible(); // the reader unloads it, not the key or button
            });
            QVERIFY(!w.main.Document().OpenDocument(Example));
            QVERIFY(disabledWhileShown && stillShown && w.order() == QStringList({RootKey}));
            QCOMPARE(w.main.windowTitle(), QString("Untitled - Tamrick Cairnholder"));
            QVERIFY(programState().Saved && w.main.menuBar()->isEnabled() && Tree(w.main)->isEnabled());
            QCOMPARE(w.states({"mnuFileNew", "mnuNodeNote", "mnuFileSave"}), QString("110"));
        }
    }

    void autoSaveWritesADocumentThatHasAPathButNothingWritesWhileReading()
    {
        Window w;
        programState().AutoSave = true;
        programState().AutoSaveInterval = 7;
        w.main.Document().ApplyAutoSave();
        QVERIFY(autoSave(w.main).Enable() && autoSave(w.main).Interval() == 7);
        w.add(KindNote);
        Q_EMIT autoSave(w.main).Timer(); // no path yet: nothing, no question
        QVERIFY(!programState().Saved && w.fake.messages.isEmpty());
        const QString old = w.path("old.cnh");
        w.saveAs(old);
        w.add(KindList);
        Q_EMIT autoSave(w.main).Timer();
        const QByteArray before = fileBytes(old);
        QVERIFY(programState().Saved && before.contains("List1"));

        // While the reader runs, the old document is already taken apart:
        // neither the auto-save nor closing the window may write it.
        w.add(KindFolder); // unsaved, and given up by opening
        const int asked = int(w.fake.messages.size());

        bool autoSaved = false;
        whileReading(w.main, [&] { Q_EMIT autoSave(w.main).Timer(), autoSaved = true; });
        const QByteArray exampleBytes = fixtures::readData("example.cnh");
        const QString example = w.file("example.cnh", exampleBytes);
        QVERIFY(w.main.Document().OpenDocument(example) && autoSaved);

        // Closing the window while reading asks nothing and writes nothing.
        w.add(KindFolder);
        w.fake.answers.enqueue(MsgAnswer::Yes);
        w.fake.savePaths.enqueue(w.path("partial.cnh"));
        whileReading(w.main, [&] { w.main.close(); });
        w.main.Document().OpenDocument(old);
        QVERIFY(int(w.fake.messages.size()) == asked && !QFile::exists(w.path("partial.cnh")));
        QVERIFY(fileBytes(old) == before && fileBytes(example) == exampleBytes);
        programState().AutoSave = false;
        w.main.Document().ApplyAutoSave();
        QVERIFY(!autoSave(w.main).Enable());
    }

    // A file with a damaged character opens with a warning, is left as it is
    // until saved, and a note moved under the album goes to the end of the
    // file, as it was.
    void anOpenedDocumentMovedAndSaved()
    {
        Window w;
        const QByteArray bytes = fixtures::readData("example.cnh").replace("Milk", "Mi\xFFk");
        const QString path = w.file("damaged.cnh", bytes);
        QVERIFY(w.main.Document().OpenDocument(path));
        QCOMPARE(w.fake.messageTexts(),
                 QStringList({"The file has damaged characters. They are shown as \uFFFD; saving writes them so."}));
        QCOMPARE(w.fake.messages.last().title + '|' + w.main.windowTitle(), QString("Error reading|damaged.cnh - Tamrick Cairnholder"));
        QCOMPARE(programState().DocumentPath, QFileInfo(path).absoluteFilePath());
        // Every command has its own state back after the progress window; the
        // note commands are off on a folder.
        QVERIFY(Menu(w.main, "mnuFile")->menuAction()->isEnabled() && !Menu(w.main, "mnuInsert")->menuAction()->isEnabled());
        QCOMPARE(w.states({"mnuFileNew", "mnuFileSave"}) + '|' + w.main.SelectedKey(), QString("10|FolderMain"));
        QVERIFY(Tree(w.main)->topLevelItem(0)->isExpanded());

        QVERIFY(w.main.Tree().MoveNode("Note1", "Album1") && !programState().Saved);
        QCOMPARE(fileBytes(path), bytes);
        w.saveAs(w.path("moved.cnh"));
        QByteArray expected = fixtures::readData("example.cnh").replace("Milk", "Mi\uFFFDk");
        const qsizetype from = expected.indexOf("Note1"), to = expected.indexOf("List1");
        const QByteArray note = expected.mid(from, to - from);
        expected.remove(from, to - from);
        expected += QByteArray(note).replace("FolderMain", "Album1");
        QCOMPARE(fileBytes(w.path("moved.cnh")), expected);
        QCOMPARE(w.main.LoadNoteBox("Note1")->toPlainText(), QString("Buy on Friday")); // still its own after saving
    }

    void lowMemoryOpensEveryAlbumAsAList()
    {
        Window w;
        SetMemoryFigures(3ull << 20, 100ull << 20); // 3 % free
        QVERIFY(w.main.Document().OpenDocument(Example));
        ClearMemoryFigures();
        QVERIFY(w.main.Nodes().find("Album1")->Tag() == "1,4,low" && Panel(w.main, "Info").startsWith("Not enough memory"));
        w.main.SelectNode("Album1");
        QVERIFY(Albums(w.main).lvAlbum(1) && Albums(w.main).lvAlbum(1)->pictures.at(0).title == "sea.jpg");
        w.saveAs(w.path("low.cnh"));
        QCOMPARE(fileBytes(w.path("low.cnh")), fixtures::readData("example.cnh").replace("1,4\xe2\x80\xa1", "1,4,low\xe2\x80\xa1"));

        // With every album opened as a list anyway, the memory does not matter.
        SetMemoryFigures(3ull << 20, 100ull << 20);
        programState().OpenPreview = true;
        QVERIFY(w.main.Document().OpenDocument(Example));
        ClearMemoryFigures();
        QCOMPARE(w.main.Nodes().find("Album1")->Tag() + '|' + Panel(w.main, "Info"), QString("1,4|Tamrick Cairnholder"));
    }
};

QTEST_MAIN(TestDocumentSession)
#include "test_documentsession.moc"
