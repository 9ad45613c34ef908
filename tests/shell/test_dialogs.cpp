// Lock and password, options, help and the about box.
#include "FakePlatform.h"
#include "ShellFixture.h"

#include "platform/Platform.h"
#include "shell/LockFile.h"
#include "pages/ProgramState.h"
#include "shell/Settings.h"
#include "shell/frmAbout.h"
#include "shell/frmHelp.h"
#include "shell/frmLock.h"
#include "shell/frmMain.h"
#include "shell/frmOptions.h"
#include "shell/frmPassword.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolTip>

using namespace cairn;
using cairn::test::FakePlatform;
using cairn::test::LoadedMain;
using cairn::test::PasswordLock;
using cairn::test::ShownLock;
using cairn::test::StartAfresh;

class TestDialogs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        StartAfresh();
    }

    // --- Password ---

    void firstPasswordEnablesTheLock()
    {
        FakePlatform fake;
        LoadedMain w;
        QVERIFY(!w.mnuFileLock->isEnabled());
        frmPassword dlg(&w);
        QVERIFY(dlg.txtOld->isHidden()); // nothing to confirm yet
        dlg.txtNew->setText(QStringLiteral("abc"));
        dlg.txtConfirm->setText(QStringLiteral("abd"));
        dlg.cmdOK_Click();
        QCOMPARE(fake.messageTexts().size(), 1); // not the same
        QVERIFY(!LockFromState(programState()).hasPassword());
        dlg.txtConfirm->setText(QStringLiteral("abc"));
        dlg.cmdOK_Click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QVERIFY(CheckPassword(LockFromState(programState()), QStringLiteral("abc")));
        QVERIFY(!programState().Locked);
        // Written at once.
        LockData onDisk;
        QCOMPARE(ReadLockFile(LockFilePath(), &onDisk), LockRead::Ok);
        QVERIFY(CheckPassword(onDisk, QStringLiteral("abc")));
        w.UpdateLockCommands();
        QVERIFY(w.mnuFileLock->isEnabled());
        QVERIFY(ToolbarButton(w.tbMain, "Lock")->isEnabled());
    }

    void changingNeedsTheOldPasswordAndEmptyRemovesIt()
    {
        FakePlatform fake;
        LockToState(PasswordLock(QStringLiteral("old"), true), programState());
        frmPassword dlg;
        QVERIFY(!dlg.txtOld->isHidden());
        dlg.txtOld->setText(QStringLiteral("wrong"));
        dlg.cmdOK_Click();
        QCOMPARE(fake.messageTexts(), QStringList({"Wrong password."}));
        QVERIFY(CheckPassword(LockFromState(programState()), QStringLiteral("old")));

        dlg.txtOld->setText(QStringLiteral("old"));
        dlg.cmdOK_Click(); // new and confirmation both empty
        QVERIFY(!LockFromState(programState()).hasPassword());
        QVERIFY(!programState().Locked);
        LockData onDisk;
        QCOMPARE(ReadLockFile(LockFilePath(), &onDisk), LockRead::Ok);
        QVERIFY(!onDisk.hasPassword());
        QVERIFY(!onDisk.locked);
    }

    // --- Lock ---

    void lockHidesEverythingUntilTheRightPassword()
    {
        FakePlatform fake;
        LockToState(PasswordLock(QStringLiteral("pw")), programState());
        LoadedMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QWidget other;
        other.show();
        // Ctrl+L while a button's tooltip is up.
        QToolTip::showText(w.mapToGlobal(QPoint(20, 20)), QStringLiteral("Lock the application"), &w);
        QTRY_VERIFY(QToolTip::isVisible());
        w.mnuFileLock->trigger();
        QVERIFY(!QToolTip::isVisible());
        QVERIFY(programState().Locked);
        QVERIFY(!w.isVisible());
        QVERIFY(!other.isVisible());
        frmLock *lock = ShownLock();
        QVERIFY(lock);
        QVERIFY(!lock->isModal()); // does not block
        LockData onDisk;
        ReadLockFile(LockFilePath(), &onDisk);
        QVERIFY(onDisk.locked); // a crash while locked stays locked

        lock->txtPassword->setText(QStringLiteral("PW"));
        lock->cmdOK->click();
        QCOMPARE(fake.messageTexts(), QStringList({"Wrong password."}));
        QVERIFY(lock->isVisible());
        QVERIFY(!w.isVisible());

        lock->txtPassword->setText(QStringLiteral("pw"));
        lock->cmdOK->click();
        QVERIFY(w.isVisible());
        QVERIFY(other.isVisible());
        QVERIFY(!QToolTip::isVisible()); // windows come back, the tooltip does not
        QVERIFY(!programState().Locked);
        QTRY_VERIFY(!ShownLock());
    }

    void lockCancelClosesTheMainWindowTheNormalWay()
    {
        FakePlatform fake;
        LockToState(PasswordLock(QStringLiteral("pw")), programState());
        LoadedMain w;
        w.show();
        w.mnuFileLock_Click();
        frmLock *lock = ShownLock();
        QVERIFY(lock);
        programState().Saved = false;
        fake.answers.enqueue(MsgAnswer::Cancel); // the save question: stay
        lock->cmdCancel->click();
        QCOMPARE(fake.messageTexts().last(), QStringLiteral("Do you want to save the changes to Untitled?"));
        QVERIFY(lock->isVisible()); // still locked
        QVERIFY(!w.isVisible());

        fake.answers.enqueue(MsgAnswer::No);
        lock->close(); // the close box means Cancel
        QTRY_VERIFY(!ShownLock());
        LockData onDisk;
        ReadLockFile(LockFilePath(), &onDisk);
        QVERIFY(onDisk.locked); // the next start asks for the password
        QVERIFY(QFile::exists(Settings::defaultFileName()));
    }

    // --- Options ---

    void optionsOkWritesAndApplies()
    {
        FakePlatform fake;
        LoadedMain w;
        QVERIFY(w.tmrTime->isActive());
        QVERIFY(!frmMain::ToolTipText(ToolbarButton(w.tbMain, "New")).isEmpty());
        frmOptions dlg(&w);
        QVERIFY(dlg.chkShowTooltip->isChecked());
        QVERIFY(!dlg.updInterval->isEnabled());
        dlg.chkShowTooltip->setChecked(false);
        dlg.chkShowTime->setChecked(false);
        dlg.chkAutoSave->setChecked(true);
        QVERIFY(dlg.updInterval->isEnabled());
        dlg.updInterval->setValue(30);
        dlg.chkOpenPreview->setChecked(true);
        fake.fontAnswers.enqueue(true);
        fake.nextFont = QFont(QStringLiteral("Courier New"), 14);
        fake.nextFont.setBold(true);
        dlg.cmdFont_Click();
        fake.colourAnswers.enqueue(true);
        fake.nextColour = 0x0000ff;
        dlg.cmdColor_Click();
        dlg.cmdOK_Click();

        const ProgramState &st = programState();
        QVERIFY(!st.ShowTooltip);
        QVERIFY(st.AutoSave);
        QVERIFY(st.OpenPreview);
        QCOMPARE(st.AutoSaveInterval, 30);
        QVERIFY(st.DefaultFontBold);
        QCOMPARE(st.DefaultFontSize, 14.0);
        QCOMPARE(st.DefaultFontColor, 0x0000ffu);
        QVERIFY(!w.tmrTime->isActive());
        QVERIFY(w.PanelText("Time").isEmpty());
        QVERIFY(frmMain::ToolTipText(ToolbarButton(w.tbMain, "New")).isEmpty());
        // Written as well: read back, the options are the same.
        ProgramState stored;
        Settings().load(stored);
        QVERIFY(!stored.ShowTooltip && stored.AutoSave && stored.OpenPreview && stored.DefaultFontBold);
        QCOMPARE(stored.AutoSaveInterval, 30);
        QCOMPARE(stored.DefaultFontColor, 0x0000ffu);
    }

    void optionsCancelledChoosersChangeNothing()
    {
        FakePlatform fake;
        frmOptions dlg(nullptr);
        const QFont before = dlg.chosenFont();
        dlg.cmdFont_Click();  // the font dialog answers Cancel
        dlg.cmdColor_Click(); // and the colour dialog
        QCOMPARE(dlg.chosenFont(), before);
        QCOMPARE(dlg.chosenColor(), 0u);
        QVERIFY(!QFile::exists(Settings::defaultFileName()));
    }

    // --- Help ---

    void topicsByContextNumber()
    {
        QCOMPARE(frmHelp::TopicFor(0), QStringLiteral(":/help/index.html"));
        QCOMPARE(frmHelp::TopicFor(12345), QStringLiteral(":/help/index.html"));
        QCOMPARE(frmHelp::TopicFor(-3), QStringLiteral(":/help/index.html"));
        for (int id : {30, 40, 60, 70, 90, 140, 150, 190, 200, 210, 220, 230, 400}) {
            QCOMPARE(frmHelp::TopicFor(id), QStringLiteral(":/help/topic%1.html").arg(id));
            QFile f(frmHelp::TopicFor(id));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QVERIFY(f.readAll().contains("<h2>"));
        }
    }

    void f1OpensTheFocusedWindowsContext()
    {
        FakePlatform fake;
        InstallHelpKey();
        QDialog dlg;
        SetHelpContextId(&dlg, 90);
        auto *edit = new QLineEdit(&dlg);
        auto *other = new QLineEdit(&dlg);
        SetHelpContextId(other, 140);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_F1);
        other->setFocus();
        QTest::keyClick(other, Qt::Key_F1);
        QCOMPARE(fake.helpContexts, QList<int>({90, 140}));
        // A Help button does what F1 does.
        edit->setFocus();
        ShowHelpFor(&dlg);
        QCOMPARE(fake.helpContexts.last(), 90);
    }

    void helpWindowShowsTheTopic()
    {
        InstallHelp();
        frmHelp *help = frmHelp::Open(90);
        QVERIFY(help && help->isVisible());
        QVERIFY(help->txtTopic->toPlainText().contains(QStringLiteral("Adding a link")));
        // Opened over the screen's middle, not in its corner.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY((help->geometry().center() - screen.center()).manhattanLength() < 8);
        QCOMPARE(frmHelp::Open(999), help); // one window
        QVERIFY(help->txtTopic->toPlainText().contains(QStringLiteral("Cairnholder Help")));
        help->close();
    }

    void helpContentsFromTheMenu()
    {
        FakePlatform fake;
        frmMain w;
        w.mnuHelpContents->trigger();
        ToolbarButton(w.tbMain, "Help")->trigger();
        QCOMPARE(fake.helpContexts, QList<int>({0, 0}));
    }

    // --- About and support ---

    void aboutScrollsUntilItStartsAgain()
    {
        frmAbout about;
        QVERIFY(about.tmrScroll->isActive());
        QVERIFY(about.lblProduct->text().contains(QStringLiteral("Tamrick Cairnholder")));
        QVERIFY(about.lblVersion->text().contains(QStringLiteral(CAIRN_VERSION)));
        const int start = about.ScrollOffset();
        about.tmrScroll_Timer();
        about.tmrScroll_Timer();
        QCOMPARE(about.ScrollOffset(), start + 2);
        for (int i = 0; i < 2000; ++i)
            about.tmrScroll_Timer();
        QVERIFY(about.ScrollOffset() < 2000); // it starts again
    }

    void supportNamesTheVersions()
    {
        frmSupport support;
        QVERIFY(support.lblVersions->text().contains(QStringLiteral(CAIRN_VERSION)));
        QVERIFY(support.lblVersions->text().contains(QString::fromLatin1(qVersion())));
        QVERIFY(support.lblText->text().contains(QStringLiteral("Tutorial")));
        support.show();
        support.cmdClose->click();
        QVERIFY(!support.isVisible());
    }
};

QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
