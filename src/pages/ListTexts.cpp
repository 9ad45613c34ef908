/*
 * Small pure rules: the entry-count caption, a loose e-mail check, the row to select after a
 * removal, and which link-list commands and toolbar buttons are on.
 */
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
    // Example: removing row 4 of 5 leaves 4 rows, and 4 is clamped to 3, the new last row.
    return std::clamp(removed, 0, rowCount - 1);
}

LinkCommands LinkCommandRule(long long rows, long long selected)
{
    LinkCommands commands;
    commands.deleteOn = rows > 0;
    commands.editOn = rows > 0 && selected <= 1;
    return commands;
}

bool LinkListButtons::operator==(const LinkListButtons &o) const
{
    return addNew == o.addNew && remove == o.remove && property == o.property && up == o.up && down == o.down;
}

LinkListButtons LinkListButtonsFor(int rows, int current)
{
    LinkListButtons b;
    if (rows <= 0)
        return b;
    // rows == 1 is tested first, so a single row loses both arrows even though it is first and
    // last at once.
    b.remove = b.property = b.up = b.down = true;
    if (rows == 1)
        b.up = b.down = false;
    else if (current == rows - 1)
        b.down = false;
    else if (current == 0)
        b.up = false;
    return b;
}

} // namespace cairn
