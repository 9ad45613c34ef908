/*
 * Makes named command pictures into pixmaps, and into icons that carry 16, 24 and 32 pixel
 * versions so Qt can pick the nearest size.
 */
#include "icons/Icons.h"

#include "icons/NodeIcons.h"

namespace cairn {

QPixmap DrawIcon(const QString &name, int size)
{
    return QPixmap::fromImage(CommandIconImage(name, size));
}

QIcon ButtonIcon(const QString &name)
{
    QIcon icon;
    for (int size : {16, 24, 32})
        icon.addPixmap(DrawIcon(name, size));
    return icon;
}

} // namespace cairn
