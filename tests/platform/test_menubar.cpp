/*
 * Checks that a MenuBar repaints a menu item when it is greyed, restored or renamed, and that
 * afterwards it matches a plain QMenuBar given the same menus and changes, in item layout and in
 * pixels. An event filter on the bar collects every painted region while the changes are made.
 */
#include "platform/MenuBar.h"

#include <QApplication>
#include <QPaintEvent>
#include <QTest>

using namespace cairn;

namespace {

// The region of every paint a widget gets.
struct Paints : QObject {
    QRegion painted;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(event)->region();
        // Returning false lets the bar still handle each paint, so the filter only watches.
        return false;
    }
};

void fill(QMenuBar &bar)
{
    for (const char *title : {"&File", "&Auto", "&View"})
        bar.addMenu(QString::fromLatin1(title));
    // Both bars get a width of 300 and their hinted height, so their grabbed images can be
    // compared pixel by pixel.
    bar.resize(300, bar.sizeHint().height());
}

} // namespace

class TestMenuBar : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Greying a menu repaints its item, and the bar looks as one made so;
    // renaming one lays the bar out again.
    void greyingAMenuRepaintsItsItemAsAFreshBarDrawsIt()
    {
        MenuBar bar;
        fill(bar);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        Paints paints;
        bar.installEventFilter(&paints);
        // The three steps are applied in turn to the same bar: grey the second menu, enable it
        // again, then grey it and lengthen its title so the third item has to move.
        for (const auto &[enabled, text] : {std::pair{false, "&Auto"}, {true, "&Auto"}, {false, "&Automatic"}}) {
            QAction *item = bar.actions().at(1);
            // Cleared before each change so that only the paints caused by that change count.
            paints.painted = {};
            item->setEnabled(enabled);
            item->setText(QString::fromLatin1(text));
            // QTRY_VERIFY keeps running the event loop until the item's whole rectangle has been
            // painted.
            QTRY_VERIFY(paints.painted.contains(bar.actionGeometry(item)));
            QMenuBar fresh;
            fill(fresh);
            fresh.actions().at(1)->setEnabled(enabled);
            fresh.actions().at(1)->setText(QString::fromLatin1(text));
            // The third item's rectangle shows whether renaming the second one laid the bar out
            // again.
            QCOMPARE(bar.actionGeometry(bar.actions().at(2)), fresh.actionGeometry(fresh.actions().at(2)));
            QCOMPARE(bar.grab().toImage(), fresh.grab().toImage());
        }
    }
};

QTEST_MAIN(TestMenuBar)
#include "test_menubar.moc"
