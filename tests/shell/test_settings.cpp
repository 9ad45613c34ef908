// Settings: defaults, missing, empty and damaged values, and the stored forms.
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
    QString ini(const QByteArray &content)
    {
        const QString path = m_dir.filePath(QStringLiteral("s%1.ini").arg(++m_count));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(content);
        return path;
    }
    int m_count = 0;

private Q_SLOTS:
    void fileLivesUnderTheOrganisation()
    {
        const QString name = Settings::defaultFileName();
        QVERIFY2(name.endsWith(QStringLiteral("/Tamrick/Cairnholder 1.0.ini")), qPrintable(name));
        // CTest gives every test its own configuration folder.
        QVERIFY(name.startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
    }

    void missingFileGivesEveryDefault()
    {
        // Values already in the state give way to the defaults; the other
        // defaults are checked where damaged values fall back to them.
        Settings s(m_dir.filePath(QStringLiteral("none.ini")));
        ProgramState st;
        st.ShowTutorial = false;
        st.AutoSaveInterval = 3;
        st.DefaultFontName = QStringLiteral("x");
        st.ViewMode = 3;
        s.load(st);
        QCOMPARE(st.ShowTutorial, true);
        QCOMPARE(st.AutoSaveInterval, 15);
        QCOMPARE(st.DefaultFontName, QStringLiteral("Arial"));
        QCOMPARE(st.ViewMode, 1);
        QCOMPARE(st.WindowPlaced, false); // first start: centred
        QVERIFY(st.LastFilePath.isEmpty());
    }

    void emptyAndDamagedValuesTakeTheirDefaults()
    {
        Settings s(ini("[General]\nTutorial=\nShowTooltip=yes\nOpenLastFile=1\n"
                       "AutoSaveInterval=abc\nDefaultFontSize=\nViewMode=7\nSplitter=-5\n"
                       "DefaultFontColor=99999999\nWidth=12x\nLeft=\nTop=40\n"
                       "DefaultFontName=\n\x01\x02garbage line without equals\n"));
        ProgramState st;
        st.ShowTooltip = false;
        s.load(st);
        QCOMPARE(st.ShowTutorial, true);
        QCOMPARE(st.ShowTooltip, true);
        QCOMPARE(st.OpenLastFile, false);
        QCOMPARE(st.AutoSaveInterval, 15);
        QCOMPARE(st.DefaultFontSize, 10.0);
        QCOMPARE(st.ViewMode, 1);
        QCOMPARE(st.SplitterWidth, 220);
        QCOMPARE(st.DefaultFontColor, 0u);
        QCOMPARE(st.WindowWidth, 800);
        QCOMPARE(st.WindowPlaced, false); // Left missing: centre again
        QCOMPARE(st.DefaultFontName, QStringLiteral("Arial"));
    }

    void storedValuesAreRead()
    {
        Settings s(ini("[General]\nTutorial=False\nPicPreview=false\nAutoSave=True\n"
                       "AutoSaveInterval=5\nShowTime=False\nDefaultFontName=Courier New\n"
                       "DefaultFontSize=12\nDefaultFontColor=255\nLeft=-20\nTop=30\n"
                       "Width=1000\nHeight=700\nSplitter=300\nViewMode=3\n"
                       "LastFilePath=/home/u/a.cnh\nLastFileName=a.cnh\n"));
        ProgramState st;
        s.load(st);
        QCOMPARE(st.ShowTutorial, false);
        QCOMPARE(st.PicPreview, false);
        QCOMPARE(st.AutoSave, true);
        QCOMPARE(st.AutoSaveInterval, 5);
        QCOMPARE(st.ShowTime, false);
        QCOMPARE(st.DefaultFontName, QStringLiteral("Courier New"));
        QCOMPARE(st.DefaultFontSize, 12.0);
        QCOMPARE(st.DefaultFontColor, 255u);
        QCOMPARE(st.WindowPlaced, true);
        QCOMPARE(st.WindowLeft, -20);
        QCOMPARE(st.WindowTop, 30);
        QCOMPARE(st.WindowWidth, 1000);
        QCOMPARE(st.SplitterWidth, 300);
        QCOMPARE(st.ViewMode, 3);
        QCOMPARE(st.LastFilePath, QStringLiteral("/home/u/a.cnh"));
        QCOMPARE(st.LastFileName, QStringLiteral("a.cnh"));
    }

    void writesTrueFalseAndDecimalText()
    {
        const QString path = m_dir.filePath(QStringLiteral("w.ini"));
        ProgramState st;
        st.ShowTutorial = false;
        st.ViewMode = 2;
        st.WindowLeft = 12;
        st.DocumentPath = QStringLiteral("/tmp/x.cnh");
        st.DocumentTitle = QStringLiteral("x.cnh");
        st.AutoSaveInterval = 30;
        st.DefaultFontSize = 10.5;
        {
            Settings s(path);
            s.saveAtExit(st);
            s.saveOptions(st);
        }
        QSettings raw(path, QSettings::IniFormat);
        QCOMPARE(raw.value("Tutorial").toString(), QStringLiteral("False"));
        QCOMPARE(raw.value("ShowTooltip").toString(), QStringLiteral("True"));
        QCOMPARE(raw.value("ViewMode").toString(), QStringLiteral("2"));
        QCOMPARE(raw.value("Left").toString(), QStringLiteral("12"));
        QCOMPARE(raw.value("AutoSaveInterval").toString(), QStringLiteral("30"));
        QCOMPARE(raw.value("DefaultFontSize").toString(), QStringLiteral("10.5"));
        QCOMPARE(raw.value("LastFilePath").toString(), QStringLiteral("/tmp/x.cnh"));
        QCOMPARE(raw.value("LastFileName").toString(), QStringLiteral("x.cnh"));

        // And back: what is written is read as written.
        ProgramState again;
        Settings(path).load(again);
        QCOMPARE(again.ShowTutorial, false);
        QCOMPARE(again.ViewMode, 2);
        QCOMPARE(again.WindowPlaced, true);
        QCOMPARE(again.DefaultFontSize, 10.5);
    }

    void namesWithCommasQuotesAndNonAsciiComeBackWhole()
    {
        const QString path = m_dir.filePath(QStringLiteral("c.ini"));
        ProgramState st;
        st.DocumentPath = QStringLiteral("/home/u/Trips, 2024 \"best\"/Ærø; notes.cnh");
        st.DocumentTitle = QStringLiteral("Ærø; notes.cnh");
        st.DefaultFontName = QStringLiteral("Noto Sans, Bold");
        {
            Settings s(path);
            s.saveAtExit(st);
            s.saveOptions(st);
        }
        ProgramState again;
        Settings(path).load(again);
        QCOMPARE(again.LastFilePath, st.DocumentPath);
        QCOMPARE(again.LastFileName, st.DocumentTitle);
        QCOMPARE(again.DefaultFontName, st.DefaultFontName);
    }

    void newStoreForgetsTheLastDocument()
    {
        const QString path = m_dir.filePath(QStringLiteral("n.ini"));
        ProgramState st;
        st.DocumentTitle = QStringLiteral("Untitled");
        Settings s(path);
        s.saveAtExit(st);
        ProgramState again;
        s.load(again);
        QVERIFY(again.LastFilePath.isEmpty());
        QVERIFY(again.LastFileName.isEmpty());
    }

    void everyTableDefaultReadsBackAsItself()
    {
        int count = 0;
        const Settings::Entry *e = Settings::entries(&count);
        QVERIFY(count >= 23);
        Settings s(m_dir.filePath(QStringLiteral("none2.ini")));
        for (int i = 0; i < count; ++i) {
            const QString name = QLatin1String(e[i].name);
            if (e[i].kind == Settings::Kind::Boolean)
                QCOMPARE(Settings::booleanText(s.boolean(name)), QLatin1String(e[i].fallback));
            else if (e[i].kind == Settings::Kind::Text)
                QCOMPARE(s.text(name), QLatin1String(e[i].fallback));
        }
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "test_settings.moc"
