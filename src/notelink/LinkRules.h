#pragma once
// Window-free rules of the hyperlink page: the delete question and the
// first links the node wizard gives it; which commands the page's list
// allows is shared (ListTexts). Opening a link is the shell layer's.

#include "pages/ListTexts.h"
#include "platform/ShellOpen.h"
#include "tree/Document.h"

#include <QString>

namespace cairn {

// The question before the selected links are deleted.
QString LinkDeleteQuestion(long long selected);

// The first contents the node wizard gives a new Hyperlink: a link per row,
// in row order. The wizard keeps an e-mail address bare, so it gets its
// "mailto:" here; every other target is kept as typed.
HyperBody WizardHyperBody(const QList<LinkRow> &links);

} // namespace cairn
