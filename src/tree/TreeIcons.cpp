/*
 * Builds node icons by name at two sizes: 16 pixels for the tree and 32 for the folder page. Each
 * size has its own function-local cache, so a name is drawn once per size. A picture comes from
 * NodeIconImage when that header is present and gives a non-null image. Otherwise a rounded square
 * is painted in colours taken from the name's hash.
 */
#include "tree/TreeIcons.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#if __has_include("tree/NodeIcons.h")
#include "tree/NodeIcons.h"
#define CAIRN_HAVE_NODE_ICONS 1
#endif

namespace cairn {

namespace {

QPixmap picture(const QString &name, int size)
{
#ifdef CAIRN_HAVE_NODE_ICONS
    const QImage image = NodeIconImage(name, size);
    if (!image.isNull())
        return QPixmap::fromImage(image);
#endif
    // A plain marker until the drawn icons are at hand.
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The hash modulo 360 picks the hue, so a name gets the same colour every time it is drawn
    // within a run.
    const uint hue = qHash(name) % 360;
    painter.setBrush(QColor::fromHsv(int(hue), 140, 220));
    painter.setPen(QColor::fromHsv(int(hue), 200, 120));
    painter.drawRoundedRect(QRectF(1.5, 1.5, size - 3, size - 3), size / 5.0, size / 5.0);
    return pixmap;
}

// Returns the cached icon for the name if there is one; otherwise it draws the icon at the given
// size and stores it.
QIcon cached(QHash<QString, QIcon> &cache, const QString &name, int size)
{
    auto it = cache.constFind(name);
    if (it != cache.cend())
        return *it;
    QIcon icon(picture(name, size));
    cache.insert(name, icon);
    return icon;
}

} // namespace

QIcon TreeIcon(const QString &name)
{
    static QHash<QString, QIcon> cache;
    return cached(cache, name, 16);
}

QIcon LargeNodeIcon(const QString &name)
{
    static QHash<QString, QIcon> cache;
    return cached(cache, name, 32);
}

} // namespace cairn
