/*
 * Turns node icon pictures into shared QIcons: the 16-pixel tree icons and the 32-pixel large
 * icons each keep their own cache, keyed by name alone, so one name can be held at both sizes.
 */
#include "icons/TreeIcons.h"

#include "icons/NodeIcons.h"

#include <QHash>
#include <QPixmap>

namespace cairn {

namespace {

QIcon cached(QHash<QString, QIcon> &cache, const QString &name, int size)
{
    auto it = cache.constFind(name);
    if (it != cache.cend())
        return *it;
    QIcon icon(QPixmap::fromImage(NodeIconImage(name, size)));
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
