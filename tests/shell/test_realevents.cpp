// The shell's windows driven by keys and clicks, as a person would; the
// password, lock and exit keys are driven in the real program (xvfb_lock.sh).
#include "MainWindowFixture.h"

#include "shell/frmHelp.h"
#include "shell/frmOptions.h"
#include "shell/frmPassword.h"
#include "wizard/frmTutorial.h"

#include <QDir>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextCursor>

using namespace cairn;
using namespace cairn::test;

namespace {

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

} // namespace

class TestRealEvents : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { StartAfresh(); }
    void cleanup() { CloseAll(); }

    // F1 asks the help for the window's number: in the main window (as Help >
    // Contents and the toolbar's Help), in the dialogs opened from its menus
    // with the keys, in the tutorial and in a dialog with a number of its own.
    void f1InEveryWindowAsksForItsContext()
    {
        FakePlatform fake;
        InstallHelpKey();
        LoadedMain w;
        ShowActive(&w);
        Tree(w)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        Button(w, "tbMain", "Help")->trigger();
        using Item = std::tuple<Qt::Key, const char *, Qt::Key>; // Options, About and Support
        for (const auto &[menuKey, menu, itemKey] : {Item{Qt::Key_T, "mnuTools", Qt::Key_O},
                                                    Item{Qt::Key_H, "mnuHelp", Qt::Key_A},
                                                    Item{Qt::Key_H, "mnuHelp", Qt::Key_S}}) {
            ShowActive(&w); // this platform gives no window the focus back after a modal one
            int runs = 0;
            WhenModal<QDialog>([](QDialog *dlg) {
                QTest::keyClick(dlg->focusWidget() ? dlg->focusWidget() : dlg, Qt::Key_F1); // not yet the application's focus under load
                dlg->reject();
                return false;
            }, &runs);
            QTest::keyClick(&w, menuKey, Qt::AltModifier);
            QTRY_VERIFY(Menu(w, menu)->isVisible());
            QTest::keyClick(Menu(w, menu), itemKey);
            QTRY_COMPARE(runs, 1);
        }
        Action(w, "mnuHelpBeginner")->trigger();
        frmTutorial *t = frmTutorial::Instance();
        QVERIFY(t && t->isVisible());
        ShowActive(t);
        QTest::keyClick(t, Qt::Key_F1);
        t->close();

        QDialog dlg;
        SetHelpContextId(&dlg, 90);
        ShowActive(&dlg);
        QTest::keyClick(&dlg, Qt::Key_F1);
        QCOMPARE(fake.helpContexts, QList<int>({0, 0, 0, 0, 0, 0, 90}));
    }

    void everyMnemonicAndShortcutIsItsOwn()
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
        // The menu bar and each of its menus; no key is given to two items.
        QList<QList<QAction *>> menus = {main.menuBar()->actions()};
        QStringList shortcuts;
        for (QAction *a : main.menuBar()->actions())
            menus << a->menu()->actions();
        for (const QList<QAction *> &items : menus) {
            QStringList texts;
            for (QAction *a : items) {
                texts << a->text();
                const QString key = a->shortcut().toString();
                QVERIFY2(key.isEmpty() || !shortcuts.contains(key), qPrintable(key));
                shortcuts << key;
            }
            QVERIFY2(repeatedMnemonic(texts).isEmpty(), qPrintable(repeatedMnemonic(texts)));
        }

        // Alt and the letter switch the box itself.
        ShowActive(&options);
        const bool before = options.chkShowTooltip->isChecked();
        QTest::keyClick(&options, Qt::Key_S, Qt::AltModifier);
        QTRY_COMPARE(options.chkShowTooltip->isChecked(), !before); // a mnemonic clicks after a moment
        QTest::keyClick(&options, Qt::Key_M, Qt::AltModifier);
        QTRY_VERIFY(options.chkOpenPreview->isChecked());
    }

    // The topic of each context number; the help window shows it, follows
    // links and closes.
    void helpTopicsAndTheirWindow()
    {
        for (int id : {0, -3, 12345}) // no topic of its own
            QCOMPARE(frmHelp::TopicFor(id), QStringLiteral(":/help/index.html"));
        const QStringList topics = QDir(QStringLiteral(":/help")).entryList({QStringLiteral("topic*.html")});
        QVERIFY(topics.size() >= 10);
        for (const QString &name : topics)
            QCOMPARE(frmHelp::TopicFor(name.mid(5).chopped(5).toInt()), QStringLiteral(":/help/") + name);
        // The Hyperlink wizard's topic tells what its pages do, and no more.
        QFile hyper(QStringLiteral(":/help/topic190.html"));
        const QString text = hyper.open(QIODevice::ReadOnly) ? QString::fromUtf8(hyper.readAll()) : QString();
        QVERIFY(text.contains("New adds") && text.contains("Edit changes") && text.contains("Delete removes")
                && !text.contains("icon") && !text.contains("order"));

        InstallHelp();
        QPointer<frmHelp> help = frmHelp::Open(90);
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QTextBrowser *view = help->txtTopic;
        QVERIFY(view->toPlainText().contains(QStringLiteral("Adding a link")));
        // Opened over the screen's middle, not in its corner.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY((help->geometry().center() - screen.center()).manhattanLength() < 8);
        QCOMPARE(frmHelp::Open(999), help.data()); // one window, now on the contents
        QVERIFY(view->toPlainText().contains(QStringLiteral("Cairnholder Help")));

        // Click the "Adding a link" entry of the contents.
        const int at = int(view->toPlainText().indexOf(QStringLiteral("Adding a link")));
        QTextCursor cursor(view->document());
        cursor.setPosition(at + 3);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->cursorRect(cursor).center());
        QTRY_VERIFY(view->source().toString().endsWith(QStringLiteral("topic90.html")));
        QVERIFY(help->cmdBack->isEnabled());
        QTest::mouseClick(help->cmdBack, Qt::LeftButton);
        QTRY_VERIFY(view->source().toString().endsWith(QStringLiteral("index.html")));
        QTest::mouseClick(help->cmdClose, Qt::LeftButton);
        QTRY_VERIFY(!help);
    }
};

QTEST_MAIN(TestRealEvents)
#include "test_realevents.moc"
