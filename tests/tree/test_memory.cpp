/*
 * Tests the free-memory percentage: computing it from given available and total byte counts,
 * parsing meminfo-style text, and where FreeMemoryPercent takes its figures from, either
 * SetMemoryFigures or the file named by CAIRNHOLDER_MEMINFO. Figures set in the process and the
 * environment variable both outlive a test function, so cleanup clears them after each one.
 */
#include "album/mdlMemory.h"

#include <QTemporaryDir>
#include <QTest>

using namespace cairn;

namespace {
// Bytes in a mebibyte, typed quint64 so that products such as 64 * 1024 * MB go past 32 bits
// without overflow.
constexpr quint64 MB = 1024 * 1024;
}

class TestMemory : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        ClearMemoryFigures();
        qunsetenv("CAIRNHOLDER_MEMINFO");
    }

    void percentages_data()
    {
        QTest::addColumn<quint64>("available");
        QTest::addColumn<quint64>("total");
        QTest::addColumn<int>("percent");
        QTest::newRow("512 MB, 400 free") << 400 * MB << 512 * MB << 78;
        // 2621440 bytes is 2.5 MB, which is 2.5 percent of 100 MB and is expected as 2; the next
        // row's 3.5 percent gives 4, so halves go to the even number.
        QTest::newRow("2.5 MB free rounds to even") << quint64(2621440) << 100 * MB << 2;
        QTest::newRow("3.5 MB free rounds to even") << quint64(3670016) << 100 * MB << 4;
        QTest::newRow("quotient 12.5 to even") << 1 * MB << 8 * MB << 12;
        QTest::newRow("quotient 37.5 to even") << 3 * MB << 8 * MB << 38;
        QTest::newRow("beyond 32 bits") << 48 * 1024 * MB << 64 * 1024 * MB << 75;
        QTest::newRow("nothing free") << quint64(0) << 512 * MB << 0;
        // Free above total, a zero total and a total under half a MB are all expected to report
        // 100.
        QTest::newRow("free above total") << 600 * MB << 512 * MB << 100;
        QTest::newRow("no total") << 600 * MB << quint64(0) << 100;
        QTest::newRow("total under half a MB") << quint64(1000) << quint64(500000) << 100;
    }
    void percentages()
    {
        QFETCH(quint64, available);
        QFETCH(quint64, total);
        QFETCH(int, percent);
        QCOMPARE(FreeMemoryPercentOf(available, total), percent);
        // The same figures set in the process must give FreeMemoryPercent the same result as the
        // direct computation.
        SetMemoryFigures(available, total);
        QCOMPARE(FreeMemoryPercent(), percent);
    }

    void meminfoText()
    {
        quint64 available = 0, total = 0;
        // 524288 kB is 512 MB; available comes from MemAvailable (409600 kB, 400 MB), not from
        // MemFree.
        QVERIFY(ParseMemInfo("MemTotal:        524288 kB\nMemFree:          10240 kB\n"
                             "MemAvailable:     409600 kB\nBuffers: 12 kB\n",
                             &available, &total));
        QCOMPARE(total, 512 * MB);
        QCOMPARE(available, 400 * MB);

        // Older kernels have no MemAvailable line.
        QVERIFY(ParseMemInfo("MemTotal: 65536 kB\nMemFree: 2048 kB\n", &available, &total));
        // Without MemAvailable, MemFree's 2048 kB gives 2 MB.
        QCOMPARE(available, 2 * MB);

        // Text with no MemTotal, no text at all, or a total that is not a number is rejected.
        QVERIFY(!ParseMemInfo("MemFree: 2048 kB\n", &available, &total));
        QVERIFY(!ParseMemInfo("", &available, &total));
        QVERIFY(!ParseMemInfo("MemTotal: lots\nMemFree: 2 kB\n", &available, &total));
    }

    void environmentNamesTheFigures()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("meminfo");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("MemTotal:       65536 kB\nMemFree:        1024 kB\nMemAvailable:    2048 kB\n");
        file.close();
        qputenv("CAIRNHOLDER_MEMINFO", path.toLocal8Bit());
        // 2 MB available out of 64 MB is 3.125 percent, giving 3; MemFree's 1 MB would have given
        // 2.
        QCOMPARE(FreeMemoryPercent(), 3);

        // Figures set in the process win over the file.
        SetMemoryFigures(400 * MB, 512 * MB);
        QCOMPARE(FreeMemoryPercent(), 78);
        ClearMemoryFigures();

        // A file that cannot be read or holds no figures reports plenty.
        qputenv("CAIRNHOLDER_MEMINFO", dir.filePath("missing").toLocal8Bit());
        QCOMPARE(FreeMemoryPercent(), 100);
    }
};

QTEST_GUILESS_MAIN(TestMemory)
#include "test_memory.moc"
