#pragma once
// The first contents the node wizard gives a new Hyperlink, from the rows
// of its list, in row order. Window-free.

#include "tree/Document.h"

#include <QList>

namespace cairn {

// A link per row. The wizard keeps an e-mail address bare, so it gets its
// "mailto:" here; every other target is kept as typed.
HyperBody WizardHyperBody(const QList<LinkRow> &links);

} // namespace cairn
