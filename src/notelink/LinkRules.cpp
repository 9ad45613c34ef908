#include "notelink/LinkRules.h"

namespace cairn {

QString LinkDeleteQuestion(long long selected)
{
    return selected > 1 ? QStringLiteral("Are you sure you want to delete selected links?")
                        : QStringLiteral("Are you sure you want to delete selected link?");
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
