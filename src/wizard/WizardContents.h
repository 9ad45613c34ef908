#pragma once
// The first contents the node wizard gives a new List or Hyperlink, from
// the rows of its lists, in row order. Window-free.

#include "list/FieldRows.h"
#include "tree/Document.h"

#include <QList>

namespace cairn {

// A column per field row: the name as header, the definition less its
// "cannot change" marker as tag, the default width; no entries.
ListBody WizardListBody(const QList<FieldRow> &fields);
// A link per row. The wizard keeps an e-mail address bare, so it gets its
// "mailto:" here; every other target is kept as typed.
HyperBody WizardHyperBody(const QList<LinkRow> &links);

} // namespace cairn
