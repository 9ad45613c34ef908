#pragma once
// The small pictures of the four link kinds ("WWW", "File", "Folder",
// "Email"), drawn in code.

#include <QIcon>
#include <QString>

namespace cairn {

// The picture of a link kind; a null icon for any other kind.
QIcon LinkKindIcon(const QString &kind);

} // namespace cairn
