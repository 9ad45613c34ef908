// Layout arithmetic of the three view modes and the minimum window size.
#include "shell/Layout.h"

#include <QTest>

using namespace cairn;

// Only free layout functions are exercised, with plain numbers in and rectangles out, so no window
// is ever built.
class TestLayout : public QObject {
    Q_OBJECT

    // 800 by 500, a header of 20 and a note box of 100.
    static LayoutInput input(int mode, int splitter = 220) { return LayoutInput{800, 500, mode, splitter, 20, 100}; }

private Q_SLOTS:
    void minimumIs5500Twips()
    {
        // Each side below 367 is raised to 367 and the other side is kept: 100 by 900 becomes 367
        // by 900, 900 by 366 becomes 900 by 367, and 367 by 367 is already the minimum.
        for (const auto &[size, clamped] : {std::pair{QSize(100, 900), QSize(367, 900)}, {QSize(900, 366), QSize(900, 367)}, {QSize(367, 367), QSize(367, 367)}})
            QCOMPARE(ClampWindowSize(size, false), clamped);
        QCOMPARE(ClampWindowSize(QSize(50, 20), true), QSize(50, 20)); // minimized: left alone
    }

    void viewModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("tree");
        QTest::addColumn<bool>("noteBox");
        QTest::addColumn<QRect>("header");
        QTest::addColumn<QRect>("page");
        // Header and page start right of the 220-wide tree and its bar. The note box takes y 400
        // to 500 (500 - 100), so in mode 1 the page runs from below the 20-high header down to
        // 400, less NoteBoxGap.
        const int left = 220 + SplitterBarWidth, width = 800 - left;
        const QRect header(left, 0, width, 20);
        QTest::newRow("tree, page and note box") << 1 << true << true << header
                                                 << QRect(left, 20, width, 400 - NoteBoxGap - 20);
        // Without the note box the page takes all 480 pixels below the header.
        QTest::newRow("tree and page") << 2 << true << false << header << QRect(left, 20, width, 480);
        QTest::newRow("page only") << 3 << false << false << QRect(0, 0, 800, 20) << QRect(0, 20, 800, 480);
        for (int unknown : {0, 9}) // read as the first
            QTest::addRow("unknown %d", unknown) << unknown << true << true << header
                                                 << QRect(left, 20, width, 400 - NoteBoxGap - 20);
    }
    void viewModes()
    {
        QFETCH(int, mode);
        QFETCH(bool, tree);
        QFETCH(bool, noteBox);
        QFETCH(QRect, header);
        QFETCH(QRect, page);
        // NormalViewMode must give 1 for the rows that expect both tree and note box, that is mode
        // 1 and the unknown modes. Modes 2 and 3 pass through unchanged.
        QCOMPARE(NormalViewMode(mode), tree && noteBox ? 1 : mode);
        const LayoutResult r = ComputeLayout(input(mode));
        QCOMPARE(std::make_pair(r.treeVisible, r.noteBoxVisible), std::make_pair(tree, noteBox));
        QCOMPARE(QList<QRect>({r.header, r.page}), QList<QRect>({header, page}));
        // Wherever the tree shows, it and its bar take the full 500 height on the left.
        if (tree)
            QCOMPARE(QList<QRect>({r.tree, r.splitterBar}), QList<QRect>({{0, 0, 220, 500}, {220, 0, SplitterBarWidth, 500}}));
        if (noteBox)
            QCOMPARE(r.noteBox, QRect(header.left(), 400, header.width(), 100));
    }

    // The splitter inside the window, the preview a square at the note box's
    // end, the note box never more than a third, nothing negative.
    void partsStayInTheirBounds()
    {
        // A splitter of 5 is raised to MinTreeWidth.
        QCOMPARE(ComputeLayout(input(1, 5)).splitter, MinTreeWidth);
        // A splitter of 5000 is lowered until the page keeps exactly MinPageWidth, which leaves
        // the splitter at 800 minus the bar minus MinPageWidth.
        const LayoutResult wide = ComputeLayout(input(1, 5000));
        QCOMPARE(QList<int>({wide.splitter, wide.page.width()}), QList<int>({800 - SplitterBarWidth - MinPageWidth, MinPageWidth}));
        LayoutInput in = input(1, 300);
        in.width = MinWindowPixels; // the page still keeps its width
        const LayoutResult small = ComputeLayout(in);
        // Even in the smallest window both minimums hold at once.
        QVERIFY(small.page.width() >= MinPageWidth && small.tree.width() >= MinTreeWidth);

        in = input(1);
        in.preview = true;
        const LayoutResult r = ComputeLayout(in);
        // The note box spans x 224 to 800, 576 wide. The preview is a 100 square at its right end,
        // at x 700, and the text takes 472, leaving 4 between the two.
        QCOMPARE(QList<QRect>({r.noteText, r.preview}), QList<QRect>({{224, 400, 472, 100}, {700, 400, 100, 100}}));
        // The preview's side is the smaller of the area's width and height, here 60 out of 60 by
        // 100, and it sits at the area's left and top.
        QCOMPARE(SplitNoteArea(QRect(10, 0, 60, 100), true).preview, QRect(10, 0, 60, 60)); // never wider

        // At a height of 150 the note box shrinks from 100 to 50, a third, and the page keeps a
        // positive height.
        in.height = 150;
        const LayoutResult low = ComputeLayout(in);
        QVERIFY(low.noteBox.height() == 50 && low.page.height() > 0);
        // A zero height must leave no part with a negative height.
        in.height = 0;
        const LayoutResult none = ComputeLayout(in);
        QVERIFY(none.page.height() >= 0 && none.noteBox.height() >= 0);
    }
};

QTEST_GUILESS_MAIN(TestLayout)
#include "test_layout.moc"
