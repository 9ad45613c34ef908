#pragma once
// "Thumbnail rename": a new title for one picture. The dialog only edits
// the text; its opener writes the title where it belongs.

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace cairn {

class frmRename final : public QDialog {
    Q_OBJECT

public:
    // title: the picture's present title, shown selected.
    frmRename(QWidget *parent, const QString &title);

    QLineEdit *txtNewName = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;

    QString newTitle() const;
};

} // namespace cairn
