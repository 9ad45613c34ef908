// The lock file: right and wrong password, no password, damaged files.
#include "shell/LockFile.h"
#include "pages/ProgramState.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace cairn;

// Every file is written under one temporary directory that lives as long as the test object.
class TestLockFile : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString path(const char *name) { return m_dir.filePath(QLatin1String(name)); }

private Q_SLOTS:
    void passwordAfterReading_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QStringList>("wrong");
        QTest::newRow("set") << QStringLiteral("s3cret é") << QStringList({"s3cret", "S3CRET É", ""});
        QTest::newRow("none: a lock without a password is no lock") << QString() << QStringList({""});
    }
    void passwordAfterReading()
    {
        QFETCH(QString, password);
        QFETCH(QStringList, wrong);
        LockData d = MakePassword(password);
        d.locked = true;
        // A permissive umask of 022 is set around the write, so the owner-only permissions checked
        // below must come from WriteLockFile and not from the process mask.
        const mode_t oldMask = umask(022);
        QVERIFY(WriteLockFile(path("a.sys"), d));
        umask(oldMask);
        // Readable by its owner only, and never holding the password.
        QCOMPARE(QFileInfo(path("a.sys")).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile f(path("a.sys"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray content = f.readAll(), plain = password.toUtf8();
        // The file may hold neither the UTF-8 bytes of the password nor their hex form. An empty
        // password has nothing to look for.
        QVERIFY(plain.isEmpty() || (!content.contains(plain) && !content.contains(plain.toHex())));
        LockData read;
        QCOMPARE(ReadLockFile(path("a.sys"), &read), LockRead::Ok);
        // locked, holding a password, and that password right
        QCOMPARE(QList<bool>({read.locked, read.hasPassword(), CheckPassword(read, password)}), QList<bool>(3, !password.isEmpty()));
        // A prefix, a change of case and the empty string must all fail. With no password, even
        // the empty string fails.
        for (const QString &w : wrong)
            QVERIFY2(!CheckPassword(read, w), qPrintable(w));
        // The same password twice gets two different salts and hashes.
        const LockData other = MakePassword(password);
        // This is skipped for an empty password, which gives no password at all.
        QVERIFY(password.isEmpty() || (other.salt != d.salt && other.hash != d.hash));
        // A missing file reports Missing and resets the lock left from the previous read to
        // unlocked.
        QCOMPARE(ReadLockFile(path("missing.sys"), &read), LockRead::Missing);
        QVERIFY(!read.locked);
    }

    void damagedFilesMeanNoLock_data()
    {
        QTest::addColumn<QByteArray>("content");
        // Each row starts from the header line and a 32-character salt, then leaves out, breaks or
        // adds one part. A 64-character hex hash is the whole form that the rows below damage.
        const QByteArray lock = "Cairnholder lock 1\n", salt = "\nsalt " + QByteArray(32, 'a');
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("garbage") << QByteArray("\x00\xff\x13 random", 10);
        QTest::newRow("old plain password") << QByteArray("mypassword\nTrue\n");
        // salt.mid(1) drops the salt's leading newline, so the salt line follows the header
        // directly and no locked line exists.
        QTest::newRow("no flag") << lock + salt.mid(1) + "\nhash " + QByteArray(64, 'b') + "\n";
        QTest::newRow("bad flag") << lock + "locked yes\n";
        QTest::newRow("short hash") << lock + "locked True" + salt + "\nhash abcd\n";
        QTest::newRow("not hex") << lock + "locked True" + salt + "\nhash " + QByteArray(64, 'z') + "\n";
        QTest::newRow("salt only") << lock + "locked False" + salt + "\n";
        QTest::newRow("locked without password") << lock + "locked True\n";
        QTest::newRow("unknown line") << lock + "locked False\npassword x\n";
    }
    void damagedFilesMeanNoLock()
    {
        QFETCH(QByteArray, content);
        QFile f(path("d.sys"));
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(content) == content.size());
        f.close();
        LockData read;
        // read starts locked, so the check below shows that Damaged clears the flag rather than
        // leaving it as it was.
        read.locked = true;
        QCOMPARE(ReadLockFile(path("d.sys"), &read), LockRead::Damaged);
        QVERIFY(!read.locked && !read.hasPassword());
    }

    void copiesWriteOnlyWhatTheirUserChanged()
    {
        const QString p = path("two.sys");
        // start loads the lock file into a fresh ProgramState, as a copy of the program opening at
        // that moment would.
        const auto start = [&p] {
            ProgramState st;
            LockData read;
            ReadLockFile(p, &read);
            LockToState(read, st);
            return st;
        };
        // A and B start without a password; B sets one and locks; A exits.
        ProgramState a = start(), b = start();
        ChangePassword(b, QStringLiteral("pw"));
        QVERIFY(WriteLockChanges(p, b));
        ChangeLock(b, true);
        QVERIFY(WriteLockChanges(p, b));
        // A changed nothing since it read the file, so its write must not undo B's password or
        // lock.
        QVERIFY(WriteLockChanges(p, a));
        LockData read;
        QCOMPARE(ReadLockFile(p, &read), LockRead::Ok);
        QVERIFY(read.locked && CheckPassword(read, QStringLiteral("pw")));

        // C unlocks; D, started after, sets a new password; C exits and
        // writes its unlock, not the password it read.
        ProgramState c = start();
        ChangeLock(c, false);
        QVERIFY(WriteLockChanges(p, c));
        ProgramState d = start();
        ChangePassword(d, QStringLiteral("new"));
        QVERIFY(WriteLockChanges(p, d));
        // C writes again after D. Only its own unlock is written, so D's new password stays.
        QVERIFY(WriteLockChanges(p, c));
        QCOMPARE(ReadLockFile(p, &read), LockRead::Ok);
        QVERIFY(!read.locked && CheckPassword(read, QStringLiteral("new")));
    }
};

QTEST_GUILESS_MAIN(TestLockFile)
#include "test_lockfile.moc"
