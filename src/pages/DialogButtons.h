#pragma once
// The column of "&OK", "&Cancel" and "&Help" buttons the note dialogs put on
// their right. Cancel rejects the dialog and Help opens its help; no
// button is a default one until the dialog says so.

class QDialog;
class QPushButton;
class QVBoxLayout;

namespace cairn {

QVBoxLayout *NewButtonColumn(QDialog *dialog, QPushButton *&ok, QPushButton *&cancel, QPushButton *&help);

} // namespace cairn
