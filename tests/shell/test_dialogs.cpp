// Lock and password, options, and the about and support boxes.
#include "MainWindowFixture.h"

#include "shell/frmAbout.h"
#include "shell/frmOptions.h"
#include "shell/frmPassword.h"

#include <QSpinBox>
#include <QToolTip>

using namespace cairn;
using namespace cairn::test;

class TestDialogs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each case starts with fresh program state and no settings or lock file.
    void init() { StartAfresh(); }

    void passwordSetChangedAndRemoved()
    {
        // The fake is created before the window, so the window's message boxes go to it and can be
        // counted.
        FakePlatform fake;
        LoadedMain w;
        // Lock stays disabled while no password has been set.
        QVERIFY(!Action(w, "mnuFileLock")->isEnabled());
        {
            frmPassword first(&w);
            QVERIFY(first.txtOld->isHidden()); // nothing to confirm yet
            first.txtNew->setText(QStringLiteral("abc"));
            first.txtConfirm->setText(QStringLiteral("abd"));
            first.cmdOK_Click();
            // Mismatched entries give one message and store no password.
            QVERIFY(fake.messageTexts().size() == 1 && !LockFromState(programState()).hasPassword()); // not the same
            first.txtConfirm->setText(QStringLiteral("abc"));
            first.cmdOK_Click();
            QCOMPARE(first.result(), int(QDialog::Accepted));
        }
        // Accepting writes the lock file at once, and the password can be checked against what is
        // read back.
        QVERIFY(CheckPassword(LockOnDisk(), QStringLiteral("abc"))); // written at once

        // A change needs the old password; an empty new one removes it, and the lock with it.
        ChangeLock(programState(), true);
        frmPassword change(&w);
        QVERIFY(!change.txtOld->isHidden());
        // A wrong old password gives a message and keeps the password, as the next check shows.
        change.txtOld->setText(QStringLiteral("wrong"));
        change.cmdOK_Click();
        QCOMPARE(fake.messageTexts().last(), QStringLiteral("Wrong password."));
        QVERIFY(CheckPassword(LockFromState(programState()), QStringLiteral("abc")));
        change.txtOld->setText(QStringLiteral("abc"));
        // txtNew was never filled, so the right old password with an empty new one removes the
        // password.
        change.cmdOK_Click();
        QVERIFY(!LockFromState(programState()).hasPassword() && !programState().Locked);
        LockData onDisk;
        // The lock file stays on disk and reads as Ok, now holding no password and not locked.
        QCOMPARE(ReadLockFile(LockFilePath(), &onDisk), LockRead::Ok); // written, not removed
        QVERIFY(!onDisk.hasPassword() && !onDisk.locked);
    }

    void lockHidesEverythingUntilTheRightPasswordAndCancelCloses()
    {
        FakePlatform fake;
        // The password is in the state before the window loads, so the lock command is available.
        LockToState(MakePassword(QStringLiteral("pw")), programState());
        LoadedMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QWidget other;
        // A second top-level window, which the lock must hide too.
        other.show();
        // Ctrl+L while a button's tooltip is up.
        QToolTip::showText(w.mapToGlobal(QPoint(20, 20)), QStringLiteral("Lock the application"), &w);
        // Waits until the tooltip is really shown before locking.
        QTRY_VERIFY(QToolTip::isVisible());
        Action(w, "mnuFileLock")->trigger();
        // Locking hides the tooltip, the main window and the other window, and sets the state to
        // locked.
        QVERIFY(!QToolTip::isVisible() && programState().Locked && !w.isVisible() && !other.isVisible());
        frmLock *lock = ShownLock();
        // It does not block, and a crash while locked stays locked.
        QVERIFY(lock && !lock->isModal() && LockOnDisk().locked);

        lock->txtPassword->setText(QStringLiteral("pw"));
        lock->cmdOK->click();
        // The right password shows both windows again, but the tooltip stays hidden.
        QVERIFY(w.isVisible() && other.isVisible() && !programState().Locked && !QToolTip::isVisible()); // not the tooltip
        // The lock dialog goes away asynchronously, so this polls.
        QTRY_VERIFY(!ShownLock());

        // Cancel closes the main window the normal way, with its save question.
        Button(w, "tbMain", "Lock")->trigger();
        QVERIFY((lock = ShownLock()));
        // Marked unsaved so that Cancel brings up the save question.
        programState().Saved = false;
        fake.answers.enqueue(MsgAnswer::Cancel); // the save question: stay
        lock->cmdCancel->click();
        QCOMPARE(fake.messageTexts().last(), QStringLiteral("Do you want to save the changes to Untitled?"));
        // Answering Cancel to the save question keeps the application locked and the main window
        // hidden.
        QVERIFY(lock->isVisible() && !w.isVisible()); // still locked
        fake.answers.enqueue(MsgAnswer::No);
        // No to the save question closes without saving.
        lock->close(); // the close box means Cancel
        QTRY_VERIFY(!ShownLock());
        QVERIFY(LockOnDisk().locked && QFile::exists(Settings::defaultFileName())); // the next start asks for the password
    }

    void optionsOkWritesAndApplies()
    {
        FakePlatform fake;
        LoadedMain w;
        // At load the clock timer runs and the Time panel shows a time with a colon.
        QVERIFY(Part<QTimer>(w, "tmrTime")->isActive() && Panel(w, "Time").contains(u':'));
        frmOptions dlg(&w);
        // The interval box stays disabled until auto-save is checked.
        QVERIFY(dlg.chkShowTooltip->isChecked() && !dlg.updInterval->isEnabled());
        // Cancelled font and colour dialogs change nothing.
        const QFont before = dlg.chosenFont();
        dlg.cmdFont_Click();
        dlg.cmdColor_Click();
        // The fake has no answers queued, so both dialogs count as cancelled: the font stays the
        // same, the colour stays 0 and nothing is written yet.
        QVERIFY(dlg.chosenFont() == before && dlg.chosenColor() == 0u && !QFile::exists(Settings::defaultFileName()));
        for (const auto &[box, on] : {std::pair{dlg.chkShowTooltip, false}, {dlg.chkShowTime, false}, {dlg.chkAutoSave, true}, {dlg.chkOpenPreview, true}})
            box->setChecked(on);
        // Checking auto-save enabled the interval box.
        QVERIFY(dlg.updInterval->isEnabled());
        dlg.updInterval->setValue(30);
        fake.fontAnswers.enqueue(true);
        fake.nextFont = QFont(QStringLiteral("Courier New"), 14);
        fake.nextFont.setBold(true);
        dlg.cmdFont_Click();
        fake.colourAnswers.enqueue(true);
        // Pure blue here, which the state later holds as 255.
        fake.nextColour = 0x0000ff;
        dlg.cmdColor_Click();
        dlg.cmdOK_Click();

        // OK stops the clock, empties the Time panel and removes the toolbar tooltips.
        QVERIFY(!Part<QTimer>(w, "tmrTime")->isActive() && Panel(w, "Time").isEmpty()
                && frmMain::ToolTipText(Button(w, "tbMain", "New")).isEmpty());
        // In the state and written as well.
        ProgramState stored;
        // Loading the settings file into a fresh state shows what OK wrote.
        Settings().load(stored);
        for (const ProgramState &st : {programState(), stored}) {
            QVERIFY(!st.ShowTooltip && st.AutoSave && st.OpenPreview && st.DefaultFontBold);
            // The values are compared as doubles because the font size is a double; the colour
            // 0x0000ff reads back as 255.
            QCOMPARE(QList<double>({double(st.AutoSaveInterval), st.DefaultFontSize, double(st.DefaultFontColor)}), QList<double>({30, 14, 255}));
        }
    }

    void aboutScrollsAndBothBoxesNameTheVersions()
    {
        frmAbout about;
        QVERIFY(about.lblVersion->text().contains(QStringLiteral(CAIRN_VERSION)) && about.tmrScroll->isActive());
        const int start = about.ScrollOffset();
        about.tmrScroll_Timer();
        about.tmrScroll_Timer();
        // Each timer tick moves the text by one.
        QCOMPARE(about.ScrollOffset(), start + 2);
        for (int i = 0; i < 2000; ++i)
            about.tmrScroll_Timer();
        // After 2002 ticks the offset is below 2000, so the scroll has wrapped around.
        QVERIFY(about.ScrollOffset() < 2000); // it starts again
        frmSupport support;
        // The support box names both the program's version and the Qt version it runs with.
        for (const QString &version : {QStringLiteral(CAIRN_VERSION), QString::fromLatin1(qVersion())})
            QVERIFY(support.lblVersions->text().contains(version));
    }
};

QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
