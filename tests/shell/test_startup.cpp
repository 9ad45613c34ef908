// The start-up: the document it opens, the splash's steps, the tutorial over
// the main window, and the lock check at start.
#include "MainWindowFixture.h"

#include "shell/Startup.h"
#include "shell/frmSplash.h"
#include "wizard/frmTutorial.h"

#include <QSignalSpy>

using namespace cairn;
using namespace cairn::test;

// Each slot starts from StartAfresh and ends with CloseAll. The slots cover three steps of the
// start-up: which document is chosen from the command line and the settings, how the splash
// reaches the main window with or without the tutorial, and how a lock file is handled at start.
class TestStartup : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { StartAfresh(); }
    void cleanup() { CloseAll(); }

    // CommandLineDocument gives one path whether it arrives quoted or split at its blank.
    // ChooseStartupDocument returns a kind and a path, and a path from the command line beats the
    // stored last file.
    void whichDocumentIsOpened()
    {
        // A path with blanks comes quoted from a desktop, or in pieces.
        for (const QStringList &given : {QStringList{"\"/home/u/My Notes.cnh\""}, QStringList{"/home/u/My", "Notes.cnh"}})
            QCOMPARE(CommandLineDocument(given), QStringLiteral("/home/u/My Notes.cnh"));
        // An empty argument list gives no document, and so does a lone pair of empty quotes with
        // blanks around it.
        QVERIFY(CommandLineDocument({}).isEmpty() && CommandLineDocument({"  \"\"  "}).isEmpty());
        ProgramState st;
        const auto chosen = [&st](const QString &given) {
            const StartupChoice c = ChooseStartupDocument(given, st);
            return std::make_pair(c.kind, c.path);
        };
        const auto newStore = std::make_pair(StartupChoice::NewStore, QString());
        QCOMPARE(chosen(QString()), newStore);
        st.LastFilePath = QStringLiteral("/d/last.cnh");
        st.LastFileName = QStringLiteral("last.cnh");
        // A fresh ProgramState has OpenLastFile off, so a stored last file is ignored until the
        // option is set.
        QCOMPARE(chosen(QString()), newStore); // option off
        st.OpenLastFile = true;
        QCOMPARE(chosen(QString()), std::make_pair(StartupChoice::LastFile, QStringLiteral("/d/last.cnh")));
        // the command line wins
        QCOMPARE(chosen("/x/given.cnh"), std::make_pair(StartupChoice::CommandLine, QStringLiteral("/x/given.cnh")));
        // When LastFilePath holds only a folder, the stored name is joined to it: "/d" and
        // "last.cnh" give "/d/last.cnh".
        st.LastFilePath = QStringLiteral("/d");
        QCOMPARE(chosen(QString()).second, QStringLiteral("/d/last.cnh"));
        st.LastFilePath.clear(); // nothing stored: a new store
        QCOMPARE(chosen(QString()), newStore);
    }

    // The splash's steps to the main window, with the tutorial over it or,
    // switched off, not loaded at all.
    void startsWithOrWithoutTheTutorial_data()
    {
        QTest::addColumn<bool>("tutorial");
        QTest::newRow("tutorial off") << false;
        QTest::newRow("tutorial") << true;
    }
    // Runs once per data row. The splash must emit Finished exactly once, with true. "Loading
    // tutorial..." leads the status history only when the Tutorial setting is on.
    void startsWithOrWithoutTheTutorial()
    {
        QFETCH(bool, tutorial);
        FakePlatform fake;
        // The setting is written before the splash is made, so the start reads the value for this
        // row.
        Settings().setBoolean(QStringLiteral("Tutorial"), tutorial);
        frmSplash splash{QString()};
        QSignalSpy finished(&splash, &frmSplash::Finished);
        splash.Start();
        QVERIFY(splash.isVisible());
        QTRY_COMPARE(finished.size(), 1);
        QVERIFY(finished[0][0].toBool());
        QCOMPARE(splash.StatusHistory(), (tutorial ? QStringList({"Loading tutorial..."}) : QStringList())
                                             + QStringList({"Loading main window...", "Make menu icons...", "Get user settings...",
                                                            "Positioning controls...", "Done..."}));
        QVERIFY(splash.MainWindow()->isVisible() && !splash.isVisible());
        frmTutorial *shown = splash.Tutorial();
        // With the tutorial off, Tutorial() is null, so both sides are false and the check still
        // holds.
        QCOMPARE(shown && shown->isVisible() && shown->parentWidget() == splash.MainWindow(), tutorial);
        QCOMPARE(frmTutorial::Instance(), shown);
    }

    // A document that cannot be opened is said and leaves a new store; the
    // last document is opened when the options say so.
    void startupDocument()
    {
        FakePlatform fake;
        frmSplash given(CommandLineDocument({"/no/such/place/doc.cnh"}));
        // Calling Timer1_Timer directly runs the start step at once, without waiting for the
        // splash's timer.
        given.Timer1_Timer();
        QCOMPARE(given.MainWindow()->windowTitle(), QStringLiteral("Untitled - Tamrick Cairnholder"));
        QCOMPARE(fake.messageTexts(), QStringList({"Cannot open /no/such/place/doc.cnh"}));
        // A failed open still leaves a saved, untitled store, and the single message carries the
        // title "Error in opening".
        QVERIFY(programState().Saved && fake.messages[0].title == "Error in opening");

        QTemporaryDir dir;
        const QString last = dir.filePath(QStringLiteral("last.cnh"));
        QString reason;
        // A new store is written to a real file, and the settings then point at it with
        // OpenLastFile on.
        QVERIFY(WriteDocumentFile(last, Document::newStore(), &reason));
        Settings().setBoolean(QStringLiteral("OpenLastFile"), true);
        Settings().setText(QStringLiteral("LastFilePath"), last);
        Settings().setText(QStringLiteral("LastFileName"), QStringLiteral("last.cnh"));
        frmSplash again{QString()};
        again.Timer1_Timer();
        QCOMPARE(again.MainWindow()->windowTitle(), QStringLiteral("last.cnh - Tamrick Cairnholder"));
        // The message count is still 1, so opening the last file added no message.
        QVERIFY(programState().DocumentPath == last && programState().Saved && fake.messages.size() == 1);
    }

    // A start while locked: the lock dialog is answered with these passwords, then Cancel.
    void lockedStart_data()
    {
        QTest::addColumn<QStringList>("passwords");
        QTest::addColumn<bool>("opens");
        QTest::newRow("wrong, then right") << QStringList({"open", "open sesame"}) << true;
        QTest::newRow("cancelled") << QStringList() << false;
    }
    void lockedStart()
    {
        QFETCH(QStringList, passwords);
        QFETCH(bool, opens);
        FakePlatform fake;
        LockData lock = MakePassword(QStringLiteral("open sesame"));
        lock.locked = true;
        QVERIFY(WriteLockFile(LockFilePath(), lock));
        frmSplash splash{QString()};
        QSignalSpy finished(&splash, &frmSplash::Finished);
        int runs = 0;
        // The handler types the next password and clicks OK, returning true while more passwords
        // remain. With none left it clicks Cancel, so the "cancelled" row cancels at once.
        WhenModal<frmLock>([passwords](frmLock *lock) mutable {
            if (passwords.isEmpty()) {
                lock->cmdCancel->click();
                return false;
            }
            lock->txtPassword->setText(passwords.takeFirst());
            lock->cmdOK->click();
            return !passwords.isEmpty();
        }, &runs);
        splash.Start();
        // Waits up to 5000 ms for the single Finished signal that ends the lock exchange.
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 5000);
        // finished opening, unlocked, and a main window made
        QCOMPARE(QList<bool>({finished[0][0].toBool(), programState().UnlockedThisRun, splash.MainWindow() != nullptr}), QList<bool>(3, opens));
        // Only the first password, "open", is wrong, so only one "Wrong password." message
        // appears.
        QCOMPARE(fake.messageTexts(), opens ? QStringList({"Wrong password."}) : QStringList());
        if (opens)
            QVERIFY(splash.MainWindow()->isVisible());
        else // nothing was written: the lock stays for the next start
            QVERIFY(!splash.isVisible() && programState().Saved && LockOnDisk().locked &&
                    !QFile::exists(Settings::defaultFileName()));
    }

    void damagedLockFileIsNoLockAndSaidOnce()
    {
        FakePlatform fake;
        QFile f(LockFilePath());
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write("not a lock file") > 0);
        f.close();
        // Two starts run over the same damaged file. The count is checked after each, so the
        // second start must add no message of its own.
        for (int start = 0; start < 2; ++start) {
            frmSplash splash{QString()};
            splash.Timer1_Timer();
            QVERIFY(splash.MainWindow() && !programState().Locked && fake.messages.size() == 1);
        }
        QVERIFY(fake.messages[0].text.contains(QStringLiteral("damaged")));
    }
};

// QTEST_MAIN gives these tests a full application, which the shown windows and dialogs need.
QTEST_MAIN(TestStartup)
#include "test_startup.moc"
