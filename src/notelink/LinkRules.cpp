#include "notelink/LinkRules.h"

namespace cairn {

QString LinkDeleteQuestion(long long selected)
{
    return selected > 1 ? QStringLiteral("Are you sure you want to delete selected links?")
                        : QStringLiteral("Are you sure you want to delete selected link?");
}

} // namespace cairn
