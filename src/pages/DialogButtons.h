#pragma once
// The column of OK, Cancel and Help buttons that dialogs put on their right.
// Cancel rejects the dialog, Help opens the dialog's help topic; OK is for
// the dialog to connect.

class QDialog;
class QLayout;
class QPushButton;
class QVBoxLayout;

namespace cairn {

// Where the dialogs differ: the note dialogs caption Help "&Help" and
// have no default button until the dialog says so; the field and link list
// dialogs caption it "Help" and make OK the default; the field properties
// dialog and the allowed-strings editor show the program's help picture
// instead, with the caption as its tooltip.
struct ButtonColumnLook {
    const char *helpCaption;
    bool okDefault;
    bool helpPicture = false;
};
inline constexpr ButtonColumnLook NoteDialogLook{"&Help", false};
inline constexpr ButtonColumnLook FieldDialogLook{"Help", true};
inline constexpr ButtonColumnLook PictureHelpLook{"Help", true, true};

// The column "&OK", "&Cancel", Help, from the top, with room below.
QVBoxLayout *NewButtonColumn(QDialog *dialog, QPushButton *&ok, QPushButton *&cancel, QPushButton *&help,
                             ButtonColumnLook look = NoteDialogLook);
// The dialog's layout: contents at the left, the column at the right.
void LayOutWithButtons(QDialog *dialog, QLayout *contents, QPushButton *&ok, QPushButton *&cancel,
                       QPushButton *&help, ButtonColumnLook look = FieldDialogLook);

} // namespace cairn
