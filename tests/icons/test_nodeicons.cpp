/*
 * Checks that the node and command icon functions draw a square, non-blank picture at each size
 * asked for, that each known name gives a picture unlike every other name's and unlike the
 * fallback drawn for an unknown name, and that unknown names, empty names and sizes of zero or
 * less still give a usable picture. hasInk decides whether anything was drawn by comparing against
 * a fully transparent image, and CommandKeys holds the command names that are checked.
 */
#include "icons/NodeIcons.h"
#include "tree/NodeModel.h"

#include <QTest>

#include <functional>

using namespace cairn;

namespace {

bool hasInk(const QImage &image)
{
    // The blank image matches the picture's size, so only the pixels can make them differ.
    QImage blank(image.size(), QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::transparent);
    // Both images are put in the same format before comparing, so a picture drawn in another
    // format does not count as inked because of its format alone.
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied) != blank;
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
    // Every name gives a drawn picture of the right size, and no two names,
    // nor any name and the picture of an unknown name, look the same.
    void everyIconIsDistinct()
    {
        // Wrapping both drawing functions in std::function lets one loop serve both, with
        // pictures[kind] paired to names[kind].
        const std::function<QImage(const QString &, int)> pictures[] = {NodeIconImage, CommandIconImage};
        const QStringList names[] = {IconNames() + NewPageIconNames(), CommandKeys};
        for (int kind = 0; kind < 2; ++kind) {
            for (const int size : {16, 32, 48}) {
                // The picture for a made-up name is the fallback that no known name may match.
                const QImage neutral = pictures[kind]("NoSuchName", size);
                QList<QImage> images;
                for (const QString &name : names[kind]) {
                    const QImage image = pictures[kind](name, size);
                    const QString at = QString("%1 at %2 px").arg(name).arg(size);
                    QVERIFY2(image.size() == QSize(size, size) && hasInk(image), qPrintable(at));
                    QVERIFY2(image != neutral, qPrintable(at + " falls back to the neutral picture"));
                    // Images are appended in the same order as the names, so the index of an
                    // earlier identical image also picks out the name that looks the same.
                    const qsizetype same = images.indexOf(image);
                    QVERIFY2(same < 0, qPrintable(at + " looks like " + names[kind].value(same)));
                    images.append(image);
                }
            }
        }
    }

    void unknownNamesAndSizesGiveAPlainPicture()
    {
        const QImage plain = NodeIconImage("NoSuchName", 16), command = CommandIconImage("NoSuchKey", 32);
        QVERIFY(plain.size() == QSize(16, 16) && hasInk(plain) && hasInk(command));
        // An empty name, "normal" and "Folder" all draw the same picture as the unknown name at 16
        // px.
        for (const QString &name : {QString(), QString("normal"), QString("Folder")})
            QCOMPARE(NodeIconImage(name, 16), plain);
        QCOMPARE(CommandIconImage(QString(), 32), command);
        // Sizes of 0 and -5 still return a non-null image.
        QVERIFY(!NodeIconImage("Camera", 0).isNull() && !CommandIconImage("Save", -5).isNull());
    }
};

// Runs under a core application with no windows, since the pictures are drawn into images.
QTEST_GUILESS_MAIN(TestNodeIcons)
#include "test_nodeicons.moc"
