/*
 * Window-free link rules: the wording of the delete question, and turning the wizard's rows into a
 * page body.
 */
#include "notelink/LinkRules.h"

namespace cairn {

QString LinkDeleteQuestion(long long selected)
{
    return selected > 1 ? QStringLiteral("Are you sure you want to delete selected links?")
                        : QStringLiteral("Are you sure you want to delete selected link?");
}

HyperBody WizardHyperBody(const QList<LinkRow> &links)
{
    HyperBody body;
    body.links.reserve(links.size());
    for (LinkRow link : links) {
        if (link.kind == LinkKindEmail)
            link.target.prepend(MailtoPrefix);
        body.links.append(std::move(link));
    }
    return body;
}

} // namespace cairn
