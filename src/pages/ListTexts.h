#pragma once
// Small rules the list and hyperlink pages share with their dialogs.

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

} // namespace cairn
