#pragma once
// Window-free rules of the hyperlink page: the delete question and which
// commands the page's list allows. Opening a link is the shell layer's.

#include "platform/ShellOpen.h"

#include <QString>

namespace cairn {

// The question before the selected links are deleted.
QString LinkDeleteQuestion(long long selected);

// Delete and Edit of the toolbar and the pop-up menu: Delete while the list
// has rows, Edit while it has rows and at most one of them is selected.
struct LinkCommands {
    bool deleteOn = false;
    bool editOn = false;
};
LinkCommands LinkCommandRule(long long rows, long long selected);

// The toolbar of the link list dialog: nothing but AddNew without rows;
// with rows everything, less Up and Down for a single row, Down on the last
// row, Up on the first. current is the current row, -1 for none.
struct LinkListButtons {
    bool addNew = true, remove = false, property = false, up = false, down = false;
    bool operator==(const LinkListButtons &o) const;
};
LinkListButtons LinkListButtonsFor(int rows, int current);

} // namespace cairn
