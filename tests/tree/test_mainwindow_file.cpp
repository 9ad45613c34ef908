// The document commands of the main window: save, open, Save As, New with
// the save question, the reader's progress window and its failures, auto-save.
#include "MainWindowFixture.h"
#include "album/AlbumPage.h"
#include "list/ListPage.h"
#include "notelink/HyperPage.h"
#include "notelink/NotePage.h"
#include "shell/NoteBoxes.h"
#include "album/mdlMemory.h"
#include "tree/Document.h"
#include "tree/MinTimer.h"
#include "pages/frmProcess.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <functional>

using namespace cairn;

namespace {

// Returns empty bytes when the file cannot be opened, so a missing file compares as empty.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A failed check returns from this helper only; the calling test goes on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The fixture's main window plus a temporary directory for the files it saves.
struct Window : cairn::test::MainWindow {
    QTemporaryDir dir;
    QString path(const QString &name) const { return dir.filePath(name); }
    void saveAs(const QString &file)
    {
        // The fake file dialog answers from this queue, so the path must be queued before the
        // command runs. An empty queue is how other tests cancel the dialog.
        fake.savePaths.enqueue(file);
        main.mnuFileSaveAs_Click();
    }
};

// Runs action once the reader shows its progress through the nodes.
void whileReading(frmMain &main, std::function<void()> action)
{
    // Runs on each event-loop turn while `OpenDocument` shows the progress window. It reschedules
    // itself until the window exists and its text shows "Node ", then calls `action` once. `main`
    // is captured by reference and must outlive the reading.
    QTimer::singleShot(0, [&main, action] {
        auto *process = main.findChild<frmProcess *>();
        if (!process || !process->txtInfo->text().contains("Node "))
            whileReading(main, action);
        else
            action();
    });
}

// A document with a node of every kind, each with contents.
void buildEveryKind(Window &w)
{
    // The folder's name mixes Greek, CJK and a character outside the BMP, which tests encoding
    // both ways.
    const QString folder = w.add(KindFolder);
    w.main.NodeItem(folder)->setText(0, "Ψ Folder 中文 😀");
    w.main.LoadNoteBox(folder)->setPlainText("first line\nsecond line");
    const QString note = w.add(KindNote);
    // The no-break space must survive the write and the read.
    w.main.Notes().view()->setPlainText(QString("Milk\nBread\u00a0and butter\n"));
    // The list goes under the folder; the album and the link go under the root.
    const QString list = w.add(KindList, folder);
    ListBody books;
    books.columns = {{"Title", QString("Text,,0,0,0\u00b6"), 1440}, {"Read", QString("Yes / No,,0,1,0\u00b6"), 1005}};
    books.entries = {{"Dune", "Yes"}};
    w.main.Lists().contentOf(list)->setBody(books);
    const QString album = w.add(KindAlbum, RootKey);
    w.main.Albums().store().setPictures(album, {{"/home/ann/sea.jpg", "sea"}, {"/home/ann/sky.png", "sky"}});
    const QString hyper = w.add(KindHyper, RootKey);
    w.main.Links().contentOf(hyper)->setBody(HyperBody{{{"Example", "http://example.org", "WWW"}}});
}

} // namespace

class TestMainWindowFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Clears any fake memory figures before each slot, so the low-memory case cannot affect the
    // others.
    void init() { ClearMemoryFigures(); }

    void everyKindSurvivesSaveAndOpen()
    {
        Window w;
        buildEveryKind(w);
        const QString first = w.path("every.cnh");
        w.saveAs(first);
        QVERIFY(programState().Saved);
        // The title shows the file name once saved.
        QCOMPARE(w.main.windowTitle(), QString("every.cnh - Tamrick Cairnholder"));
        const QByteArray written = bytesOf(first);
        QVERIFY(written.contains("Dune"));
        QVERIFY(written.contains("/home/ann/sky.png"));

        // Read back: the same nodes, and the pages hold what was saved.
        QVERIFY(w.main.OpenDocument(first));
        // The keys follow the order in which `buildEveryKind` added the nodes.
        QCOMPARE(w.order(), QStringList({RootKey, "Folder1", "Note1", "List1", "Album1", "Hyper1"}));
        QCOMPARE(w.main.Nodes().find("Folder1")->Text(), QString("Ψ Folder 中文 😀"));
        w.main.SelectNode("Note1");
        QCOMPARE(PlainTextOf(w.main.Notes().view()->document()), QString("Milk\nBread\u00a0and butter\n"));
        QCOMPARE(w.main.Lists().contentOf("List1")->index(0, 1).data().toString(), QString("Yes"));
        QCOMPARE(w.main.LoadNoteBox("Folder1")->toPlainText(), QString("first line\nsecond line"));
        w.saveAs(w.path("again.cnh"));
        // A second save of the opened document gives identical bytes.
        QCOMPARE(bytesOf(w.path("again.cnh")), written);
    }

    void theExampleFileIsWrittenBackByteForByte()
    {
        Window w;
        const QString example = QStringLiteral(CAIRN_TEST_DATA "/example.cnh");
        const QByteArray original = bytesOf(example);
        QVERIFY(!original.isEmpty());
        QVERIFY(w.main.OpenDocument(example));
        QCOMPARE(w.main.windowTitle(), QString("example.cnh - Tamrick Cairnholder"));
        // Every command has its own state back after the progress window.
        QVERIFY(w.main.mnuFile->menuAction()->isEnabled());
        QVERIFY(w.main.mnuFileNew->isEnabled());
        QVERIFY(!w.main.mnuFileSave->isEnabled());
        QVERIFY(!w.main.mnuInsert->menuAction()->isEnabled()); // note commands, on a folder
        QCOMPARE(w.main.SelectedKey(), QString(RootKey));
        QVERIFY(w.main.tvNodes->topLevelItem(0)->isExpanded());
        QCOMPARE(w.main.Nodes().find("Note1")->Text(), QString("Shopping"));
        const QString copy = w.path("copy.cnh");
        w.saveAs(copy);
        // The copy matches the example file byte for byte.
        QCOMPARE(bytesOf(copy), original);
        QCOMPARE(w.main.LoadNoteBox("Note1")->toPlainText(), QString("Buy on Friday"));
        // Opening and saving a copy leave the source file unchanged.
        QCOMPARE(bytesOf(example), original);
    }

    void saveAsAddsTheExtensionAndAsksBeforeReplacing()
    {
        Window w;
        w.add(KindNote);
        // A name with no extension is saved with ".cnh" added.
        w.saveAs(w.path("plain"));
        QVERIFY(QFile::exists(w.path("plain.cnh")));
        QCOMPARE(programState().DocumentTitle, QString("plain.cnh"));
        const QByteArray before = bytesOf(w.path("plain.cnh"));

        w.add(KindNote);
        // No to the replace question leaves the file as it was and the document unsaved.
        w.fake.answers.enqueue(MsgAnswer::No);
        w.saveAs(w.path("plain"));
        QVERIFY(w.fake.messages.last().text.endsWith("already exists.\nDo you want to replace it?"));
        QCOMPARE(bytesOf(w.path("plain.cnh")), before);
        QVERIFY(!programState().Saved);

        // A cancelled dialog leaves the document unsaved.
        w.main.mnuFileSaveAs_Click();
        // The queue of save paths is empty, so the fake dialog cancels.
        QVERIFY(!programState().Saved);
        // Save writes to the document's own path without asking.
        w.main.mnuFileSave_Click();
        QVERIFY(programState().Saved);
        QVERIFY(bytesOf(w.path("plain.cnh")) != before);
        // Three dialogs: the two `saveAs` calls and the cancelled one. Save itself opened none.
        QCOMPARE(w.fake.dialogTitles, QStringList({"Save As", "Save As", "Save As"}));
        // Each time with no name filled in, also once the document has one.
        QCOMPARE(w.fake.dialogStarts, QStringList({"", "", ""}));
    }

    void theSaveQuestionGuardsNewAndOpen()
    {
        Window w;
        w.add(KindNote);
        // Cancel keeps the document.
        w.fake.answers.enqueue(MsgAnswer::Cancel);
        // Cancel on the save question keeps the root and the note.
        w.main.mnuFileNew_Click();
        QCOMPARE(w.main.Nodes().Count(), 2);
        QCOMPARE(w.fake.messages.last().text, QString("Do you want to save the changes to Untitled?"));
        QCOMPARE(w.fake.messages.last().buttons, MsgButtons::YesNoCancel);
        // Yes with a cancelled Save As stops as well.
        w.fake.answers.enqueue(MsgAnswer::Yes);
        // Yes leads to Save As. The dialog has no queued path and cancels, so Open stops before
        // its own dialog.
        w.main.mnuFileOpen_Click();
        QCOMPARE(w.main.Nodes().Count(), 2);
        QVERIFY(w.fake.dialogTitles == QStringList({"Save As"}));
        // Yes with a path saves, then opens.
        w.fake.answers.enqueue(MsgAnswer::Yes);
        w.fake.savePaths.enqueue(w.path("kept.cnh"));
        w.fake.openPaths.enqueue(QStringLiteral(CAIRN_TEST_DATA "/example.cnh"));
        // Yes saves to kept.cnh, then the queued path opens the example, whose five nodes replace
        // the document.
        w.main.mnuFileOpen_Click();
        QVERIFY(QFile::exists(w.path("kept.cnh")));
        QCOMPARE(w.main.Nodes().Count(), 5);
        QVERIFY(programState().Saved);
        QCOMPARE(w.fake.dialogStarts, QStringList({"", "", ""})); // Open starts with no name too
        // No discards the change.
        w.add(KindFolder);
        w.fake.answers.enqueue(MsgAnswer::No);
        // No discards the new folder, and New leaves only the root.
        w.main.mnuFileNew_Click();
        QCOMPARE(w.main.Nodes().Count(), 1);
        QVERIFY(programState().Saved);
        QVERIFY(programState().DocumentPath.isEmpty());
        QCOMPARE(w.main.windowTitle(), QString("Untitled - Tamrick Cairnholder"));
        // A saved document is not asked about.
        const int asked = int(w.fake.messages.size());
        // The document is saved, so New asks nothing and no message is added.
        w.main.mnuFileNew_Click();
        QCOMPARE(int(w.fake.messages.size()), asked);
    }

    void newAndOpenStartTheCountersAgain()
    {
        Window w;
        w.add(KindNote);
        w.add(KindNote);
        w.fake.answers.enqueue(MsgAnswer::No);
        w.main.mnuFileNew_Click();
        // After New, note numbering starts again at 1.
        QCOMPARE(w.add(KindNote), QString("Note1"));
        w.fake.answers.enqueue(MsgAnswer::No);
        QVERIFY(w.main.OpenDocument(CAIRN_TEST_DATA "/example.cnh"));
        // The example already holds Note1, so the next note is Note2. Its tag comes from the
        // counters read with the example.
        QCOMPARE(w.add(KindNote), QString("Note2"));
        QCOMPARE(w.main.Nodes().find("Note2")->Tag(), QString("2,6"));
    }

    void cancelWhileReadingGivesANewStore()
    {
        Window w;
        bool disabledWhileShown = false;
        // Runs inside the progress window's event loop while `OpenDocument` reads. It records
        // whether the menus, tree and toolbar are off, then presses Cancel.
        QTimer::singleShot(0, [&] {
            auto *process = w.main.findChild<frmProcess *>();
            QVERIFY(process && process->isVisible());
            QVERIFY(process->txtInfo->text().startsWith("Reading example.cnh..."));
            disabledWhileShown = !w.main.menuBar()->isEnabled() && !w.main.tvNodes->isEnabled() &&
                                 !w.main.tbMain->isEnabled() && !w.main.mnuFileNew->isEnabled() &&
                                 !w.main.mnuNodeNote->isEnabled();
            process->cmdCancel->click();
        });
        // A cancelled read returns false.
        QVERIFY(!w.main.OpenDocument(CAIRN_TEST_DATA "/example.cnh"));
        QVERIFY(disabledWhileShown);
        // A cancelled read leaves a new store with only the root, titled Untitled and marked
        // saved.
        QCOMPARE(w.order(), QStringList({RootKey}));
        QCOMPARE(w.main.windowTitle(), QString("Untitled - Tamrick Cairnholder"));
        QVERIFY(programState().Saved);
        QVERIFY(w.main.menuBar()->isEnabled());
        QVERIFY(w.main.tvNodes->isEnabled());
        QVERIFY(w.main.mnuFileNew->isEnabled());
        QVERIFY(w.main.mnuNodeNote->isEnabled());
        QVERIFY(!w.main.mnuFileSave->isEnabled());
    }

    void nothingWritesWhileADocumentIsRead()
    {
        // While the reader runs, the old document is already taken apart:
        // neither the auto-save nor closing the window may write it.
        Window w;
        programState().AutoSave = true;
        // Starts the auto-save timer with the setting turned on.
        w.main.ApplyAutoSave();
        w.add(KindNote);
        const QString old = w.path("old.cnh");
        w.saveAs(old);
        const QByteArray before = bytesOf(old);
        w.add(KindFolder); // unsaved, and given up by opening
        const int asked = int(w.fake.messages.size());

        bool autoSaved = false;
        // Fires the auto-save timer once the reader is going through the nodes.
        whileReading(w.main, [&] {
            Q_EMIT w.main.minTimer->Timer();
            autoSaved = true;
        });
        const QString example = w.path("example.cnh");
        QVERIFY(QFile::copy(CAIRN_TEST_DATA "/example.cnh", example));
        const QByteArray exampleBytes = bytesOf(example);
        QVERIFY(w.main.OpenDocument(example));
        QVERIFY(autoSaved);
        // The auto-save fired during the read and did not write old.cnh.
        QCOMPARE(bytesOf(old), before);
        QCOMPARE(w.main.Nodes().Count(), 5);

        // Closing the window while reading asks nothing and writes nothing.
        w.add(KindFolder);
        // The answers a save question would use; they stay unused if nothing asks.
        w.fake.answers.enqueue(MsgAnswer::Yes);
        w.fake.savePaths.enqueue(w.path("partial.cnh"));
        // Closes the window while the next `OpenDocument` is reading.
        whileReading(w.main, [&] { w.main.close(); });
        w.main.OpenDocument(old);
        // No message since `asked` was taken, either from the opens or from the close.
        QCOMPARE(int(w.fake.messages.size()), asked);
        QVERIFY(!QFile::exists(w.path("partial.cnh")));
        QCOMPARE(bytesOf(old), before);
        QCOMPARE(bytesOf(example), exampleBytes);
    }

    void escapeInTheProgressWindowIsCancel()
    {
        Window w;
        bool stillShown = false;
        QTimer::singleShot(0, [&] {
            auto *process = w.main.findChild<frmProcess *>();
            QVERIFY(process);
            // Sends Escape to the progress window.
            QTest::keyClick(process, Qt::Key_Escape);
            stillShown = process->isVisible();
        });
        QVERIFY(!w.main.OpenDocument(CAIRN_TEST_DATA "/example.cnh"));
        QVERIFY(stillShown); // the reader unloads it, not the key
        QCOMPARE(w.order(), QStringList({RootKey}));
    }

    void aDamagedFileGivesAnErrorAndANewStore()
    {
        Window w;
        const QString damaged = w.path("damaged.cnh");
        QByteArray bytes = bytesOf(CAIRN_TEST_DATA "/example.cnh");
        // Cutting 30 bytes off the end leaves a damaged package.
        bytes.chop(30);
        writeBytes(damaged, bytes);
        w.add(KindNote);
        // No to the save question discards the unsaved note before the open.
        w.fake.answers.enqueue(MsgAnswer::No);
        w.fake.openPaths.enqueue(damaged);
        w.main.mnuFileOpen_Click();
        QCOMPARE(w.fake.messages.last().title, QString("Error reading"));
        QCOMPARE(w.fake.messages.last().text, QString("The file is damaged or is not a Cairnholder file."));
        // After the refusal, a new store with only the root is left, unsaved changes gone and no
        // path set.
        QCOMPARE(w.order(), QStringList({RootKey}));
        QVERIFY(programState().Saved);
        QVERIFY(programState().DocumentPath.isEmpty());
        // The damaged file is not written.
        QCOMPARE(bytesOf(damaged), bytes);
    }

    void damagedCharactersOpenWithOneMessage()
    {
        Window w;
        const QString path = w.path("chars.cnh");
        QByteArray bytes = bytesOf(CAIRN_TEST_DATA "/example.cnh");
        bytes.replace("Milk", "Mi\xFFk");
        writeBytes(path, bytes);
        QVERIFY(w.main.OpenDocument(path));
        // Exactly one message: the damaged-characters warning, and nothing else.
        QCOMPARE(w.fake.messageTexts(), QStringList({"The file has damaged characters. They are "
                                                     "shown as \uFFFD; saving writes them so."}));
        QCOMPARE(w.fake.messages.last().title, QString("Error reading"));
        QCOMPARE(w.order().size(), 5);
        QVERIFY(programState().Saved);
        QCOMPARE(bytesOf(path), bytes); // untouched until the user saves
    }

    void aFailingSaveKeepsWhatWasThere()
    {
        Window w;
        w.add(KindNote);
        // No such folder: the error report hears why, the document stays unsaved.
        const QString nowhere = w.path("no/such/folder/doc.cnh");
        // The folders in the path do not exist, so the save fails.
        w.saveAs(nowhere);
        QCOMPARE(w.fake.errorReports.size(), 1);
        // The error report names the saving procedure, and its description names the file.
        QCOMPARE(w.fake.errorReports.at(0).procedure, QString("SaveFile()"));
        QVERIFY(w.fake.errorReports.at(0).description.contains("doc.cnh"));
        QVERIFY(!programState().Saved);
        QVERIFY(programState().DocumentPath.isEmpty());
        QVERIFY(!QFile::exists(nowhere));

        // A folder in the way of the file: it stays as it was; Retry tries again.
        const QString blocked = w.path("blocked.cnh");
        // A directory, with something inside it, stands at the file's path, so it cannot be
        // replaced.
        QVERIFY(QDir().mkpath(blocked + "/inside"));
        // The first error report is answered with Retry, so the save is tried twice.
        w.fake.errorAnswers.enqueue(ErrorAnswer::Retry);
        w.saveAs(blocked);
        // One report from the first save plus two here, the attempt and its retry.
        QCOMPARE(w.fake.errorReports.size(), 3);
        QVERIFY(QFileInfo(blocked + "/inside").isDir());
        QVERIFY(!programState().Saved);

        // An existing document whose save fails keeps its old bytes.
        const QString good = w.path("good.cnh");
        w.saveAs(good);
        QVERIFY(programState().Saved);
        const QByteArray old = bytesOf(good);
        w.add(KindFolder);
        QVERIFY(QFile::remove(good));
        // The path is now a folder, so Save to the document's own path fails.
        QVERIFY(QDir().mkdir(good)); // the path became a folder
        w.main.mnuFileSave_Click();
        QVERIFY(!programState().Saved);
        QVERIFY(QDir().rmdir(good));
        // With a file back at the path, Save succeeds and writes the new folder into it.
        writeBytes(good, old);
        w.main.mnuFileSave_Click();
        QVERIFY(programState().Saved);
        QVERIFY(bytesOf(good) != old);
    }

    void deletedAndMovedNodesChangeTheFileAsShown()
    {
        Window w;
        QVERIFY(w.main.OpenDocument(CAIRN_TEST_DATA "/example.cnh"));
        // Move the note under the album: it goes to the end of the file order.
        QVERIFY(w.main.MoveNode("Note1", "Album1"));
        QVERIFY(!programState().Saved);
        const QString moved = w.path("moved.cnh");
        w.saveAs(moved);
        Document document;
        DocumentError error;
        QVERIFY(ReadDocumentFile(moved, &document, &error));
        QStringList keys;
        for (const DocNode &node : document.nodes)
            keys << node.key;
        // The note comes after its new parent, at the end.
        QCOMPARE(keys, QStringList({RootKey, "List1", "Album1", "Hyper1", "Note1"}));
        QCOMPARE(document.nodes.last().parentKey, QString("Album1"));
        QCOMPARE(document.nodes.last().body.note().text, QString("Milk\nBread"));
        QCOMPARE(document.nodes.last().noteBox, QString("Buy on Friday"));
        // The note keeps its body, note box and tag through the move.
        QCOMPARE(document.nodes.last().tag, QString("1,2"));

        w.main.SelectNode("Album1");
        w.fake.answers.enqueue(MsgAnswer::Yes);
        // Yes confirms the delete. The album's child Note1 goes with it, leaving three nodes.
        w.main.mnuNodeDelete_Click();
        w.main.mnuFileSave_Click();
        QVERIFY(ReadDocumentFile(moved, &document, &error));
        QCOMPARE(document.nodes.size(), 3);
        QVERIFY(!bytesOf(moved).contains("Milk"));
    }

    void lowMemoryOpensEveryAlbumAsAList()
    {
        Window w;
        // 3 MiB free of 100 MiB, about 3 %.
        SetMemoryFigures(3ull << 20, 100ull << 20); // 3 % free
        QVERIFY(w.main.OpenDocument(CAIRN_TEST_DATA "/example.cnh"));
        ClearMemoryFigures();
        // Under low memory the album's tag gains ",low".
        QCOMPARE(w.main.Nodes().find("Album1")->Tag(), QString("1,4,low"));
        QVERIFY(w.main.PanelText("Info").startsWith("Not enough memory"));
        QCOMPARE(w.main.Nodes().Count(), 5);
        w.main.SelectNode("Album1");
        QVERIFY(w.main.Albums().lvAlbum(1));
        // The picture title shown is the file name from its path.
        QCOMPARE(w.main.Albums().lvAlbum(1)->pictures.at(0).title, QString("sea.jpg"));
        const QString copy = w.path("low.cnh");
        w.saveAs(copy);
        QByteArray expected = bytesOf(CAIRN_TEST_DATA "/example.cnh");
        // The saved copy differs from the example only in the album's tag.
        expected.replace("1,4\xe2\x80\xa1", "1,4,low\xe2\x80\xa1");
        QCOMPARE(bytesOf(copy), expected);

        // With every album opened as a list anyway, the memory does not matter.
        SetMemoryFigures(3ull << 20, 100ull << 20);
        // With `OpenPreview` set, albums open as lists anyway. The tag keeps no ",low" and the
        // info panel shows its usual text.
        programState().OpenPreview = true;
        QVERIFY(w.main.OpenDocument(CAIRN_TEST_DATA "/example.cnh"));
        ClearMemoryFigures();
        QCOMPARE(w.main.Nodes().find("Album1")->Tag(), QString("1,4"));
        QCOMPARE(w.main.PanelText("Info"), QString("Tamrick Cairnholder"));
    }

    void autoSaveWritesADocumentThatHasAPath()
    {
        Window w;
        programState().AutoSave = true;
        programState().AutoSaveInterval = 7;
        w.main.ApplyAutoSave();
        // The timer takes both the setting and its interval.
        QVERIFY(w.main.minTimer->Enable());
        QCOMPARE(w.main.minTimer->Interval(), 7);
        w.add(KindNote);
        // The document has no path yet, so the timer saves nothing and asks nothing.
        Q_EMIT w.main.minTimer->Timer(); // no path yet: nothing, no question
        QVERIFY(!programState().Saved);
        QVERIFY(w.fake.messages.isEmpty());
        w.saveAs(w.path("auto.cnh"));
        w.add(KindList);
        // With a path set, the timer saves, and the new list reaches the file.
        Q_EMIT w.main.minTimer->Timer();
        QVERIFY(programState().Saved);
        QVERIFY(bytesOf(w.path("auto.cnh")).contains("List1"));
        programState().AutoSave = false;
        w.main.ApplyAutoSave();
        // Turning the setting off stops the timer.
        QVERIFY(!w.main.minTimer->Enable());
    }
};

QTEST_MAIN(TestMainWindowFile)
#include "test_mainwindow_file.moc"
