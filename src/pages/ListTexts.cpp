#include "pages/ListTexts.h"

#include <algorithm>

namespace cairn {

QString EntryCountText(const QString &prefix, long long count)
{
    return prefix + QString::number(count) + (count > 1 ? QStringLiteral(" entries)") : QStringLiteral(" entry)"));
}

bool EmailValid(const QString &address)
{
    return address.indexOf(u'@') >= 1 && address.contains(u'.');
}

int RowAfterRemoval(int rowCount, int removed)
{
    if (rowCount <= 0)
        return -1;
    return std::clamp(removed, 0, rowCount - 1);
}

} // namespace cairn
