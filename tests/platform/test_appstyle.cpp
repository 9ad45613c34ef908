// The program's style draws as the style it stands on: scroll bars of every
// slider length and position, and tree branch indicators.
#include "platform/AppStyle.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>

using namespace cairn;

class TestAppStyle : public QObject {
    Q_OBJECT

    QImage draw(const QStyle &style, const QStyleOptionSlider &bar)
    {
        // As a scroll bar widget draws: on itself, clipped to itself.
        QImage image(bar.rect.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::green);
        QPainter painter(&image);
        style.drawComplexControl(QStyle::CC_ScrollBar, &bar, &painter);
        return image;
    }

private Q_SLOTS:
    void scrollBarsLookAsTheBaseStyleDrawsThem_data()
    {
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("active");
        const int on = QStyle::State_Enabled | QStyle::State_Active;
        QTest::newRow("long slider at the top") << true << 600 << 100 << 0 << on << 0;
        QTest::newRow("long slider in the middle") << true << 600 << 100 << 50 << on << 0;
        QTest::newRow("long slider at the bottom") << true << 600 << 100 << 100 << on << 0;
        QTest::newRow("smallest slider") << true << 700 << 100000 << 4321 << on << 0;
        QTest::newRow("slider just longer than its ends") << true << 300 << 1100 << 600 << on << 0;
        QTest::newRow("hovered slider") << true << 500 << 300 << 120 << (on | QStyle::State_MouseOver)
                                        << int(QStyle::SC_ScrollBarSlider);
        QTest::newRow("pressed slider") << true << 500 << 300 << 120 << (on | QStyle::State_Sunken)
                                        << int(QStyle::SC_ScrollBarSlider);
        QTest::newRow("pressed arrow") << true << 500 << 300 << 120 << (on | QStyle::State_Sunken)
                                       << int(QStyle::SC_ScrollBarAddLine);
        QTest::newRow("disabled") << true << 400 << 300 << 0 << int(QStyle::State_None) << 0;
        QTest::newRow("short bar") << true << 60 << 10 << 5 << on << 0;
        QTest::newRow("horizontal") << false << 400 << 300 << 100 << on << 0;
        QTest::newRow("horizontal, hovered slider") << false << 200 << 100 << 100 << (on | QStyle::State_MouseOver)
                                                    << int(QStyle::SC_ScrollBarSlider);
    }
    void scrollBarsLookAsTheBaseStyleDrawsThem()
    {
        QFETCH(bool, vertical);
        QFETCH(int, length);
        QFETCH(int, maximum);
        QFETCH(int, value);
        QFETCH(int, state);
        QFETCH(int, active);
        std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("Fusion")));
        const AppStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
        QStyleOptionSlider bar;
        bar.palette = QApplication::palette();
        const int extent = base->pixelMetric(QStyle::PM_ScrollBarExtent);
        bar.rect = vertical ? QRect(0, 0, extent, length) : QRect(0, 0, length, extent);
        bar.orientation = vertical ? Qt::Vertical : Qt::Horizontal;
        bar.minimum = 0;
        bar.maximum = maximum;
        bar.pageStep = 100;
        bar.singleStep = 10;
        bar.sliderPosition = bar.sliderValue = value;
        bar.subControls = QStyle::SC_All;
        bar.state = QStyle::State(state) | (vertical ? QStyle::State_None : QStyle::State_Horizontal);
        bar.activeSubControls = QStyle::SubControls(active);
        // Twice: the second time from the cached pictures.
        QCOMPARE(draw(style, bar), draw(*base, bar));
        QCOMPARE(draw(style, bar), draw(*base, bar));
    }

    void branchIndicatorsLookAsTheBaseStyleDrawsThem()
    {
        std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("Fusion")));
        const AppStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
        const QStyle::State states[] = {QStyle::State_Item | QStyle::State_Sibling,
                                        QStyle::State_Item | QStyle::State_Children,
                                        QStyle::State_Item | QStyle::State_Children | QStyle::State_Open};
        for (QStyle::State state : states) {
            QStyleOption branch;
            branch.rect = QRect(0, 0, 20, 20);
            branch.palette = QApplication::palette();
            branch.state = state | QStyle::State_Enabled;
            QImage mine(20, 20, QImage::Format_ARGB32_Premultiplied), theirs = mine;
            mine.fill(Qt::white);
            theirs.fill(Qt::white);
            QPainter p(&mine), q(&theirs);
            style.drawPrimitive(QStyle::PE_IndicatorBranch, &branch, &p);
            base->drawPrimitive(QStyle::PE_IndicatorBranch, &branch, &q);
            p.end();
            q.end();
            QCOMPARE(mine, theirs);
        }
    }
};

QTEST_MAIN(TestAppStyle)
#include "test_appstyle.moc"
