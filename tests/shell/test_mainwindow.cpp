// The main window shell: toolbars and ToolTips, view modes and minimum
// size, clock, page keys, the close question and File > Exit.
#include "FakePlatform.h"
#include "ShellFixture.h"

#include "shell/Layout.h"
#include "shell/LockFile.h"
#include "pages/ProgramState.h"
#include "shell/Settings.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QHelpEvent>
#include <QTreeWidget>

using namespace cairn;
using cairn::test::FakePlatform;
using cairn::test::LoadedMain;
using cairn::test::StartAfresh;

namespace {

// A stand-in for a dialog with a toolbar, as the list and wizard dialogs have.
QWidget *fakeDialog(const char *form, const char *toolbar, QStringList keys)
{
    auto *w = new QWidget;
    w->setObjectName(QLatin1String(form));
    auto *tb = new QToolBar(w);
    tb->setObjectName(QLatin1String(toolbar));
    for (const QString &key : keys)
        tb->addAction(key)->setData(key);
    return w;
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        StartAfresh();
    }

    void everyShortcutIsWiredOnce()
    {
        frmMain w;
        QStringList keys;
        for (QAction *menu : w.menuBar()->actions()) {
            for (QAction *a : menu->menu()->actions()) {
                if (!a->shortcut().isEmpty())
                    keys << a->shortcut().toString();
            }
        }
        keys.sort(); // a key on two items shows twice
        QStringList wanted = QStringLiteral("Ctrl+N Ctrl+O Ctrl+S Ctrl+L F11 Ctrl+F11 F8 F2 F3 Ctrl+F3 F9 Ctrl+P F1 Ctrl+D")
                                 .split(u' ');
        wanted.sort();
        QCOMPARE(keys, wanted);
        QVERIFY(!w.mnuToolsFindnext->isEnabled()); // disabled when the window opens
        QCOMPARE(w.mnuInsert->actions().value(0)->objectName(), QString("mnuInsertDate"));
        QVERIFY(ToolbarButton(w.tbAlbum, "PreviewMode")->isCheckable());
    }

    void toolTipsOnAndOff()
    {
        frmMain w;
        w.ToolTips(true, false, false, false, false);
        QCOMPARE(frmMain::ToolTipText(ToolbarButton(w.tbMain, "Hyper")), QStringLiteral("Add a new hyperlink page"));
        QCOMPARE(frmMain::ToolTipText(ToolbarButton(w.tbText, "Save")), QStringLiteral("Save current text in a file"));
        QCOMPARE(frmMain::ToolTipText(ToolbarButton(w.tbHyper, "New")), QStringLiteral("Add a new link(s) (Ins)"));
        QCOMPARE(frmMain::ToolTipText(ToolbarButton(w.tbList, "AddItem")), QStringLiteral("Modify fields"));
        QCOMPARE(ToolbarButton(w.tbList, "AddItem")->toolTip(), QStringLiteral("Modify fields"));
        for (QAction *a : w.tbMain->actions())
            QVERIFY2(a->isSeparator() || !frmMain::ToolTipText(a).isEmpty(), qPrintable(a->data().toString()));

        w.ToolTips(false, false, false, false, false);
        for (QToolBar *tb : {w.tbMain, w.tbText, w.tbHyper, w.tbList, w.tbAlbum}) {
            for (QAction *a : tb->actions()) {
                if (!a->isSeparator())
                    QVERIFY2(frmMain::ToolTipText(a).isEmpty(), qPrintable(tb->objectName() + a->data().toString()));
            }
        }
    }

    void clearedTooltipsShowNothing()
    {
        frmMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QAction *save = ToolbarButton(w.tbMain, "Save");
        auto *button = qobject_cast<QToolButton *>(w.tbMain->widgetForAction(save));
        QVERIFY(button);
        auto ask = [&](QString *shown) {
            QToolTip::hideText();
            QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 2000);
            QHelpEvent e(QEvent::ToolTip, QPoint(4, 4), button->mapToGlobal(QPoint(4, 4)));
            QApplication::sendEvent(button, &e);
            *shown = QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        w.ToolTips(true, false, false, false, false);
        QString shown;
        ask(&shown);
        QCOMPARE(shown, QStringLiteral("Save the document"));
        w.ToolTips(false, false, false, false, false);
        ask(&shown);
        QCOMPARE(shown, QString()); // not even the button's caption
    }

    void dialogsAreTouchedOnlyByTheirFlag()
    {
        frmMain w;
        std::unique_ptr<QWidget> fields(fakeDialog("frmAddItem", "tbButtons", {"AddNew", "Delete", "Property", "Up", "Down"}));
        std::unique_ptr<QWidget> field(fakeDialog("frmAddNew", "Toolbar1", {"Constraint"}));
        std::unique_ptr<QWidget> constraint(fakeDialog("frmConstraint", "tbButtons", {"New", "Delete", "Up", "Down"}));
        auto tip = [](QWidget *dlg, const char *tb, const char *key) {
            return frmMain::ToolTipText(ToolbarButton(dlg->findChild<QToolBar *>(QLatin1String(tb)), QLatin1String(key)));
        };
        const int windows = int(QApplication::topLevelWidgets().size());

        w.ToolTips(true, false, false, false, false);
        QVERIFY(tip(fields.get(), "tbButtons", "AddNew").isEmpty());
        QVERIFY(tip(field.get(), "Toolbar1", "Constraint").isEmpty());

        w.ToolTips(true, false, true, false, false);
        QCOMPARE(tip(fields.get(), "tbButtons", "AddNew"), QStringLiteral("Add a new field (Ins)"));
        QVERIFY(tip(field.get(), "Toolbar1", "Constraint").isEmpty());
        QVERIFY(tip(constraint.get(), "tbButtons", "New").isEmpty());

        w.ToolTips(true, false, false, true, true);
        QCOMPARE(tip(field.get(), "Toolbar1", "Constraint"), QStringLiteral("The constraint for the field"));
        QCOMPARE(tip(constraint.get(), "tbButtons", "New"), QStringLiteral("Add a new constraint (Ins)"));

        // Off without the flag leaves the dialog's texts as they were.
        w.ToolTips(false, false, false, false, false);
        QCOMPARE(tip(fields.get(), "tbButtons", "AddNew"), QStringLiteral("Add a new field (Ins)"));
        w.ToolTips(false, false, true, false, false);
        QVERIFY(tip(fields.get(), "tbButtons", "AddNew").isEmpty());

        // The wizard's toolbars, and no dialog is created by a flag.
        w.ToolTips(true, true, true, true, true);
        QCOMPARE(int(QApplication::topLevelWidgets().size()), windows);
        std::unique_ptr<QWidget> wizard(fakeDialog("frmWizard", "tbAlbum", {"New", "Delete", "Edit"}));
        auto *hyper = new QToolBar(wizard.get());
        hyper->setObjectName(QStringLiteral("tbHyper"));
        hyper->addAction(QStringLiteral("New"))->setData(QStringLiteral("New"));
        w.ToolTips(true, true, false, false, false);
        QCOMPARE(tip(wizard.get(), "tbAlbum", "Edit"), QStringLiteral("Modify the properties of the selected image"));
        QCOMPARE(tip(wizard.get(), "tbHyper", "New"), QStringLiteral("Add new link(s)"));
    }

    void menuItemsCarryTheirButtonsIcons()
    {
        frmMain w;
        QVERIFY(w.mnuFileNew->icon().isNull());
        w.Form_Load(QString());
        QVERIFY(!w.mnuFileNew->icon().isNull());
        QVERIFY(!w.mnuNodeWizard->icon().isNull());
        QVERIFY(!w.mnuHelpContents->icon().isNull());
        QVERIFY(w.mnuToolsOptions->icon().isNull()); // no button, no picture
    }

    void loadStatusBarAndFirstSize()
    {
        FakePlatform fake;
        LoadedMain w;
        QCOMPARE(w.PanelText("Info"), QStringLiteral("Tamrick Cairnholder"));
        QVERIFY(!w.mnuFileLock->isEnabled()); // no password set
        QCOMPARE(w.size(), QSize(800, 600));  // first start
        QVERIFY(fake.messages.isEmpty());
    }

    void viewModesAndMinimumSize()
    {
        LoadedMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.mnuViewMode[1]->isChecked());
        QVERIFY(w.tvNodes->isVisible());
        QVERIFY(w.picContainer->isVisible());
        QCOMPARE(w.tvNodes->width(), 220);
        QVERIFY(w.picPage->geometry().bottom() < w.picContainer->geometry().top());

        w.mnuViewMode[2]->trigger();
        QCOMPARE(programState().ViewMode, 2);
        QVERIFY(w.mnuViewMode[2]->isChecked() && !w.mnuViewMode[1]->isChecked());
        QVERIFY(w.tvNodes->isVisible());
        QVERIFY(!w.picContainer->isVisible());

        w.mnuViewMode[3]->trigger();
        QVERIFY(!w.tvNodes->isVisible());
        QTRY_COMPARE(w.picPage->width(), w.imgSplitter->width());

        w.mnuViewMode[1]->trigger();
        QVERIFY(w.tvNodes->isVisible());
        QTRY_COMPARE(w.tvNodes->width(), 220); // the splitter came back where it was

        w.resize(100, 100);
        QTest::qWait(20);
        QVERIFY(w.width() >= MinWindowPixels);
        QVERIFY(w.height() >= MinWindowPixels);
    }

    void settingsAreWrittenAtExitAndReadAtLoad()
    {
        FakePlatform fake;
        {
            LoadedMain w;
            w.mnuViewMode_Click(2);
            programState().ShowTutorial = false;
            w.resize(700, 500);
            QVERIFY(w.close());
        }
        programState() = ProgramState();
        LoadedMain again;
        QCOMPARE(programState().ViewMode, 2);
        QVERIFY(again.mnuViewMode[2]->isChecked());
        QCOMPARE(again.size(), QSize(700, 500));
        QVERIFY(!programState().ShowTutorial);
    }

    void aStoredPlaceOffEveryScreenIsCentred()
    {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        {
            Settings s;
            s.setNumber(QStringLiteral("Left"), screen.right() + 5000);
            s.setNumber(QStringLiteral("Top"), 40);
            s.setNumber(QStringLiteral("Width"), 500);
            s.setNumber(QStringLiteral("Height"), 400);
        }
        frmMain w;
        w.GetSettings();
        QCOMPARE(w.size(), QSize(500, 400));
        QVERIFY(screen.contains(w.pos()));
        QVERIFY((QRect(w.pos(), w.size()).center() - screen.center()).manhattanLength() < 4);

        // A place on the screen is kept.
        Settings().setNumber(QStringLiteral("Left"), screen.left() + 30);
        frmMain again;
        again.GetSettings();
        QCOMPARE(again.pos(), QPoint(screen.left() + 30, 40));
    }

    void closeQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("writes");
        QTest::newRow("cancel") << int(MsgAnswer::Cancel) << false << false;
        QTest::newRow("no") << int(MsgAnswer::No) << true << true;
        // Yes with the save dialog cancelled: the window stays open, but the
        // settings are kept.
        QTest::newRow("yes, save not done") << int(MsgAnswer::Yes) << false << true;
    }
    void closeQuestion()
    {
        QFETCH(int, answer);
        QFETCH(bool, closes);
        QFETCH(bool, writes);
        FakePlatform fake;
        LoadedMain w;
        w.show();
        programState().Saved = false;
        programState().DocumentTitle = QStringLiteral("trip.cnh");
        fake.answers.enqueue(MsgAnswer(answer));
        QCOMPARE(w.close(), closes);
        QCOMPARE(fake.messageTexts(), QStringList({"Do you want to save the changes to trip.cnh?"}));
        QCOMPARE(fake.messages[0].buttons, MsgButtons::YesNoCancel);
        QCOMPARE(fake.messages[0].title, QStringLiteral("Tamrick Cairnholder"));
        QCOMPARE(QFile::exists(Settings::defaultFileName()), writes);
        // Nothing about the lock was changed in this run: the lock file,
        // which another copy may have changed, is left alone.
        QVERIFY(!QFile::exists(LockFilePath()));
        QCOMPARE(w.isVisible(), !closes);
        programState().Saved = true;
    }

    void closeQuestionYesSavesThenWritesTheSettings()
    {
        FakePlatform fake;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kept.cnh"));
        LoadedMain w;
        w.show();
        programState().Saved = false;
        fake.answers.enqueue(MsgAnswer::Yes);
        fake.savePaths.enqueue(path); // a new store is saved under a name first
        QVERIFY(w.close());
        QCOMPARE(fake.messageTexts(), QStringList({"Do you want to save the changes to Untitled?"}));
        QVERIFY(QFile::exists(path));
        QSettings raw(Settings::defaultFileName(), QSettings::IniFormat);
        QCOMPARE(raw.value("LastFilePath").toString(), path);
        QCOMPARE(raw.value("LastFileName").toString(), QStringLiteral("kept.cnh"));
    }

    void savedDocumentsAreNotAsked()
    {
        FakePlatform fake;
        frmMain w;
        QVERIFY(w.close());
        QVERIFY(fake.messages.isEmpty());
    }

    void exitAsksFirstAndNoStays()
    {
        FakePlatform fake;
        frmMain w;
        w.show();
        fake.answers.enqueue(MsgAnswer::No);
        w.mnuFileExit->trigger();
        QVERIFY(w.isVisible());
        QCOMPARE(fake.messageTexts(), QStringList({"Are you sure you want to exit?"}));
        QCOMPARE(fake.messages[0].buttons, MsgButtons::YesNo);
        // Yes closes the window: checked through the File menu in the real events test.
    }

    void closingClosesEveryOtherWindow()
    {
        frmMain w;
        w.show();
        auto *other = new QWidget;
        other->setAttribute(Qt::WA_DeleteOnClose);
        other->show();
        QPointer<QWidget> watch(other);
        QVERIFY(w.close());
        QTRY_VERIFY(!watch);
    }

    void clockFollowsShowTime()
    {
        frmMain w;
        programState().ShowTime = true;
        w.ApplyClock();
        QVERIFY(w.tmrTime->isActive());
        QVERIFY(w.PanelText("Time").contains(u':'));
        programState().ShowTime = false;
        w.ApplyClock();
        QVERIFY(!w.tmrTime->isActive());
        QVERIFY(w.PanelText("Time").isEmpty());
    }

    void pageKeysOnlyOnThePagesOwnControls()
    {
        frmMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto *list = new QListWidget;
        auto *note = new QTextEdit;
        w.picPage->addWidget(list);
        w.picPage->addWidget(note);
        w.picPage->setCurrentWidget(list);
        list->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), list);
        QVERIFY(w.PageHasKeyFocus());
        w.picPage->setCurrentWidget(note);
        note->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), note);
        QVERIFY(!w.PageHasKeyFocus()); // typing in a note
        w.tvNodes->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), w.tvNodes);
        QVERIFY(!w.PageHasKeyFocus()); // the tree
    }
};

QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
