// Settings: missing, empty and damaged values, and the stored forms read and written.
#include "pages/ProgramState.h"
#include "shell/Settings.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace cairn;

class TestSettings : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_count = 0;
    QString newPath() { return m_dir.filePath(QStringLiteral("s%1.ini").arg(++m_count)); }
    QString ini(const QByteArray &content)
    {
        QFile f(newPath());
        f.open(QIODevice::WriteOnly);
        f.write(content);
        return f.fileName();
    }
    // The state read from a file, for a state that held other values before.
    static ProgramState readInto(const QString &path)
    {
        ProgramState st;
        st.ShowTutorial = st.ShowTooltip = false;
        st.AutoSaveInterval = 3;
        st.DefaultFontName = QStringLiteral("x");
        st.ViewMode = 3;
        Settings(path).load(st);
        return st;
    }
    // Writes what the program writes at exit and on the options' OK.
    QString written(const ProgramState &st)
    {
        const QString path = newPath();
        Settings s(path);
        s.saveAtExit(st);
        s.saveOptions(st);
        return path;
    }
    static QStringList lines(const QString &path)
    {
        QSettings raw(path, QSettings::IniFormat);
        QStringList all;
        for (const QString &key : raw.allKeys())
            all << key + u'=' + raw.value(key).toString();
        return all;
    }

private Q_SLOTS:
    // Empty and damaged values read as missing ones, whatever the state held.
    void damagedValuesReadAsMissingOnes()
    {
        const ProgramState missing = readInto(newPath());
        QVERIFY(missing.ShowTutorial && missing.ShowTooltip && !missing.WindowPlaced); // the state's gave way; first start: centred
        QCOMPARE(QList<double>({double(missing.AutoSaveInterval), missing.DefaultFontSize, double(missing.WindowWidth),
                                double(missing.ViewMode)}), QList<double>({15, 10, 800, 1}));
        QCOMPARE(missing.DefaultFontName, QStringLiteral("Arial"));
        ProgramState damaged = readInto(ini(
            "[General]\nTutorial=\nShowTooltip=yes\nOpenLastFile=1\n"
            "AutoSaveInterval=abc\nDefaultFontSize=\nViewMode=7\nSplitter=-5\n"
            "DefaultFontColor=99999999\nWidth=12x\nLeft=\nTop=40\n"
            "DefaultFontName=\n\x01\x02garbage line without equals\n"));
        QVERIFY(!damaged.WindowPlaced && damaged.WindowTop == 40); // Left missing: centre again
        damaged.WindowTop = missing.WindowTop;
        QVERIFY(damaged.LastFilePath.isEmpty() && missing.LastFilePath.isEmpty());
        QCOMPARE(lines(written(damaged)), lines(written(missing)));
    }

    // Every value read is written back in its stored form: True and False,
    // decimal numbers, the last document's path and name.
    void storedValuesComeBackAsStored()
    {
        QStringList stored = {
            "AutoSave=True", "AutoSaveInterval=5", "DefaultFontBold=True", "DefaultFontColor=255",
            "DefaultFontItalic=False", "DefaultFontName=Courier New", "DefaultFontSize=10.5",
            "DefaultFontStrikethru=True", "DefaultFontUnderline=False", "Height=700", "LastFileName=a.cnh",
            "LastFilePath=/home/u/a.cnh", "Left=-20", "OpenLastFile=True", "OpenPreview=True", "PicPreview=False",
            "ShowTime=False", "ShowTooltip=True", "Splitter=300", "Top=30", "Tutorial=False", "ViewMode=3",
            "Width=1000"};
        ProgramState st = readInto(ini("[General]\n" + stored.join(u'\n').toUtf8() + '\n'));
        QVERIFY(st.WindowPlaced && st.LastFilePath == "/home/u/a.cnh");
        st.DocumentPath = st.LastFilePath; // what the program writes is the document open at exit
        st.DocumentTitle = st.LastFileName;
        QStringList back = lines(written(st));
        back.sort();
        QCOMPARE(back, stored);
        QVERIFY(!readInto(ini("[General]\nPicPreview=false\n")).PicPreview); // any case
    }

    void namesWithCommasQuotesAndNonAsciiComeBackWhole()
    {
        ProgramState st;
        st.DocumentPath = QStringLiteral("/home/u/Trips, 2024 \"best\"/Ærø; notes.cnh");
        st.DocumentTitle = QStringLiteral("Ærø; notes.cnh");
        st.DefaultFontName = QStringLiteral("Noto Sans, Bold");
        ProgramState again;
        Settings(written(st)).load(again);
        QCOMPARE(QStringList({again.LastFilePath, again.LastFileName, again.DefaultFontName}),
                 QStringList({st.DocumentPath, st.DocumentTitle, st.DefaultFontName}));
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "test_settings.moc"
