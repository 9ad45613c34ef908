// The program's style draws scroll bars as the style it stands on does, at
// every slider length, position and state, from its cached pictures too;
// rows drawn from kept text layouts look as the style draws them.
#include "platform/AppStyle.h"
#include "platform/RowTextDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <QTreeWidget>

using namespace cairn;

class TestAppStyle : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void scrollBarsLookAsTheBaseStyleDrawsThem()
    {
        const std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("Fusion")));
        const AppStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
        const int on = QStyle::State_Enabled | QStyle::State_Active, slider = QStyle::SC_ScrollBarSlider;
        // vertical, length, maximum, value, state, active part
        const int cases[][6] = {{1, 600, 100, 0, on, 0},      {1, 600, 100, 50, on, 0},
                                {1, 600, 100, 100, on, 0},    {1, 700, 100000, 4321, on, 0},
                                {1, 300, 1100, 600, on, 0},   {1, 60, 10, 5, on, 0},
                                {1, 400, 300, 0, 0, 0},       {1, 500, 300, 120, on | QStyle::State_MouseOver, slider},
                                {1, 500, 300, 120, on | QStyle::State_Sunken, slider},
                                {1, 500, 300, 120, on | QStyle::State_Sunken, QStyle::SC_ScrollBarAddLine},
                                {0, 400, 300, 100, on, 0},    {0, 200, 100, 100, on | QStyle::State_MouseOver, slider}};
        for (const auto &c : cases) {
            QStyleOptionSlider bar;
            bar.palette = QApplication::palette();
            const int extent = base->pixelMetric(QStyle::PM_ScrollBarExtent);
            bar.rect = c[0] ? QRect(0, 0, extent, c[1]) : QRect(0, 0, c[1], extent);
            bar.orientation = c[0] ? Qt::Vertical : Qt::Horizontal;
            bar.state = QStyle::State(c[4]) | (c[0] ? QStyle::State_None : QStyle::State_Horizontal);
            bar.maximum = c[2];
            bar.pageStep = 100;
            bar.sliderPosition = bar.sliderValue = c[3];
            bar.subControls = QStyle::SC_All;
            bar.activeSubControls = QStyle::SubControls(c[5]);
            auto draw = [&](const QStyle &by) {
                // As a scroll bar widget draws: on itself, clipped to itself.
                QImage image(bar.rect.size(), QImage::Format_ARGB32_Premultiplied);
                image.fill(Qt::green);
                QPainter painter(&image);
                by.drawComplexControl(QStyle::CC_ScrollBar, &bar, &painter);
                return image;
            };
            QCOMPARE(draw(style), draw(*base));
            QCOMPARE(draw(style), draw(*base)); // the second time from the cache
        }
    }

    void treeRowsLookAsTheStyleDrawsThem()
    {
        QApplication::setStyle(new AppStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
        // focused or not; the rows: plain, selected and current, in another
        // colour, bold, disabled, shaped (ligatures, kerning, other scripts),
        // wider than the column, below a parent
        for (const bool focused : {true, false}) {
            auto draw = [&](bool kept) {
                QTreeWidget tree;
                if (kept)
                    tree.setItemDelegate(new RowTextDelegate(&tree));
                tree.setTextElideMode(Qt::ElideNone);
                const QStringList names = {"Hello world", "x", "Red", "Bold", "Off", "ffi fl AV To Wa",
                                           QString::fromUtf8("café — Καλημέρα “quoted”"), QString(60, u'W'), "Child"};
                tree.setUniformRowHeights(true);
                for (const QString &name : names) {
                    tree.addTopLevelItem(new QTreeWidgetItem(QStringList(name)));
                    tree.topLevelItem(tree.topLevelItemCount() - 1)->setIcon(0, tree.style()->standardIcon(QStyle::SP_DirIcon));
                }
                tree.topLevelItem(2)->setForeground(0, Qt::red);
                QFont bold = tree.font();
                bold.setBold(true);
                tree.topLevelItem(3)->setFont(0, bold);
                tree.topLevelItem(4)->setFlags(Qt::NoItemFlags);
                tree.topLevelItem(0)->addChild(tree.takeTopLevelItem(8));
                tree.expandAll();
                tree.resize(260, 240);
                tree.show();
                tree.setCurrentItem(tree.topLevelItem(1));
                if (focused)
                    tree.setFocus();
                QApplication::processEvents();
                return tree.grab().toImage();
            };
            QCOMPARE(draw(true), draw(false));
        }
    }
};

QTEST_MAIN(TestAppStyle)
#include "test_appstyle.moc"
