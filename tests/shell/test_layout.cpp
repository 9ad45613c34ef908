// Layout arithmetic of the three view modes and the minimum window size.
#include "shell/Layout.h"

#include <QTest>

using namespace cairn;

class TestLayout : public QObject {
    Q_OBJECT

    static LayoutInput input(int mode, int splitter = 220)
    {
        LayoutInput in;
        in.width = 800;
        in.height = 500;
        in.viewMode = mode;
        in.splitter = splitter;
        in.headerHeight = 20;
        in.noteBoxHeight = 100;
        return in;
    }

private Q_SLOTS:
    void minimumIs5500Twips()
    {
        QCOMPARE(ClampWindowSize(QSize(100, 900), false), QSize(367, 900));
        QCOMPARE(ClampWindowSize(QSize(900, 366), false), QSize(900, 367));
        QCOMPARE(ClampWindowSize(QSize(367, 367), false), QSize(367, 367));
        QCOMPARE(ClampWindowSize(QSize(50, 20), true), QSize(50, 20)); // minimized: left alone
    }

    void treePageAndNoteBox()
    {
        const LayoutResult r = ComputeLayout(input(1));
        QVERIFY(r.treeVisible);
        QVERIFY(r.noteBoxVisible);
        QCOMPARE(r.tree, QRect(0, 0, 220, 500));
        QCOMPARE(r.splitterBar, QRect(220, 0, SplitterBarWidth, 500));
        const int left = 220 + SplitterBarWidth;
        QCOMPARE(r.header, QRect(left, 0, 800 - left, 20));
        QCOMPARE(r.noteBox, QRect(left, 400, 800 - left, 100));
        QCOMPARE(r.page, QRect(left, 20, 800 - left, 400 - NoteBoxGap - 20));
        // Nothing overlaps and nothing leaves the area.
        QVERIFY(!r.page.intersects(r.noteBox));
        QVERIFY(!r.page.intersects(r.header));
        QCOMPARE(r.noteBox.bottom(), 499);
        QCOMPARE(r.page.right(), 799);
    }

    void treeAndPage()
    {
        const LayoutResult r = ComputeLayout(input(2));
        QVERIFY(r.treeVisible);
        QVERIFY(!r.noteBoxVisible);
        QCOMPARE(r.page.bottom(), 499); // the page takes the note box's room
        QCOMPARE(r.page.left(), 220 + SplitterBarWidth);
    }

    void pageOnly()
    {
        const LayoutResult r = ComputeLayout(input(3));
        QVERIFY(!r.treeVisible);
        QVERIFY(!r.noteBoxVisible);
        QCOMPARE(r.header, QRect(0, 0, 800, 20));
        QCOMPARE(r.page, QRect(0, 20, 800, 480));
    }

    void unknownModeReadsAsTheFirst()
    {
        QCOMPARE(NormalViewMode(0), 1);
        QCOMPARE(NormalViewMode(4), 1);
        QCOMPARE(ComputeLayout(input(9)).noteBox, ComputeLayout(input(1)).noteBox);
    }

    void splitterStaysInsideTheWindow()
    {
        QCOMPARE(ComputeLayout(input(1, 5)).splitter, MinTreeWidth);
        const LayoutResult wide = ComputeLayout(input(1, 5000));
        QCOMPARE(wide.splitter, 800 - SplitterBarWidth - MinPageWidth);
        QCOMPARE(wide.page.width(), MinPageWidth);
        // At the minimum window size the page still keeps its width.
        LayoutInput small = input(1, 300);
        small.width = MinWindowPixels;
        const LayoutResult s = ComputeLayout(small);
        QVERIFY(s.page.width() >= MinPageWidth);
        QVERIFY(s.tree.width() >= MinTreeWidth);
    }

    void noteBoxNeverTakesMoreThanAThird()
    {
        LayoutInput in = input(1);
        in.height = 150;
        const LayoutResult r = ComputeLayout(in);
        QCOMPARE(r.noteBox.height(), 50);
        QVERIFY(r.page.height() > 0);
        in.height = 0; // a collapsed area gives empty rectangles, not negative ones
        const LayoutResult z = ComputeLayout(in);
        QVERIFY(z.page.height() >= 0);
        QVERIFY(z.noteBox.height() >= 0);
    }
};

QTEST_GUILESS_MAIN(TestLayout)
#include "test_layout.moc"
