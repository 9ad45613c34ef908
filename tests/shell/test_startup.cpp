// The start-up: the document it opens, the splash's steps, the tutorial over
// the main window, and the lock check at start.
#include "FakePlatform.h"
#include "ShellFixture.h"

#include "shell/LockFile.h"
#include "pages/ProgramState.h"
#include "shell/Settings.h"
#include "shell/Startup.h"
#include "shell/frmLock.h"
#include "shell/frmMain.h"
#include "shell/frmSplash.h"
#include "tree/Document.h"
#include "wizard/frmTutorial.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace cairn;
using cairn::test::CloseAll;
using cairn::test::FakePlatform;
using cairn::test::PasswordLock;
using cairn::test::StartAfresh;

namespace {

// Answers the modal lock dialog with the given passwords, in order, then
// Cancel when `cancelAtEnd`.
void answerLock(QStringList passwords, bool cancelAtEnd)
{
    auto *timer = new QTimer(qApp);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, passwords, cancelAtEnd]() mutable {
        auto *lock = qobject_cast<frmLock *>(QApplication::activeModalWidget());
        if (!lock)
            return;
        if (passwords.isEmpty()) {
            timer->deleteLater();
            if (cancelAtEnd)
                lock->cmdCancel->click();
            return;
        }
        lock->txtPassword->setText(passwords.takeFirst());
        lock->cmdOK->click();
        if (passwords.isEmpty() && !cancelAtEnd)
            timer->deleteLater();
    });
    timer->start();
}

} // namespace

class TestStartup : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        StartAfresh();
    }
    void cleanup() { CloseAll(); }

    void commandLineQuotesRemoved()
    {
        QCOMPARE(CommandLineDocument({}), QString());
        QCOMPARE(CommandLineDocument({"\"/home/u/My Notes.cnh\""}), QStringLiteral("/home/u/My Notes.cnh"));
        // A path with blanks given unquoted arrives in pieces.
        QCOMPARE(CommandLineDocument({"/home/u/My", "Notes.cnh"}), QStringLiteral("/home/u/My Notes.cnh"));
        QCOMPARE(CommandLineDocument({"  \"\"  "}), QString());
    }

    void whichDocumentIsOpened()
    {
        ProgramState st;
        QCOMPARE(ChooseStartupDocument(QString(), st).kind, StartupChoice::NewStore);
        st.LastFilePath = QStringLiteral("/d/last.cnh");
        st.LastFileName = QStringLiteral("last.cnh");
        QCOMPARE(ChooseStartupDocument(QString(), st).kind, StartupChoice::NewStore); // option off
        st.OpenLastFile = true;
        StartupChoice c = ChooseStartupDocument(QString(), st);
        QCOMPARE(c.kind, StartupChoice::LastFile);
        QCOMPARE(c.path, QStringLiteral("/d/last.cnh"));
        c = ChooseStartupDocument(QStringLiteral("/x/given.cnh"), st); // the command line wins
        QCOMPARE(c.kind, StartupChoice::CommandLine);
        QCOMPARE(c.path, QStringLiteral("/x/given.cnh"));
        st.LastFilePath = QStringLiteral("/d");
        QCOMPARE(ChooseStartupDocument(QString(), st).path, QStringLiteral("/d/last.cnh"));
        st.LastFilePath.clear(); // nothing stored: a new store
        QCOMPARE(ChooseStartupDocument(QString(), st).kind, StartupChoice::NewStore);
    }

    void startsWithTheTutorialOverTheMainWindow()
    {
        FakePlatform fake;
        frmSplash splash{QString()};
        QSignalSpy finished(&splash, &frmSplash::Finished);
        splash.Start();
        QVERIFY(splash.isVisible());
        QVERIFY(splash.Timer1->isSingleShot()); // the steps run once
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished[0][0].toBool(), true);
        QCOMPARE(splash.StatusHistory(),
                 QStringList({"Loading tutorial...", "Loading main window...", "Make menu icons...",
                              "Get user settings...", "Positioning controls...", "Done..."}));
        frmMain *main = splash.MainWindow();
        QVERIFY(main && main->isVisible());
        QCOMPARE(main->windowTitle(), QStringLiteral("Untitled - Tamrick Cairnholder"));
        QVERIFY(programState().Saved);
        frmTutorial *tutorial = splash.Tutorial();
        QVERIFY(tutorial && tutorial->isVisible());
        QCOMPARE(tutorial->parentWidget(), main); // kept over the main window
        QVERIFY(!splash.isVisible());
        QVERIFY(fake.messages.isEmpty());
    }

    void tutorialOffIsNotLoaded()
    {
        Settings().setBoolean(QStringLiteral("Tutorial"), false);
        frmSplash splash{QString()};
        splash.Timer1_Timer();
        QVERIFY(!splash.StatusHistory().contains(QStringLiteral("Loading tutorial...")));
        QVERIFY(!splash.Tutorial());
        QVERIFY(!frmTutorial::Instance());
        QVERIFY(splash.MainWindow()->isVisible());
    }

    void commandLineDocumentThatCannotBeOpenedFallsBack()
    {
        FakePlatform fake;
        frmSplash splash(QStringLiteral("/no/such/place/doc.cnh"));
        splash.Timer1_Timer();
        frmMain *main = splash.MainWindow();
        QVERIFY(main && main->isVisible());
        QVERIFY(programState().Saved);
        QCOMPARE(fake.messageTexts(), QStringList({"Cannot open /no/such/place/doc.cnh"}));
        QCOMPARE(fake.messages[0].title, QStringLiteral("Error in opening"));
        QCOMPARE(main->windowTitle(), QStringLiteral("Untitled - Tamrick Cairnholder"));
    }

    void commandLineDocumentIsOpened()
    {
        FakePlatform fake;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("My Trips.cnh"));
        QString reason;
        QVERIFY(WriteDocumentFile(path, Document::newStore(), &reason));
        // Given quoted, as a desktop passes a path with blanks.
        frmSplash splash(CommandLineDocument({QLatin1Char('"') + path + QLatin1Char('"')}));
        splash.Timer1_Timer();
        frmMain *main = splash.MainWindow();
        QVERIFY(main && main->isVisible());
        QCOMPARE(main->windowTitle(), QStringLiteral("My Trips.cnh - Tamrick Cairnholder"));
        QCOMPARE(programState().DocumentPath, path);
        QVERIFY(programState().Saved);
        QVERIFY(fake.messages.isEmpty());
    }

    void lastDocumentIsOpenedWhenAsked()
    {
        FakePlatform fake;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("last.cnh"));
        QString reason;
        QVERIFY(WriteDocumentFile(path, Document::newStore(), &reason));
        {
            Settings s;
            s.setBoolean(QStringLiteral("Tutorial"), false);
            s.setBoolean(QStringLiteral("OpenLastFile"), true);
            s.setText(QStringLiteral("LastFilePath"), path);
            s.setText(QStringLiteral("LastFileName"), QStringLiteral("last.cnh"));
        }
        frmSplash splash{QString()};
        splash.Timer1_Timer();
        QCOMPARE(splash.MainWindow()->windowTitle(), QStringLiteral("last.cnh - Tamrick Cairnholder"));
        QVERIFY(fake.messages.isEmpty());
    }

    void lockedStartAsksUntilTheRightPassword()
    {
        FakePlatform fake;
        QVERIFY(WriteLockFile(LockFilePath(), PasswordLock(QStringLiteral("open sesame"), true)));
        frmSplash splash{QString()};
        QSignalSpy finished(&splash, &frmSplash::Finished);
        answerLock({QStringLiteral("open"), QStringLiteral("open sesame")}, false);
        splash.Start();
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 5000);
        QCOMPARE(finished[0][0].toBool(), true);
        QCOMPARE(fake.messageTexts(), QStringList({"Wrong password."}));
        QVERIFY(programState().UnlockedThisRun);
        QVERIFY(splash.MainWindow() && splash.MainWindow()->isVisible());
    }

    void lockedStartCancelledEndsTheProgram()
    {
        FakePlatform fake;
        QVERIFY(WriteLockFile(LockFilePath(), PasswordLock(QStringLiteral("pw"), true)));
        frmSplash splash{QString()};
        QSignalSpy finished(&splash, &frmSplash::Finished);
        answerLock({}, true);
        splash.Start();
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 5000);
        QCOMPARE(finished[0][0].toBool(), false);
        QVERIFY(!splash.MainWindow());
        QVERIFY(!splash.isVisible());
        QVERIFY(programState().Saved);
        // Nothing was written: the lock stays for the next start.
        LockData onDisk;
        QCOMPARE(ReadLockFile(LockFilePath(), &onDisk), LockRead::Ok);
        QVERIFY(onDisk.locked);
        QVERIFY(!QFile::exists(Settings::defaultFileName()));
    }

    void damagedLockFileIsNoLockAndSaidOnce()
    {
        FakePlatform fake;
        {
            QFile f(LockFilePath());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("not a lock file");
        }
        frmSplash first{QString()};
        first.Timer1_Timer();
        QVERIFY(first.MainWindow());
        QCOMPARE(fake.messages.size(), 1);
        QVERIFY(fake.messages[0].text.contains(QStringLiteral("damaged")));
        QVERIFY(!programState().Locked);
        frmSplash second{QString()};
        second.Timer1_Timer();
        QCOMPARE(fake.messages.size(), 1);
    }
};

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
