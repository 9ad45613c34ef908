// The shell's windows driven as a user drives them: keys and clicks sent to
// the windows, menus opened from the keyboard, modal dialogs answered from a
// timer, so that what reaches the handlers is what a person would send.
#include "FakePlatform.h"
#include "ShellFixture.h"

#include "pages/ProgramState.h"
#include "shell/Settings.h"
#include "shell/frmAbout.h"
#include "shell/frmHelp.h"
#include "shell/frmLock.h"
#include "shell/frmMain.h"
#include "shell/frmOptions.h"
#include "shell/frmPassword.h"
#include "wizard/frmTutorial.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QAbstractButton>
#include <QLabel>
#include <QRegularExpression>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <functional>

using namespace cairn;
using cairn::test::CloseAll;
using cairn::test::FakePlatform;
using cairn::test::LoadedMain;
using cairn::test::ShownLock;
using cairn::test::StartAfresh;

namespace {

// Runs `act` on the first modal window of class T once it is up; `*done`
// tells whether it ran.
template <typename T>
void whenModal(std::function<void(T *)> act, bool *done)
{
    *done = false;
    auto *timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act, done] {
        auto *w = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!w)
            return;
        timer->stop();
        timer->deleteLater();
        *done = true;
        act(w);
    });
    timer->start();
}

// The first text whose mnemonic letter an earlier text already has, or "".
QString repeatedMnemonic(const QStringList &texts)
{
    QStringList seen;
    for (const QString &text : texts) {
        const qsizetype amp = text.indexOf(QRegularExpression(QStringLiteral("&[^&]")));
        if (amp < 0)
            continue;
        const QString letter = text.mid(amp + 1, 1).toLower();
        if (seen.contains(letter))
            return text;
        seen << letter;
    }
    return QString();
}

void showActive(QWidget *w)
{
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
}

} // namespace

class TestRealEvents : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        StartAfresh();
    }
    void cleanup() { CloseAll(); }

    void setPasswordLockAndUnlockFromTheKeyboard()
    {
        FakePlatform fake;
        LoadedMain w;
        showActive(&w);
        QVERIFY(!w.mnuFileLock->isEnabled());

        // Ctrl+P, then type the password twice and click OK.
        bool done = false;
        whenModal<frmPassword>([](frmPassword *dlg) {
            QTest::keyClicks(dlg->txtNew, QStringLiteral("s3cret"));
            QTest::keyClicks(dlg->txtConfirm, QStringLiteral("s3cret"));
            QTest::mouseClick(dlg->cmdOK, Qt::LeftButton);
        }, &done);
        QTest::keyClick(&w, Qt::Key_P, Qt::ControlModifier);
        QVERIFY(done);
        QVERIFY(w.mnuFileLock->isEnabled());

        // Ctrl+L hides the window and shows the lock dialog.
        showActive(&w); // this platform gives no window the focus back after a modal one
        QTest::keyClick(&w, Qt::Key_L, Qt::ControlModifier);
        frmLock *lock = ShownLock();
        QVERIFY(lock);
        QVERIFY(!w.isVisible());
        QTest::keyClicks(lock->txtPassword, QStringLiteral("s3cret"));
        QTest::keyClick(lock->txtPassword, Qt::Key_Return);
        QVERIFY(w.isVisible());
        QTRY_VERIFY(!ShownLock());
        showActive(&w);

        // The toolbar's Lock button, clicked with the mouse.
        QAction *button = ToolbarButton(w.tbMain, QStringLiteral("Lock"));
        QTest::mouseClick(w.tbMain->widgetForAction(button), Qt::LeftButton);
        lock = ShownLock();
        QVERIFY(lock);
        // Esc means Cancel: the main window closes the normal way, writing
        // its settings (what the lock file keeps is checked in the dialogs test).
        QTest::keyClick(lock->txtPassword, Qt::Key_Escape);
        QTRY_VERIFY(!ShownLock());
        QVERIFY(QFile::exists(Settings::defaultFileName()));
    }

    void viewModesFromTheMenuBar()
    {
        LoadedMain w;
        showActive(&w);
        QTest::keyClick(&w, Qt::Key_V, Qt::AltModifier);
        QTRY_VERIFY(w.mnuView->isVisible());
        QTest::keyClick(w.mnuView, Qt::Key_O); // Page &Only
        QTRY_COMPARE(programState().ViewMode, 3);
        QTest::keyClick(&w, Qt::Key_V, Qt::AltModifier);
        QTRY_VERIFY(w.mnuView->isVisible());
        QTest::keyClick(w.mnuView, Qt::Key_P); // Tree and &Page
        QTRY_COMPARE(programState().ViewMode, 2);
        QVERIFY(w.mnuViewMode[2]->isChecked());
        QVERIFY(!w.mnuViewMode[3]->isChecked());
    }

    void f1InTheMainWindowAndInItsDialogs()
    {
        FakePlatform fake;
        InstallHelpKey();
        LoadedMain w;
        showActive(&w);
        w.tvNodes->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QCOMPARE(fake.helpContexts, QList<int>({0})); // Help > Contents

        // Options, About and Support, each opened from its menu item.
        for (QAction *item : {w.mnuToolsOptions, w.mnuHelpAbout, w.mnuHelpSupport}) {
            bool done = false;
            whenModal<QDialog>([](QDialog *dlg) {
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dlg, Qt::Key_F1);
                dlg->reject();
            }, &done);
            item->trigger();
            QVERIFY2(done, qPrintable(item->text()));
        }
        QCOMPARE(fake.helpContexts.size(), 4);

        w.mnuHelpBeginner->trigger();
        frmTutorial *t = frmTutorial::Instance();
        QVERIFY(t && t->isVisible());
        t->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t));
        QTest::keyClick(t, Qt::Key_F1);
        QCOMPARE(fake.helpContexts, QList<int>({0, 0, 0, 0, 0})); // none has a number of its own
        t->close();
    }

    void optionsClickedThroughApplyAtOnce()
    {
        FakePlatform fake;
        LoadedMain w;
        showActive(&w);
        QVERIFY(w.tmrTime->isActive());
        bool done = false;
        whenModal<frmOptions>([](frmOptions *dlg) {
            // On the box itself, not in the empty space right of its text.
            QTest::mouseClick(dlg->chkShowTime, Qt::LeftButton, {}, QPoint(8, dlg->chkShowTime->height() / 2));
            QTest::mouseClick(dlg->chkShowTooltip, Qt::LeftButton, {}, QPoint(8, dlg->chkShowTooltip->height() / 2));
            QTest::mouseClick(dlg->cmdOK, Qt::LeftButton);
        }, &done);
        QTest::keyClick(&w, Qt::Key_T, Qt::AltModifier);
        QTRY_VERIFY(w.mnuTools->isVisible());
        QTest::keyClick(w.mnuTools, Qt::Key_O); // &Options...
        QTRY_VERIFY(done);
        QVERIFY(!w.tmrTime->isActive());
        QVERIFY(frmMain::ToolTipText(ToolbarButton(w.tbMain, "Open")).isEmpty());
    }

    void everyMnemonicOfADialogIsItsOwn()
    {
        frmMain main;
        frmOptions options(&main);
        frmPassword password;
        frmLock lock(frmLock::Running);
        frmHelp help;
        frmTutorial tutorial;
        for (QWidget *dlg : std::initializer_list<QWidget *>{&options, &password, &lock, &help, &tutorial}) {
            QStringList texts;
            for (QAbstractButton *b : dlg->findChildren<QAbstractButton *>())
                texts << b->text();
            for (QLabel *l : dlg->findChildren<QLabel *>())
                texts << l->text();
            QVERIFY2(repeatedMnemonic(texts).isEmpty(), qPrintable(dlg->objectName() + u' ' + repeatedMnemonic(texts)));
        }
        // The menu bar and each of its menus.
        QList<QList<QAction *>> menus = {main.menuBar()->actions()};
        for (QAction *a : main.menuBar()->actions())
            menus << a->menu()->actions();
        for (const QList<QAction *> &items : menus) {
            QStringList texts;
            for (QAction *a : items)
                texts << a->text();
            QVERIFY2(repeatedMnemonic(texts).isEmpty(), qPrintable(repeatedMnemonic(texts)));
        }

        // Alt and the letter switch the box itself.
        options.show();
        options.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&options));
        const bool before = options.chkShowTooltip->isChecked();
        QTest::keyClick(&options, Qt::Key_S, Qt::AltModifier);
        QTRY_COMPARE(options.chkShowTooltip->isChecked(), !before); // a mnemonic clicks after a moment
        QTest::keyClick(&options, Qt::Key_M, Qt::AltModifier);
        QTRY_VERIFY(options.chkOpenPreview->isChecked());
    }

    void helpWindowFollowsLinksBackAndClose()
    {
        InstallHelp();
        QPointer<frmHelp> help = frmHelp::Open(0);
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QTextBrowser *view = help->txtTopic;
        // Click the "Adding a link" entry of the contents.
        const QString text = view->toPlainText();
        const int at = int(text.indexOf(QStringLiteral("Adding a link")));
        QVERIFY(at >= 0);
        QTextCursor cursor(view->document());
        cursor.setPosition(at + 3);
        const QPoint point = view->cursorRect(cursor).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, point);
        QTRY_VERIFY(view->source().toString().endsWith(QStringLiteral("topic90.html")));
        QVERIFY(help->cmdBack->isEnabled());
        QTest::mouseClick(help->cmdBack, Qt::LeftButton);
        QTRY_VERIFY(view->source().toString().endsWith(QStringLiteral("index.html")));
        QTest::mouseClick(help->cmdClose, Qt::LeftButton);
        QTRY_VERIFY(!help);
    }

    void exitFromTheFileMenu()
    {
        FakePlatform fake;
        auto *w = new frmMain;
        w->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<frmMain> watch(w);
        w->Form_Load(QString());
        showActive(w);
        fake.answers.enqueue(MsgAnswer::Yes);
        QTest::keyClick(w, Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(w->mnuFile->isVisible());
        QTest::keyClick(w->mnuFile, Qt::Key_X); // E&xit
        QTRY_VERIFY(!watch);
        QCOMPARE(fake.messageTexts(), QStringList({"Are you sure you want to exit?"}));
        QVERIFY(QFile::exists(Settings::defaultFileName()));
    }
};

QTEST_MAIN(TestRealEvents)
#include "test_realevents.moc"
