// The main window shell: tooltips, the toolbar's commands, view modes and
// minimum size, the stored place, page keys, the close question and File > Exit.
#include "MainWindowFixture.h"

#include "shell/Layout.h"

#include <QHelpEvent>
#include <QListWidget>
#include <QSettings>
#include <QSplitter>
#include <QTextEdit>
#include <QToolButton>
#include <QToolTip>

using namespace cairn;
using namespace cairn::test;

// Each test builds its own windows. init calls StartAfresh before every test function, so each one
// begins from the same start.
class TestMainWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { StartAfresh(); }

    void toolTipsOnAndOff()
    {
        frmMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The Save button's own widget receives the help event below, as it would from a resting
        // pointer.
        QWidget *save = Toolbar(w, "tbMain")->widgetForAction(Button(w, "tbMain", "Save"));
        for (bool on : {true, false}) {
            // Only the main window's toolbars are switched here. The four dialog flags stay off.
            w.ToolTips(on, false, false, false, false);
            for (const char *bar : {"tbMain", "tbText", "tbHyper", "tbList", "tbAlbum"})
                for (QAction *a : Toolbar(w, bar)->actions())
                    QVERIFY2(a->isSeparator() || frmMain::ToolTipText(a).isEmpty() != on, qPrintable(a->objectName()));
            // What a pointer resting on Save shows; when off, not even the button's caption.
            QToolTip::hideText();
            // A tip left over from the previous pass is hidden and waited away, so the check below
            // sees only what this event shows.
            QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 2000);
            // The event carries a point 4 pixels inside the button, in both local and global
            // coordinates.
            QHelpEvent e(QEvent::ToolTip, QPoint(4, 4), save->mapToGlobal(QPoint(4, 4)));
            QApplication::sendEvent(save, &e);
            QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), on ? QStringLiteral("Save the document") : QString());
        }
        w.ToolTips(true, false, false, false, false);
        // The same key can map to different tips by toolbar: Save in tbText reads differently from
        // Save in tbMain.
        QCOMPARE(frmMain::ToolTipText(Button(w, "tbList", "AddItem")), QStringLiteral("Modify fields"));
        QCOMPARE(frmMain::ToolTipText(Button(w, "tbText", "Save")), QStringLiteral("Save current text in a file"));

        // A dialog's toolbar is given its tooltips only when its flag is set,
        // and no dialog is made for them.
        const qsizetype windows = QApplication::topLevelWidgets().size();
        // With every flag on, the count of top-level windows must stay unchanged.
        w.ToolTips(true, true, true, true, true);
        QCOMPARE(QApplication::topLevelWidgets().size(), windows);
        // The flags: 1 wizard, 2 fields, 3 constraint, 4 field properties.
        const struct { const char *form, *toolbar, *key; int flag; const char *tip; } cases[] = {
            {"frmAddItem", "tbButtons", "AddNew", 2, "Add a new field (Ins)"},
            {"frmAddNew", "Toolbar1", "Constraint", 4, "The constraint for the field"},
            {"frmConstraint", "tbButtons", "New", 3, "Add a new constraint (Ins)"},
            {"frmWizard", "tbAlbum", "Edit", 1, "Modify the properties of the selected image"},
            {"frmWizard", "tbHyper", "New", 1, "Add new link(s)"},
        };
        // Each case builds a widget and a toolbar with the dialog's object names and an action
        // whose data is its key. Only those names and that data tie the action to its tip.
        for (const auto &c : cases) {
            QWidget dialog; // a stand-in with the dialog's names
            dialog.setObjectName(QLatin1String(c.form));
            auto *bar = new QToolBar(&dialog);
            bar->setObjectName(QLatin1String(c.toolbar));
            QAction *button = bar->addAction(QLatin1String(c.key));
            button->setData(QLatin1String(c.key));
            // tipWith sets tips to show, with at most one dialog flag on (the one numbered only),
            // and returns the action's tip afterwards.
            auto tipWith = [&](int only, bool show) {
                w.ToolTips(show, only == 1, only == 2, only == 3, only == 4);
                return frmMain::ToolTipText(button);
            };
            // Turning tips on for any other dialog must leave this action with no tip.
            for (int other = 1; other <= 4; ++other)
                QVERIFY2(other == c.flag || tipWith(other, true).isEmpty(), c.tip);
            QCOMPARE(tipWith(c.flag, true), QLatin1String(c.tip));
            QCOMPARE(tipWith(0, false), QLatin1String(c.tip)); // off without the flag leaves it
            // Turning tips off with its own flag set clears the tip.
            QVERIFY2(tipWith(c.flag, false).isEmpty(), c.tip);
        }
    }

    // Each main toolbar button is its menu item's action: same caption as
    // before, and the two enabled alike on the saved root and on a new note.
    void toolbarButtonsAreTheirMenuCommands_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("enabled"); // at the root, then at the note
        const char *rows[][4] = {
            {"mnuFileNew", "New", "New", "11"},           {"mnuFileOpen", "Open", "Open", "11"},
            {"mnuFileSave", "Save", "Save", "01"},        {"mnuNodeFolder", "Folder", "Folder", "11"},
            {"mnuNodeNote", "Note", "Note", "11"},        {"mnuNodeList", "List", "List", "11"},
            {"mnuNodeAlbum", "Album", "Album", "11"},     {"mnuNodeHyper", "Hyper", "Hyperlink", "11"},
            {"mnuNodeWizard", "Wizard", "Wizard", "11"},
            {"mnuNodeDelete", "Delete", "Delete", "01"},  {"mnuNodeProperties", "Properties", "Properties", "11"},
            {"mnuToolsFind", "Find", "Find", "11"},       {"mnuToolsFindnext", "FindNext", "Find Next", "01"},
            {"mnuFileExport", "Export", "Export", "01"},  {"mnuFileLock", "Lock", "Lock", "00"},
            {"mnuHelpContents", "Help", "Help", "11"},
        };
        for (const auto &row : rows)
            QTest::newRow(row[0]) << row[0] << row[1] << row[2] << row[3];
    }

    // Each menu command and its toolbar button must be the same QAction, so enabling one enables
    // the other.
    void toolbarButtonsAreTheirMenuCommands()
    {
        QFETCH(QString, item);
        QFETCH(QString, key);
        QFETCH(QString, caption);
        QFETCH(QString, enabled);
        FakePlatform fake;
        LoadedMain w;
        QAction *command = Action(w, item);
        QCOMPARE(Button(w, "tbMain", key), command);
        QWidget *button = Toolbar(w, "tbMain")->widgetForAction(command);
        QCOMPARE(qobject_cast<QToolButton *>(button)->text(), caption);
        // Two characters: the action's state, then its button's, with '1' meaning enabled.
        auto states = [&] { return QString(command->isEnabled() ? u'1' : u'0') + (button->isEnabled() ? u'1' : u'0'); };
        const QString atRoot = states();
        // A new note is added and its persistent editor closed. With NoteFindPos set to 4,
        // SetMenus then recomputes the commands for the note.
        Trigger(w, "mnuNodeNote");
        Tree(w)->closePersistentEditor(Tree(w)->currentItem());
        Notes(w).NoteFindPos = 4;
        w.SetMenus();
        // The four characters must be enabled[0] twice, then enabled[1] twice. For Save's "01"
        // that means "00" at the root and "11" at the note.
        QCOMPARE(atRoot + states(), QString(2, enabled[0]) + QString(2, enabled[1]));
    }

    void viewModesMinimumSizeAndPageKeys()
    {
        LoadedMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTreeWidget *tree = Tree(w);
        auto *page = Part<QStackedWidget>(w, "picPage");
        auto *noteBox = Part<QWidget>(w, "picContainer");
        // In mode 1 the tree and the note box show, and the page lies wholly above the note box.
        QVERIFY(ViewItem(w, 1)->isChecked() && tree->isVisible() && noteBox->isVisible()
                && page->geometry().bottom() < noteBox->geometry().top());
        QCOMPARE(tree->width(), 220);

        ViewItem(w, 2)->trigger();
        QVERIFY(programState().ViewMode == 2 && ViewItem(w, 2)->isChecked() && !ViewItem(w, 1)->isChecked()
                && tree->isVisible() && !noteBox->isVisible());

        ViewItem(w, 3)->trigger();
        QVERIFY(!tree->isVisible());
        // The layout settles only after the event loop runs, so the page width is polled until it
        // fills the splitter.
        QTRY_COMPARE(page->width(), Part<QSplitter>(w, "imgSplitter")->width());

        ViewItem(w, 1)->trigger();
        QVERIFY(tree->isVisible());
        QTRY_COMPARE(tree->width(), 220); // the splitter came back where it was

        // 100 by 100 is below the minimum, so once the resize settles both sides are at least
        // MinWindowPixels.
        w.resize(100, 100);
        QTest::qWait(20);
        QVERIFY(w.width() >= MinWindowPixels && w.height() >= MinWindowPixels);

        // The widget with the focus and whether Ins and Del act on the page.
        auto *list = new QListWidget;
        auto *note = new QTextEdit;
        page->addWidget(list);
        page->addWidget(note);
        // A list on the page takes Ins and Del. A text editor on the page does not, and neither
        // does the tree.
        const QList<QPair<QWidget *, bool>> cases = {{list, true}, {note, false}, {Tree(w), false}};
        for (const auto &[focus, pageKeys] : cases) {
            // The tree is not in the page stack, so only page widgets are made current.
            if (page->indexOf(focus) >= 0)
                page->setCurrentWidget(focus);
            focus->setFocus();
            // Focus changes arrive through the event loop, hence the polling wait.
            QTRY_COMPARE(QApplication::focusWidget(), focus);
            QCOMPARE(w.PageHasKeyFocus(), pageKeys);
        }
    }

    void settingsAreWrittenAtExitAndReadAtLoad()
    {
        // The fake records shown messages in fake.messages. The next test feeds it queued answers
        // and save paths.
        FakePlatform fake;
        {
            LoadedMain w;
            w.mnuViewMode_Click(2);
            programState().ShowTutorial = false;
            w.resize(700, 500);
            // Closing the window writes mode 2, the tutorial flag and the 700 by 500 size.
            QVERIFY(w.close());
        }
        // Program state is reset, so the second window can learn these values only from the stored
        // settings.
        programState() = ProgramState();
        LoadedMain again;
        QVERIFY(programState().ViewMode == 2 && ViewItem(again, 2)->isChecked() && !programState().ShowTutorial && fake.messages.isEmpty());
        QCOMPARE(again.size(), QSize(700, 500));

        // A stored place off every screen is centred; one on it is kept.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // Left is put 5000 pixels past the screen's right edge. The window's centre must end up
        // within 4 pixels of the screen's centre.
        Settings().setNumber(QStringLiteral("Left"), screen.right() + 5000);
        Settings().setNumber(QStringLiteral("Top"), 40);
        frmMain off;
        off.GetSettings();
        QVERIFY((QRect(off.pos(), off.size()).center() - screen.center()).manhattanLength() < 4);
        // A Left 30 pixels inside the screen is kept as it is, together with Top 40.
        Settings().setNumber(QStringLiteral("Left"), screen.left() + 30);
        frmMain on;
        on.GetSettings();
        QCOMPARE(on.pos(), QPoint(screen.left() + 30, 40));
    }

    void closeQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("saveAs"); // the save dialog's answer ("" = Cancel)
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("writes");
        // Cancel keeps the window and writes no settings. No closes the window without saving.
        QTest::newRow("cancel") << int(MsgAnswer::Cancel) << "" << false << false;
        QTest::newRow("no") << int(MsgAnswer::No) << "" << true << true;
        // The window stays open, but the settings are kept.
        QTest::newRow("yes, save cancelled") << int(MsgAnswer::Yes) << "" << false << true;
        // A new store is saved under a name first; the settings name it.
        QTest::newRow("yes, saved") << int(MsgAnswer::Yes) << "kept.cnh" << true << true;
    }
    void closeQuestion()
    {
        QFETCH(int, answer);
        QFETCH(QString, saveAs);
        QFETCH(bool, closes);
        QFETCH(bool, writes);
        FakePlatform fake;
        QTemporaryDir dir;
        // An empty saveAs makes the save dialog answer with an empty path, which counts as Cancel.
        const QString path = saveAs.isEmpty() ? QString() : dir.filePath(saveAs);
        LoadedMain w;
        w.show();
        programState().Saved = false;
        programState().DocumentTitle = QStringLiteral("trip.cnh"); // with no path: not remembered
        // The queued answer goes to the close question, and the queued path goes to the save
        // dialog if one is asked.
        fake.answers.enqueue(MsgAnswer(answer));
        fake.savePaths.enqueue(path);
        QCOMPARE(w.close(), closes);
        // The settings file exists only when the close wrote settings.
        QCOMPARE(QFile::exists(Settings::defaultFileName()), writes);
        QSettings raw(Settings::defaultFileName(), QSettings::IniFormat);
        // Both stored names stay empty unless the save went through. Then they are the full path
        // and kept.cnh.
        QCOMPARE(QStringList({raw.value("LastFilePath").toString(), raw.value("LastFileName").toString()}), QStringList({path, saveAs}));
        QCOMPARE(QFile::exists(path), !saveAs.isEmpty());
        // Nothing about the lock was changed in this run: the lock file,
        // which another copy may have changed, is left alone.
        QVERIFY(!QFile::exists(LockFilePath()));
        // The document is marked saved again before w is destroyed at the end of the scope.
        programState().Saved = true;
    }

    // Exit asks first; closing closes every other window.
    void exitAsksFirst()
    {
        FakePlatform fake;
        auto *w = new LoadedMain;
        auto *other = new QWidget;
        QPointer<QWidget> watch(w), otherWatch(other);
        for (QWidget *shown : {static_cast<QWidget *>(w), other}) {
            // Both windows delete themselves on close, so the QPointers turn null once the windows
            // are gone.
            shown->setAttribute(Qt::WA_DeleteOnClose);
            shown->show();
        }
        // The first Exit is answered No and must leave both windows open. The second is answered
        // Yes.
        for (MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
            QVERIFY(watch && w->isVisible() && other->isVisible());
            fake.answers.enqueue(answer);
            Action(*w, "mnuFileExit")->trigger();
        }
        // Qt defers deletion on close to the event loop, so both pointers are polled until null.
        QTRY_VERIFY(!watch && !otherWatch);
        // The question comes once per Exit, with Yes and No buttons.
        QCOMPARE(fake.messageTexts(), QStringList(2, QStringLiteral("Are you sure you want to exit?")));
        QCOMPARE(fake.messages[0].buttons, MsgButtons::YesNo);
    }
};

// Real widgets are shown here, so the full application main is used rather than the GUI-less one.
QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
