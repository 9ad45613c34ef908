#pragma once
// Node icons for the tree (16 px), the folder page and the folder
// properties list (32 px), made once per name and shared by every item.

#include <QIcon>
#include <QString>

namespace cairn {

QIcon TreeIcon(const QString &name);
QIcon LargeNodeIcon(const QString &name);

} // namespace cairn
