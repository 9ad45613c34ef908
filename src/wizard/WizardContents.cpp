/*
 * Builds the body of a new Hyperlink from the wizard's link rows, one link per row in the same
 * order.
 */
#include "wizard/WizardContents.h"

#include "platform/ShellOpen.h"

namespace cairn {

HyperBody WizardHyperBody(const QList<LinkRow> &links)
{
    HyperBody body;
    body.links.reserve(links.size());
    // Each row is a copy, so the mailto prefix goes only on the body's link and never on the
    // caller's row.
    for (LinkRow link : links) {
        if (link.kind == LinkKindEmail)
            link.target.prepend(MailtoPrefix);
        body.links.append(std::move(link));
    }
    return body;
}

} // namespace cairn
