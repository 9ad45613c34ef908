#pragma once
// The program's own small pictures for toolbar buttons and menu items,
// drawn at run time so that they look the same under every desktop theme.

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace cairn {

// Picture names: "New", "Open", "Save", "Folder", "Note", "List", "Album",
// "Hyper", "Wizard", "Delete", "DeleteAll", "Properties", "Find", "FindNext",
// "Export", "Lock", "Help", "Plus", "Field", "Thumb", "Edit", "TextOpen",
// "TextSave". An unknown name gives a plain square.
QPixmap DrawIcon(const QString &name, int size);
QIcon ButtonIcon(const QString &name);

} // namespace cairn
