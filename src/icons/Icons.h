#pragma once
// Toolbar and menu pictures as pixmaps and icons, from the pictures the
// program draws for its commands (icons/NodeIcons.h).

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace cairn {

// A command picture by key ("New", "Open", "Save", "Folder", "Delete", ...);
// an unknown key gives a plain square.
QPixmap DrawIcon(const QString &name, int size);
QIcon ButtonIcon(const QString &name);

} // namespace cairn
