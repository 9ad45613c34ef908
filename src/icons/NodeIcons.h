#pragma once
// Pictures of node icons and of the toolbar and menu commands, drawn in
// code on a 32 x 32 grid. Window-free: the main window turns the images
// into icons for its tree, folder view, menus and toolbars.

#include <QImage>
#include <QString>

namespace cairn {

// The picture of a node icon name (the names of IconNames() and
// NewPageIconNames()), drawn at the size asked for. An unknown name gives a
// plain grey folder. Pictures
// are kept once drawn, so repeated calls are cheap.
QImage NodeIconImage(const QString &name, int size);

// The picture of a toolbar or menu command key ("New", "Open", "Save",
// "Find", "AddItem", ...). An unknown key gives a plain grey square.
QImage CommandIconImage(const QString &key, int size);

} // namespace cairn
