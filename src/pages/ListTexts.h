#pragma once
// Small rules the list, album and hyperlink pages share with their dialogs
// and their lists in the node wizard.

#include <QString>

namespace cairn {

// The page-kind panel's entry count: "List (" or "Hyperlink (" (the prefix),
// the number, then " entry)" for at most one entry and " entries)" above.
QString EntryCountText(const QString &prefix, long long count);

// True when the first "@" stands at the second character or later and the
// text holds a "." anywhere; an empty text is no address.
bool EmailValid(const QString &address);

// The row current after row `removed` went from a list that now has rowCount rows.
int RowAfterRemoval(int rowCount, int removed);

// Delete and Edit of a link or picture list's toolbar and pop-up menu:
// Delete while the list has rows, Edit while it has rows and at most one of
// them is selected.
struct LinkCommands {
    bool deleteOn = false;
    bool editOn = false;
};
LinkCommands LinkCommandRule(long long rows, long long selected);

// The toolbar of the link list dialog and of the wizard's fields: nothing
// but AddNew without rows; with rows everything, less Up and Down for a
// single row, Down on the last row, Up on the first. current is the current
// row, -1 for none.
struct LinkListButtons {
    bool addNew = true, remove = false, property = false, up = false, down = false;
    bool operator==(const LinkListButtons &o) const;
};
LinkListButtons LinkListButtonsFor(int rows, int current);

} // namespace cairn
