/*
 * Lets the user set, change or remove the password held in the lock data. The old password is
 * asked for only when one is already set, and the new one must be typed twice. On OK the change
 * goes into the program state and is then written to the lock file.
 */
#include "shell/frmPassword.h"

#include "pages/ProgramState.h"
#include "platform/Platform.h"
#include "shell/LockFile.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace cairn {

frmPassword::frmPassword(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPassword"));
    setWindowTitle(QStringLiteral("Set Password"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    auto makeBox = [this](const char *name) {
        auto *box = new QLineEdit(this);
        box->setObjectName(QLatin1String(name));
        box->setEchoMode(QLineEdit::Password);
        return box;
    };
    txtOld = makeBox("txtOld");
    txtNew = makeBox("txtNew");
    txtConfirm = makeBox("txtConfirm");
    lblOld = new QLabel(QStringLiteral("&Old password:"), this);
    lblOld->setBuddy(txtOld);
    form->addRow(lblOld, txtOld);
    form->addRow(QStringLiteral("&New password:"), txtNew);
    form->addRow(QStringLiteral("&Confirm new password:"), txtConfirm);
    layout->addLayout(form);
    auto *note = new QLabel(QStringLiteral("Leave the new password empty to remove the password and the lock."), this);
    note->setWordWrap(true);
    layout->addWidget(note);
    auto *buttons = new QDialogButtonBox(this);
    cmdOK = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    cmdCancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cmdOK->setDefault(true);
    layout->addWidget(buttons);
    connect(cmdOK, &QPushButton::clicked, this, &frmPassword::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    // The lock data comes from the program state, so the old-password row shows only when the
    // state already holds a password. Focus goes to the first visible box.
    const bool hasPassword = LockFromState(programState()).hasPassword();
    lblOld->setVisible(hasPassword);
    txtOld->setVisible(hasPassword);
    (hasPassword ? txtOld : txtNew)->setFocus();
}

void frmPassword::cmdOK_Click()
{
    ProgramState &st = programState();
    const LockData current = LockFromState(st);
    // A wrong old password keeps the dialog open and selects the text for retyping, and nothing is
    // changed.
    if (current.hasPassword() && !CheckPassword(current, txtOld->text())) {
        MsgBox(this, QStringLiteral("Wrong password."), MsgButtons::Ok, MsgIcon::Critical);
        txtOld->selectAll();
        txtOld->setFocus();
        return;
    }
    // The new boxes are compared only after the old password passes. An empty new and confirm pair
    // passes this check and removes the password.
    if (txtNew->text() != txtConfirm->text()) {
        MsgBox(this, QStringLiteral("The new password and its confirmation are not the same."),
               MsgButtons::Ok, MsgIcon::Warning);
        txtConfirm->selectAll();
        txtConfirm->setFocus();
        return;
    }
    // A new password starts unlocked; an empty one removes password and lock.
    ChangePassword(st, txtNew->text());
    // A failed write only warns. The state already holds the change, and the dialog still closes
    // as accepted.
    if (!WriteLockChanges(LockFilePath(), st))
        MsgBox(this, QStringLiteral("Cannot write the lock file ") + LockFilePath() + u'.',
               MsgButtons::Ok, MsgIcon::Warning);
    accept();
}

} // namespace cairn
