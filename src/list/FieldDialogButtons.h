#pragma once
// The button column of the field dialogs: "&OK" (the default button),
// "&Cancel" and "Help" at the right of the dialog's contents. Help opens
// the dialog's help topic; OK and Cancel are for the dialog to connect.

class QDialog;
class QLayout;
class QPushButton;

namespace cairn {

void LayOutWithButtons(QDialog *dialog, QLayout *contents, QPushButton *&ok, QPushButton *&cancel, QPushButton *&help);

} // namespace cairn
