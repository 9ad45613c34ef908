// The beginner's tutorial: steps, picture-button looks, closing and the
// start-up check box.
#include "../tree/MainWindowFixture.h"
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

// Whether a button's picture, drawn over the picture's background, stands
// somewhere in the picture.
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

// The pictures on a step's page, in their order.
QList<QImage> pictures(const frmTutorial &t, int step)
{
    QList<QImage> found;
    for (const QLabel *label : t.fraStep[step]->findChildren<QLabel *>())
        if (!label->pixmap().isNull())
            found << label->pixmap().toImage();
    return found;
}

} // namespace

class TestTutorial : public QObject {
    Q_OBJECT

    static void stepTo(frmTutorial &t, int step)
    {
        while (t.Step() < step)
            t.imgNextHover_MouseUp();
    }
    // The step's marker is the only one shown.
    static void onlyMarkerOf(const frmTutorial &t, int step)
    {
        for (int i = 0; i < 6; ++i)
            QVERIFY2(t.imgMinute[i]->isHidden() != (i == step - 1), qPrintable(QString::number(i)));
    }

private Q_SLOTS:
    void init() { programState() = ProgramState(); }

    void stepsForwardAndBack()
    {
        frmTutorial t;
        QCOMPARE(t.Step(), 1);
        onlyMarkerOf(t, 1);
        for (T::ButtonId b : {T::NextButton, T::PreviousButton, T::ExitButton})
            QCOMPARE(t.LookOf(b), int(T::Normal));
        QCOMPARE(t.LookOf(T::FinishButton), -1); // every Finish picture hidden
        for (int step = 2; step <= 5; ++step) {
            t.imgNextNormal_MouseMove();
            QCOMPARE(t.LookOf(T::NextButton), int(T::Hover));
            t.imgNextHover_MouseDown();
            QCOMPARE(t.LookOf(T::NextButton), int(T::Pressed));
            t.imgNextHover_MouseUp();
            QCOMPARE(t.LookOf(T::NextButton), int(T::Normal));
            QCOMPARE(t.Step(), step);
            onlyMarkerOf(t, step);
        }
        t.imgPreNormal_MouseMove();
        QCOMPARE(t.LookOf(T::PreviousButton), int(T::Hover));
        t.imgPreHover_MouseDown();
        QCOMPARE(t.LookOf(T::PreviousButton), int(T::Pressed));
        t.imgPreHover_MouseUp();
        QCOMPARE(t.Step(), 4);
        QCOMPARE(t.LookOf(T::PreviousButton), int(T::Hover)); // the pointer is still on it
        while (t.Step() > 1)
            t.imgPreHover_MouseUp();
        QCOMPARE(t.LookOf(T::PreviousButton), int(T::Normal)); // back on step 1
        onlyMarkerOf(t, 1);
    }

    void finishTakesNextsPlaceOnTheLastStepAndCloses()
    {
        auto *t = new frmTutorial;
        QPointer<frmTutorial> watch(t);
        stepTo(*t, 6);
        onlyMarkerOf(*t, 6);
        QVERIFY(!t->imgFinishNormal->isHidden() && t->imgNextNormal->isHidden());
        t->imgNextHover_MouseUp(); // not reachable, and nothing happens
        QCOMPARE(t->Step(), 6);

        // Its hover stays over the background; only Previous resets it.
        t->imgFinishNormal_MouseMove();
        t->Form_MouseMove();
        QCOMPARE(t->LookOf(T::FinishButton), int(T::Hover));
        QCOMPARE(t->LookOf(T::ExitButton), int(T::Normal));
        t->imgPreNormal_MouseMove();
        QCOMPARE(t->LookOf(T::FinishButton), int(T::Normal));
        t->imgFinishNormal_MouseMove();
        t->imgFinishHover_MouseDown();
        QCOMPARE(t->LookOf(T::FinishButton), int(T::Pressed));

        t->imgPreHover_MouseUp();
        QCOMPARE(t->Step(), 5);
        QVERIFY(t->imgFinishNormal->isHidden() && !t->imgNextNormal->isHidden());
        t->show();
        stepTo(*t, 6);
        t->imgFinishHover_MouseUp();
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
        t->chkShow->setFocus();
        QTest::keyClick(t->chkShow, Qt::Key_Escape);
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
        // A press that comes with no move before it (a touch screen's tap).
        const QPoint next = t->imgNextNormal->geometry().center();
        QTest::mousePress(win, Qt::LeftButton, {}, next);
        QCOMPARE(t->LookOf(T::NextButton), int(T::Pressed));
        QTest::mouseRelease(win, Qt::LeftButton, {}, next);
        QCOMPARE(t->Step(), 2);

        QTest::mouseMove(win, next - QPoint(3, 1));
        QTest::mouseMove(win, next); // now over the hover picture
        QCOMPARE(t->LookOf(T::NextButton), int(T::Hover));
        QTest::mouseMove(win, next + QPoint(2, 1));
        QCOMPARE(t->LookOf(T::NextButton), int(T::Hover));
        // Any button presses, right as well as left; the release comes to the
        // pressed picture that now lies on top.
        QTest::mousePress(win, Qt::RightButton, {}, next + QPoint(2, 1));
        QCOMPARE(t->LookOf(T::NextButton), int(T::Pressed));
        QTest::mouseRelease(win, Qt::RightButton, {}, next + QPoint(2, 1));
        QCOMPARE(t->Step(), 3);
        // Every press counts, with no move between them.
        for (int step : {4, 5}) {
            QTest::mouseClick(win, Qt::LeftButton, {}, next + QPoint(2, 1));
            QCOMPARE(t->Step(), step);
        }
        const QPoint back = t->imgPreNormal->geometry().center();
        QTest::mouseMove(win, back);
        for (int step : {4, 3}) {
            QTest::mouseClick(win, Qt::LeftButton, {}, back);
            QCOMPARE(t->Step(), step);
        }
        // A text on a page passes the move on to its frame.
        QTest::mouseMove(win, t->imgExitNormal->geometry().center());
        QCOMPARE(t->LookOf(T::ExitButton), int(T::Hover));
        QLabel *text = t->fraStep[3]->findChild<QLabel *>();
        QVERIFY(text && text->isVisible());
        QTest::mouseMove(win, text->mapTo(t, text->rect().center()));
        QCOMPARE(t->LookOf(T::ExitButton), int(T::Normal));

        // Step 1: Previous takes no hover look, and a press on it does nothing.
        t->imgPreHover_MouseUp();
        t->imgPreHover_MouseUp();
        const QPoint previous = t->imgPreNormal->geometry().center();
        QTest::mouseMove(win, previous - QPoint(2, 0));
        QTest::mouseMove(win, previous);
        QCOMPARE(t->LookOf(T::PreviousButton), int(T::Normal));
        QTest::mousePress(win, Qt::LeftButton, {}, previous);
        QCOMPARE(t->LookOf(T::PreviousButton), int(T::Normal));
        QTest::mouseRelease(win, Qt::LeftButton, {}, previous);
        QCOMPARE(t->LookOf(T::PreviousButton), int(T::Normal));
        QCOMPARE(t->Step(), 1);

        // On the last step the pointer in Next's place is over Finish.
        stepTo(*t, 6);
        QTest::mouseMove(win, next - QPoint(3, 1));
        QTest::mouseMove(win, next);
        QCOMPARE(t->LookOf(T::FinishButton), int(T::Hover));

        // A move while the button is held keeps the pressed look.
        const QPoint exit = t->imgExitNormal->geometry().center();
        QTest::mousePress(win, Qt::LeftButton, {}, exit);
        QMouseEvent held(QEvent::MouseMove, QPointF(5, 5), t->imgExitNormal->mapToGlobal(QPointF(5, 5)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(t->imgExitNormal, &held);
        QCOMPARE(t->LookOf(T::ExitButton), int(T::Pressed));
        QTest::mouseRelease(win, Qt::LeftButton, {}, exit);
        QTRY_VERIFY(!watch);
    }

    void picturesShowWhatTheMainWindowShows()
    {
        test::MainWindow w;
        frmTutorial t;
        // Step 3: every button of the four page toolbars, in its toolbar's picture.
        const QList<QImage> bars = pictures(t, 3);
        const QStringList toolbars = {"tbAlbum", "tbText", "tbHyper", "tbList"};
        QCOMPARE(bars.size(), toolbars.size());
        for (int i = 0; i < toolbars.size(); ++i)
            for (const QAction *button : test::Toolbar(w.main, toolbars[i])->actions())
                QVERIFY2(button->isSeparator() || shows(bars[i], button->icon()), qPrintable(button->objectName()));
        // Steps 4 and 5: the button each line names.
        const QStringList meant = {"tbAlbum.New", "tbHyper.New", "tbList.AddItem", "tbList.New", "tbText.Open",
                                   "tbAlbum.Delete", "tbAlbum.Find", "tbMain.Export", "tbMain.Lock", "tbMain.Help"};
        const QList<QImage> buttons = pictures(t, 4) + pictures(t, 5);
        QCOMPARE(buttons.size(), meant.size());
        for (int i = 0; i < meant.size(); ++i)
            QVERIFY2(shows(buttons[i], test::Action(w.main, meant[i])->icon()), qPrintable(meant[i]));
        // Step 2's sample tree: the icons new nodes have in the tree.
        const QImage tree = pictures(t, 2).value(0);
        for (long kind = KindFolder; kind <= KindHyper; ++kind) {
            w.add(kind, RootKey);
            QVERIFY2(shows(tree, test::Tree(w.main)->currentItem()->icon(0)), qPrintable(QString::number(kind)));
        }
    }

    void helpMenuBringsItForwardWithoutChangingTheStep()
    {
        QWidget owner;
        owner.resize(800, 600);
        owner.show();
        frmTutorial *t = frmTutorial::Open(&owner);
        QCOMPARE(t->parentWidget(), &owner);
        t->imgNextHover_MouseUp();
        QCOMPARE(frmTutorial::Open(&owner), t);
        QCOMPARE(t->Step(), 2);
        t->close();
    }
};

QTEST_MAIN(TestTutorial)
#include "test_tutorial.moc"
