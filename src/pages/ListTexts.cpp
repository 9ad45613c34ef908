#include "pages/ListTexts.h"

namespace cairn {

QString EntryCountText(const QString &prefix, long long count)
{
    return prefix + QString::number(count) + (count > 1 ? QStringLiteral(" entries)") : QStringLiteral(" entry)"));
}

bool EmailValid(const QString &address)
{
    return address.indexOf(u'@') >= 1 && address.contains(u'.');
}

} // namespace cairn
