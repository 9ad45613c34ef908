#include "icons/NodeIcons.h"
#include "tree/NodeModel.h"

#include <QTest>

#include <functional>

using namespace cairn;

namespace {

using Picture = std::function<QImage(const QString &, int)>;

bool hasInk(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                return true;
        }
    }
    return false;
}

// Every name gives a drawn picture of the right size, and no two names,
// nor any name and the picture of an unknown name, look the same.
void checkDistinct(const QStringList &names, const Picture &picture, int size)
{
    const QImage neutral = picture(QStringLiteral("NoSuchName"), size);
    QVector<QImage> images;
    for (const QString &name : names) {
        const QImage image = picture(name, size);
        QVERIFY2(!image.isNull(), qPrintable(name));
        QCOMPARE(image.size(), QSize(size, size));
        QVERIFY2(hasInk(image), qPrintable(name));
        QVERIFY2(image != neutral, qPrintable(name + " falls back to the neutral picture"));
        for (int i = 0; i < images.size(); ++i) {
            QVERIFY2(image != images[i],
                     qPrintable(QString("%1 looks like %2 at %3 px").arg(name, names[i]).arg(size)));
        }
        images.append(image);
    }
}

const QStringList CommandKeys = {
    "New", "Open", "Save", "Folder", "Note", "List", "Album", "Hyper", "Wizard",
    "Delete", "Properties", "Find", "FindNext", "Export", "Lock", "Help",
    "Edit", "AddItem", "DeleteAll", "Preview", "Up", "Down", "Property", "AddNew",
    "Constraint",
};

} // namespace

class TestNodeIcons : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyIconIsDistinct_data()
    {
        QTest::addColumn<bool>("commands");
        QTest::addColumn<int>("size");
        for (const int size : {16, 32, 48}) {
            QTest::addRow("nodes at %d px", size) << false << size;
            QTest::addRow("commands at %d px", size) << true << size;
        }
    }
    void everyIconIsDistinct()
    {
        QFETCH(bool, commands);
        QFETCH(int, size);
        if (commands)
            checkDistinct(CommandKeys, CommandIconImage, size);
        else
            checkDistinct(IconNames() + NewPageIconNames(), NodeIconImage, size);
    }

    void unknownNamesAndSizesGiveAPlainPicture()
    {
        for (const QString &name : {QString(), QString("normal"), QString("Folder")}) {
            const QImage image = NodeIconImage(name, 16);
            QCOMPARE(image.size(), QSize(16, 16));
            QVERIFY(hasInk(image));
            QCOMPARE(image, NodeIconImage("NoSuchName", 16));
        }
        const QImage command = CommandIconImage("NoSuchKey", 32);
        QVERIFY(hasInk(command));
        QCOMPARE(command, CommandIconImage(QString(), 32));
        QVERIFY(!NodeIconImage("Camera", 0).isNull());
        QVERIFY(!CommandIconImage("Save", -5).isNull());
    }
};

QTEST_GUILESS_MAIN(TestNodeIcons)
#include "test_nodeicons.moc"
