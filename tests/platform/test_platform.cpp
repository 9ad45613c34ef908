// The Qt-backed services: message box titles, the error report's box and
// answers, shell-open failure codes, help contexts and file filters.
#include "platform/BusyPointer.h"
#include "platform/Platform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

using namespace cairn;

namespace {

// Stands in for the desktop's browser.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public Q_SLOTS:
    void take(const QUrl &url) { urls << url; }
};

// Presses `button` on the next message box (Esc when it has none such) and
// hands back its title and text.
void pressOnNextBox(QMessageBox::StandardButton button, QString *title, QString *text)
{
    // The 20 ms delay gives the box time to be shown; the timer then fires inside the box's own
    // modal event loop, while the call under test is still waiting.
    QTimer::singleShot(20, qApp, [=] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // With no message box up, title and text keep their old values.
        if (!box)
            return;
        *title = box->windowTitle();
        *text = box->text();
        // button() gives null when the box lacks that button; rejecting the box then answers as
        // Esc would.
        if (QAbstractButton *pressed = box->button(button))
            pressed->click();
        else
            box->reject();
    });
}

} // namespace

class TestPlatform : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Installed once for all cases, so platform() below gives the Qt-backed services.
    void initTestCase() { installDefaultPlatform(); }

    void messageBoxesWithoutATitleCarryTheProductName()
    {
        QString title, text;
        pressOnNextBox(QMessageBox::No, &title, &text);
        // MsgBox is given no title here, so the box's title must come from the product name.
        QCOMPARE(MsgBox(nullptr, QStringLiteral("Go on?"), MsgButtons::YesNo, MsgIcon::Question), MsgAnswer::No);
        QCOMPARE(title + u'|' + text, QStringLiteral("Tamrick Cairnholder|Go on?"));
        pressOnNextBox(QMessageBox::Ok, &title, &text);
        MsgBox(nullptr, QStringLiteral("x"), MsgButtons::Ok, MsgIcon::None, QStringLiteral("Error reading"));
        QCOMPARE(title, QStringLiteral("Error reading"));
    }

    void errorReportShowsTheDetailsAndAnswers()
    {
        ErrorDetails d{QStringLiteral("SetNode()"), QStringLiteral("frmMain"), 91, QStringLiteral("Object variable not set")};
        // The report carries the product name and an application key of exactly 17 lowercase
        // letters or digits.
        QVERIFY(d.product == "Cairnholder" && QRegularExpression("^[a-z0-9]{17}$").match(d.appKey).hasMatch());
        // Three choices only where the caller acts on the answer; else what happens.
        const std::tuple<bool, QMessageBox::StandardButton, ErrorAnswer> rows[] = {
            {true, QMessageBox::Retry, ErrorAnswer::Retry}, {true, QMessageBox::Ignore, ErrorAnswer::Next},
            {true, QMessageBox::Abort, ErrorAnswer::Leave}, {false, QMessageBox::Retry, ErrorAnswer::Leave}};
        // The box is answered with the row's button; with answerUsed false, even Retry gives
        // Leave, and the text ends with a different closing line.
        for (const auto &[used, button, answer] : rows) {
            d.answerUsed = used;
            QString title, text;
            pressOnNextBox(button, &title, &text);
            // Each report box uses the product name as its title, whatever the answer.
            QVERIFY(platform().errors->report(nullptr, d) == answer && title == "Tamrick Cairnholder");
            QVERIFY(text.endsWith(used ? "Retry repeats the step, Ignore goes on with the next one, Abort leaves it."
                                       : "\n\nThe step is left unfinished."));
            // Every detail appears in the box's text, the line number as the text 91; QVERIFY2
            // names the part that is missing.
            for (const QString &part : {d.procedure, d.module, QString("91"), d.description, d.appKey})
                QVERIFY2(text.contains(part), qPrintable(part));
        }
    }

    void shellOpenSaysWhyATargetFailsAndTakesWebAddressesWithoutScheme()
    {
        QTemporaryDir dir;
        // The result is 2 for a missing file in an existing folder and 3 when the folder itself
        // does not exist.
        QCOMPARE(platform().shell->open(nullptr, dir.filePath(QStringLiteral("missing.txt"))), 2);
        QCOMPARE(platform().shell->open(nullptr, dir.filePath(QStringLiteral("no/such/missing.txt"))), 3);
        UrlCatcher catcher;
        const QStringList schemes = {"http", "ftp"};
        // From here on, QDesktopServices hands http and ftp URLs to the catcher's take slot
        // instead of a browser.
        for (const QString &scheme : schemes)
            QDesktopServices::setUrlHandler(scheme, &catcher, "take");
        for (const char *target : {"www.example.com/page", "ftp.example.com", "http://example.org"})
            QCOMPARE(platform().shell->open(nullptr, QLatin1String(target)), ShellOpenSucceeded);
        // The handlers are removed before the comparison, so a failing QCOMPARE cannot leave them
        // in place.
        for (const QString &scheme : schemes)
            QDesktopServices::unsetUrlHandler(scheme);
        QCOMPARE(catcher.urls, QList<QUrl>({QUrl(QStringLiteral("http://www.example.com/page")),
                                            QUrl(QStringLiteral("ftp://ftp.example.com")),
                                            QUrl(QStringLiteral("http://example.org"))}));
    }

    void helpContextOfFocusOrWindow()
    {
        QDialog dlg;
        auto *plain = new QLineEdit(&dlg);
        auto *own = new QLineEdit(&dlg);
        SetHelpContextId(&dlg, 60);
        SetHelpContextId(own, 70);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        plain->setFocus();
        // The focused edit has no number of its own, so the dialog's 60 is used.
        QCOMPARE(HelpContextFor(plain), 60);
        own->setFocus();
        // The argument is still plain, yet the result is 70: the number is taken from the control
        // that has focus.
        QCOMPARE(HelpContextFor(plain), 70); // the focused control's own number wins
        QWidget none;
        // A window with no number set and a null widget both give 0.
        QCOMPARE(QList<int>({HelpContextFor(&none), HelpContextFor(nullptr)}), QList<int>({0, 0}));
    }

    void filtersInQtForm()
    {
        // Title and pattern pairs are joined with ;; and *.* becomes *.
        QCOMPARE(QtFilterFromPairs(QStringLiteral("Cairnholder Files (*.cnh)|*.cnh|All Files (*.*)|*.*")),
                 QStringLiteral("Cairnholder Files (*.cnh);;All Files (*)"));
        // Patterns separated by ; become space-separated inside parentheses after the title.
        QCOMPARE(QtFilterFromPairs(QStringLiteral("Pictures|*.bmp;*.jpg")),
                 QStringLiteral("Pictures (*.bmp *.jpg)"));
    }

    void busyPointerOverOneWindowUntilItsScopeIsLeft()
    {
        QWidget main;
        QDialog box(&main);
        try {
            // The pointer is given a child widget; the wait cursor goes on that widget's window.
            const BusyPointer busy(new QWidget(&main)); // any widget: its window
            QCOMPARE(main.cursor().shape(), Qt::WaitCursor);
            // The dialog is a separate window, so it keeps the arrow.
            QCOMPARE(box.cursor().shape(), Qt::ArrowCursor); // a dialog shown meanwhile
            // No application-wide override cursor is set, so other windows are not affected.
            QVERIFY(!QApplication::overrideCursor());
            throw 1;
        } catch (int) {
        }
        // Leaving the scope by the exception destroys busy, which puts the arrow back.
        QCOMPARE(main.cursor().shape(), Qt::ArrowCursor);
    }
};

QTEST_MAIN(TestPlatform)
#include "test_platform.moc"
