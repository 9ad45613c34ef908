#pragma once
// Window-free rules of the hyperlink page: the delete question; which
// commands the page's list allows is shared (ListTexts). Opening a link is
// the shell layer's.

#include "pages/ListTexts.h"
#include "platform/ShellOpen.h"

#include <QString>

namespace cairn {

// The question before the selected links are deleted.
QString LinkDeleteQuestion(long long selected);

} // namespace cairn
