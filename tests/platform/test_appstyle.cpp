// The program's style draws scroll bars as the style it stands on does, at
// every slider length, position and state, from its cached pictures too;
// text and tree rows drawn from kept layouts look as the base style draws
// them.
#include "platform/AppStyle.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <QTreeWidget>

using namespace cairn;

// Each test draws the same thing with AppStyle and with a separate Fusion instance, and compares
// the images pixel for pixel. Qt Test runs the slots in the order they are declared, which the
// first test depends on.
class TestAppStyle : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // First, before any picture is read: the extension button's icon, as a
    // menu bar asks for it, loads no image plugin and looks as Qt's own.
    void extensionIconLoadsNoImagePlugin()
    {
        const AppStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
        const std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("Fusion")));
        // Collects the icon at 8, 16 and 32 pixels, first left to right and then right to left.
        // Index 0 and index 3 are the two directions at 8 pixels.
        const auto images = [](const QStyle &style) {
            QList<QImage> all;
            QStyleOption option;
            for (const auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
                option.direction = direction;
                for (int size : {8, 16, 32})
                    all << style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &option).pixmap(size).toImage();
            }
            return all;
        };
        // Only AppStyle's icons are drawn before the process's loaded libraries are checked. The
        // base style's icons are drawn afterwards, so they cannot load a plugin before the check.
        const QList<QImage> ours = images(style);
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        QVERIFY(!maps.readAll().contains("/imageformats/"));
        // The right-to-left icon must differ from the left-to-right one, and every size must match
        // Fusion's own.
        QVERIFY(!ours[0].isNull() && ours[0] != ours[3] && ours == images(*base));
    }

    void scrollBarsLookAsTheBaseStyleDrawsThem()
    {
        const std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("Fusion")));
        // This instance is separate from base, so AppStyle's caching cannot change what the base
        // draws.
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
        // Each case sets the bar's size, range, value, state and active part. A state of 0 draws
        // it disabled. Horizontal bars also carry State_Horizontal.
        for (const auto &c : cases) {
            QStyleOptionSlider bar;
            bar.palette = QApplication::palette();
            const int extent = base->pixelMetric(QStyle::PM_ScrollBarExtent);
            bar.rect = c[0] ? QRect(0, 0, extent, c[1]) : QRect(0, 0, c[1], extent);
            bar.orientation = c[0] ? Qt::Vertical : Qt::Horizontal;
            bar.state = QStyle::State(c[4]) | (c[0] ? QStyle::State_None : QStyle::State_Horizontal);
            bar.maximum = c[2];
            // With pageStep fixed at 100, the slider's length varies with each case's maximum.
            bar.pageStep = 100;
            bar.sliderPosition = bar.sliderValue = c[3];
            bar.subControls = QStyle::SC_All;
            bar.activeSubControls = QStyle::SubControls(c[5]);
            auto draw = [&](const QStyle &by) {
                // As a scroll bar widget draws: on itself, clipped to itself.
                QImage image(bar.rect.size(), QImage::Format_ARGB32_Premultiplied);
                // The green fill makes any pixel the style leaves undrawn show in the comparison.
                image.fill(Qt::green);
                QPainter painter(&image);
                by.drawComplexControl(QStyle::CC_ScrollBar, &bar, &painter);
                return image;
            };
            QCOMPARE(draw(style), draw(*base));
            // The first draw may fill AppStyle's cache, so the second checks the cached picture
            // against the base.
            QCOMPARE(draw(style), draw(*base)); // the second time from the cache
        }
    }

    void itemTextLooksAsTheBaseStyleDrawsIt()
    {
        const std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("Fusion")));
        const AppStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
        const QStringList texts = {"&File",  "E&xport", "a && b", "Tail&",       "&gypsy",
                                   "Level: 12", "ffi AV To", QString::fromUtf8("café — Καλημέρα"), QString(40, u'W'),
                                   "two\nlines", "tab\there", QString::fromUtf8("שלום")};
        const int menu = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextDontClip | Qt::TextSingleLine;
        // The mnemonic flags test "&" handling. The tab flag tests tab expansion. The other
        // alignments place text inside rects smaller than the text.
        const int flags[] = {menu, menu | Qt::TextHideMnemonic, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextExpandTabs,
                             Qt::AlignHCenter | Qt::AlignBottom, Qt::AlignRight | Qt::AlignTop};
        QFont odd = QApplication::font();
        // 9.5 points gives line positions that fall between pixels.
        odd.setPointSizeF(9.5); // lines that do not fall on whole pixels
        QPalette palette = QApplication::palette();
        // ButtonText is blue so the enabled text's colour shows. When disabled, NoRole is passed
        // and the style chooses the colour itself.
        palette.setColor(QPalette::ButtonText, Qt::blue);
        // Two fonts, 12 texts, 5 flag sets, 2 rects and both enabled states give 480 comparisons.
        for (const QFont &font : {QApplication::font(), odd})
            for (const QString &text : texts)
                for (const int f : flags)
                    for (const QRect &rect : {QRect(3, 2, 60, 20), QRect(5, 5, 30, 10)})
                        for (const bool enabled : {true, false}) {
                            auto draw = [&](const QStyle &by) {
                                QImage image(90, 30, QImage::Format_ARGB32_Premultiplied);
                                image.fill(Qt::green);
                                QPainter painter(&image);
                                painter.setFont(font);
                                by.drawItemText(&painter, rect, f, palette, enabled, text,
                                                enabled ? QPalette::ButtonText : QPalette::NoRole);
                                return image;
                            };
                            QCOMPARE(draw(style), draw(*base));
                        }
    }

    void treeRowsLookAsTheStyleDrawsThem()
    {
        const std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("Fusion")));
        AppStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
        // focused, or in an inactive window with colours of its own and a
        // font whose lines fall between pixels; the rows: plain, selected and
        // current, in another colour, bold, disabled, shaped (ligatures,
        // kerning, other scripts), wider than the column, below a parent
        QFont odd = QApplication::font();
        odd.setPointSizeF(9.5);
        for (const bool focused : {true, false}) {
            // Builds a new tree for every draw, so nothing drawn with one style carries over to
            // the other.
            auto draw = [&](bool kept) {
                QTreeWidget tree;
                QWidget other;
                // The odd font and the inactive-only colours apply only when the window is not
                // focused.
                if (!focused) {
                    tree.setFont(odd);
                    QPalette palette = tree.palette();
                    palette.setColor(QPalette::Inactive, QPalette::Text, Qt::darkGreen);
                    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::yellow);
                    tree.setPalette(palette);
                }
                // The tree only uses the style; AppStyle is taken by address and the base from its
                // unique_ptr.
                tree.setStyle(kept ? static_cast<QStyle *>(&style) : base.get());
                // With no eliding, the row of 60 W's runs past the column instead of being
                // shortened.
                tree.setTextElideMode(Qt::ElideNone);
                const QStringList names = {"Hello world", "x", "Red", "Bold", "Off", "ffi fl AV To Wa",
                                           QString::fromUtf8("café — Καλημέρα “quoted” שלום"), QString(60, u'W'), "Child"};
                tree.setUniformRowHeights(true);
                for (const QString &name : names) {
                    tree.addTopLevelItem(new QTreeWidgetItem(QStringList(name)));
                    tree.topLevelItem(tree.topLevelItemCount() - 1)->setIcon(0, tree.style()->standardIcon(QStyle::SP_DirIcon));
                }
                // Row 2 is red, row 3 bold and row 4 disabled. Row 8 is moved under row 0 to draw
                // a child row.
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
                if (focused) {
                    tree.setFocus();
                } else {
                    // Showing and activating another window leaves the tree's window inactive, so
                    // the inactive colours are used.
                    other.show();
                    other.activateWindow();
                }
                // Lets showing, focus and activation take effect before the tree is grabbed.
                QApplication::processEvents();
                return tree.grab().toImage();
            };
            QCOMPARE(draw(true), draw(false));
        }
    }
};

QTEST_MAIN(TestAppStyle)
#include "test_appstyle.moc"
