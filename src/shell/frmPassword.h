#pragma once
// Tools > Set Password...: the old password when one is set, the new one and
// its confirmation. An empty new password removes the password and the lock.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace cairn {

class frmPassword : public QDialog {
    Q_OBJECT
public:
    explicit frmPassword(QWidget *parent = nullptr);

    QLabel *lblOld = nullptr;
    QLineEdit *txtOld = nullptr;
    QLineEdit *txtNew = nullptr;
    QLineEdit *txtConfirm = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;

public Q_SLOTS:
    void cmdOK_Click();
};

} // namespace cairn
