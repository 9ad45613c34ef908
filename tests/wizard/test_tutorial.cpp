// The beginner's tutorial: steps, picture-button looks, closing and the
// start-up check box.
#include "../shell/MainWindowFixture.h"
#include "pages/ProgramState.h"
#include "wizard/frmTutorial.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QWindow>

using namespace cairn;

using T = frmTutorial;

namespace {

// Whether a button's picture, drawn over the picture's background, stands in it.
bool shows(const QImage &picture, const QIcon &icon)
{
    const QImage big = picture.convertToFormat(QImage::Format_RGB32);
    QImage drawn(16, 16, QImage::Format_RGB32);
    drawn.fill(big.pixel(2, 2));
    QPainter(&drawn).drawPixmap(0, 0, icon.pixmap(16));
    for (int y = 0; y + 16 <= big.height(); ++y)
        for (int x = 0; x + 16 <= big.width(); ++x)
            if (big.copy(x, y, 16, 16) == drawn)
                return true;
    return false;
}

} // namespace

class TestTutorial : public QObject {
    Q_OBJECT

    static void stepTo(frmTutorial &t, int step)
    {
        while (t.Step() < step)
            t.imgNextHover_MouseUp();
    }
    // The looks of Next, Previous, Exit and Finish (0 normal, 1 hover, 2
    // pressed, - none), then the step and the one step marker shown (? for
    // none or several).
    static QString looks(const frmTutorial &t)
    {
        QString s, marker = "?";
        for (T::ButtonId b : {T::NextButton, T::PreviousButton, T::ExitButton, T::FinishButton})
            s += t.LookOf(b) < 0 ? QChar(u'-') : QChar(u'0' + t.LookOf(b));
        for (int i = 0; i < 6; ++i)
            if (!t.imgMinute[i]->isHidden())
                marker = marker == "?" ? QString::number(i + 1) : "?";
        return s + ':' + QString::number(t.Step()) + marker;
    }

private Q_SLOTS:
    void init() { programState() = ProgramState(); }

    void stepsForwardAndBack()
    {
        frmTutorial t;
        QStringList seen{looks(t)}; // every Finish picture hidden
        for (int step = 2; step <= 5; ++step) {
            t.imgNextNormal_MouseMove(), seen << looks(t);
            t.imgNextHover_MouseDown(), seen << looks(t);
            t.imgNextHover_MouseUp(), seen << looks(t);
        }
        t.imgPreNormal_MouseMove(), seen << looks(t);
        t.imgPreHover_MouseDown(), seen << looks(t);
        t.imgPreHover_MouseUp(), seen << looks(t); // the pointer is still on it
        while (t.Step() > 1)
            t.imgPreHover_MouseUp();
        seen << looks(t);
        QCOMPARE(seen.join(' '), "000-:11 100-:11 200-:11 000-:22 100-:22 200-:22 000-:33 100-:33 200-:33 000-:44 "
                                 "100-:44 200-:44 000-:55 010-:55 020-:55 010-:44 000-:11");
    }

    void finishTakesNextsPlaceOnTheLastStepAndCloses()
    {
        auto *t = new frmTutorial;
        QPointer<frmTutorial> watch(t);
        stepTo(*t, 6);
        QVERIFY(!t->imgFinishNormal->isHidden() && t->imgNextNormal->isHidden());
        QStringList seen;
        t->imgNextHover_MouseUp(), seen << looks(*t); // not reachable, and nothing happens
        // Its hover stays over the background; only Previous resets it.
        t->imgFinishNormal_MouseMove();
        t->Form_MouseMove(), seen << looks(*t);
        t->imgPreNormal_MouseMove(), seen << looks(*t);
        t->imgFinishNormal_MouseMove();
        t->imgFinishHover_MouseDown(), seen << looks(*t);
        t->imgPreHover_MouseUp(), seen << QString::number(t->Step());
        QCOMPARE(seen.join(' '), "0000:66 0001:66 0100:66 0002:66 5");
        QVERIFY(t->imgFinishNormal->isHidden() && !t->imgNextNormal->isHidden());
        t->show(), stepTo(*t, 6), t->imgFinishHover_MouseUp();
        QTRY_VERIFY(!watch);
    }

    void checkBoxSwitchesTheOptionAtOnceAndEscCloses()
    {
        programState().ShowTutorial = false;
        auto *t = new frmTutorial;
        QPointer<frmTutorial> watch(t);
        QVERIFY(!t->chkShow->isChecked());
        t->chkShow->click();
        QVERIFY(programState().ShowTutorial);
        t->chkShow->click();
        QVERIFY(!programState().ShowTutorial);
        t->show();
        QVERIFY(QTest::qWaitForWindowExposed(t));
        t->chkShow->setFocus(), QTest::keyClick(t->chkShow, Qt::Key_Escape);
        QTRY_VERIFY(!watch);
        QVERIFY(!programState().ShowTutorial); // closing leaves it as the box set it
    }

    void realPointerKeepsTheHoverAndFindsTheButtonOnTop()
    {
        // Events as a real pointer sends them, through the window.
        auto *t = new frmTutorial;
        QPointer<frmTutorial> watch(t);
        t->show();
        QVERIFY(QTest::qWaitForWindowExposed(t));
        QWindow *win = t->windowHandle();
        const QPoint next = t->imgNextNormal->geometry().center(), on = next + QPoint(2, 1),
                     previous = t->imgPreNormal->geometry().center();
        QStringList seen;
        // A press that comes with no move before it (a touch screen's tap).
        QTest::mousePress(win, Qt::LeftButton, {}, next), seen << looks(*t);
        QTest::mouseRelease(win, Qt::LeftButton, {}, next), seen << looks(*t);
        QTest::mouseMove(win, next - QPoint(3, 1));
        QTest::mouseMove(win, next), seen << looks(*t); // now over the hover picture
        QTest::mouseMove(win, on), seen << looks(*t);
        // Any button presses, right as well as left; the release comes to the
        // pressed picture that now lies on top.
        QTest::mousePress(win, Qt::RightButton, {}, on), seen << looks(*t);
        QTest::mouseRelease(win, Qt::RightButton, {}, on), seen << looks(*t);
        // Every press counts, with no move between them.
        QTest::mouseClick(win, Qt::LeftButton, {}, on);
        QTest::mouseClick(win, Qt::LeftButton, {}, on), seen << looks(*t);
        t->imgPreHover_MouseUp(), t->imgPreHover_MouseUp();
        // A text on a page passes the move on to its frame.
        QTest::mouseMove(win, t->imgExitNormal->geometry().center()), seen << looks(*t);
        QLabel *text = t->fraStep[3]->findChild<QLabel *>();
        QVERIFY(text && text->isVisible());
        QTest::mouseMove(win, text->mapTo(t, text->rect().center())), seen << looks(*t);
        // Step 1: Previous takes no hover look, and a press on it does nothing.
        t->imgPreHover_MouseUp(), t->imgPreHover_MouseUp();
        QTest::mouseMove(win, previous - QPoint(2, 0));
        QTest::mouseMove(win, previous), seen << looks(*t);
        QTest::mousePress(win, Qt::LeftButton, {}, previous), seen << looks(*t);
        QTest::mouseRelease(win, Qt::LeftButton, {}, previous), seen << looks(*t);
        // On the last step the pointer in Next's place is over Finish.
        stepTo(*t, 6);
        QTest::mouseMove(win, next - QPoint(3, 1));
        QTest::mouseMove(win, next), seen << looks(*t);
        // A move while the button is held keeps the pressed look.
        const QPoint exit = t->imgExitNormal->geometry().center();
        QTest::mousePress(win, Qt::LeftButton, {}, exit);
        QMouseEvent held(QEvent::MouseMove, QPointF(5, 5), t->imgExitNormal->mapToGlobal(QPointF(5, 5)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(t->imgExitNormal, &held), seen << looks(*t);
        QCOMPARE(seen.join(' '), "200-:11 000-:22 100-:22 100-:22 200-:22 000-:33 000-:55 001-:33 000-:33 000-:11 000-:11 "
                                 "000-:11 -001:66 0021:66");
        QTest::mouseRelease(win, Qt::LeftButton, {}, exit);
        QTRY_VERIFY(!watch);
    }

    void picturesShowWhatTheMainWindowShows()
    {
        test::MainWindow w;
        frmTutorial t;
        QList<QImage> shown[7]; // each step's pictures, in their order
        for (int step = 2; step <= 5; ++step)
            for (const QLabel *label : t.fraStep[step]->findChildren<QLabel *>())
                if (!label->pixmap().isNull())
                    shown[step] << label->pixmap().toImage();
        // Step 3: every button of the four page toolbars, in its toolbar's picture.
        const QStringList toolbars = {"tbAlbum", "tbText", "tbHyper", "tbList"};
        QCOMPARE(shown[3].size(), toolbars.size());
        for (int i = 0; i < toolbars.size(); ++i)
            for (const QAction *button : test::Toolbar(w.main, toolbars[i])->actions())
                QVERIFY2(button->isSeparator() || shows(shown[3][i], button->icon()), qPrintable(button->objectName()));
        // Steps 4 and 5: the button each line names; step 2: new nodes' icons in the tree.
        const QStringList meant = {"tbAlbum.New", "tbHyper.New", "tbList.AddItem", "tbList.New", "tbText.Open",
                                   "tbAlbum.Delete", "tbAlbum.Find", "tbMain.Export", "tbMain.Lock", "tbMain.Help"};
        const QList<QImage> buttons = shown[4] + shown[5];
        QCOMPARE(buttons.size(), meant.size());
        for (int i = 0; i < meant.size(); ++i)
            QVERIFY2(shows(buttons[i], test::Button(w.main, meant[i].section(u'.', 0, 0), meant[i].section(u'.', 1))->icon()),
                     qPrintable(meant[i]));
        for (long kind = KindFolder; kind <= KindHyper; ++kind) {
            w.add(kind, RootKey);
            QVERIFY(shows(shown[2].value(0), test::Tree(w.main)->currentItem()->icon(0)));
        }
    }

    void helpMenuBringsItForwardWithoutChangingTheStep()
    {
        QWidget owner;
        owner.resize(800, 600), owner.show();
        frmTutorial *t = frmTutorial::Open(&owner);
        QCOMPARE(t->parentWidget(), &owner);
        t->imgNextHover_MouseUp();
        QVERIFY(frmTutorial::Open(&owner) == t && t->Step() == 2);
        t->close();
    }
};

QTEST_MAIN(TestTutorial)
#include "test_tutorial.moc"
