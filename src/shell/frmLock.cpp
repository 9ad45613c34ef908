/*
 * Runs the password dialog of the lock. OK checks the entry against the lock kept in programState
 * and, on a match, clears the lock, records the unlock, writes the lock changes and, in Running
 * mode, has the session bring its windows back. Cancel, Esc and the title-bar close all go through
 * cmdCancel_Click, and m_done marks an ending that closeEvent lets pass.
 */
#include "shell/frmLock.h"

#include "pages/ProgramState.h"
#include "platform/Platform.h"
#include "shell/LockFile.h"
#include "shell/DocumentSession.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace cairn {

// The hints leave a title bar with only a close button; only StartUp mode makes the dialog modal.
frmLock::frmLock(Mode mode, DocumentSession *session, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint),
      m_mode(mode), m_session(session)
{
    setObjectName(QStringLiteral("frmLock"));
    setWindowTitle(ProductName);
    auto *layout = new QVBoxLayout(this);
    lblPrompt = new QLabel(QStringLiteral("The application is locked. Enter the password:"), this);
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    lblPrompt->setBuddy(txtPassword);
    auto *buttons = new QDialogButtonBox(this);
    cmdOK = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    cmdCancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cmdOK->setDefault(true);
    layout->addWidget(lblPrompt);
    layout->addWidget(txtPassword);
    layout->addWidget(buttons);
    connect(cmdOK, &QPushButton::clicked, this, &frmLock::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmLock::cmdCancel_Click);
    setModal(mode == StartUp);
    resize(320, sizeHint().height());
}

void frmLock::cmdOK_Click()
{
    ProgramState &st = programState();
    if (!CheckPassword(LockFromState(st), txtPassword->text())) {
        MsgBox(this, QStringLiteral("Wrong password."), MsgButtons::Ok, MsgIcon::Critical);
        // The wrong entry stays selected, so typing again replaces it.
        txtPassword->selectAll();
        txtPassword->setFocus();
        return;
    }
    ChangeLock(st, false);
    st.UnlockedThisRun = true;
    WriteLockChanges(LockFilePath(), st);
    // Set before accept so any later close event passes straight through.
    m_done = true;
    if (m_mode == Running && m_session)
        m_session->UnlockWindows();
    accept();
}

void frmLock::cmdCancel_Click()
{
    if (m_mode == StartUp) {
        m_done = true;
        QDialog::reject();
        return;
    }
    // Closing the main window asks about unsaved changes; when it stays
    // open, so does the lock.
    if (m_session && !m_session->window()->close())
        return;
    m_done = true;
    QDialog::reject();
}

void frmLock::reject() { cmdCancel_Click(); } // Esc

void frmLock::Dismiss()
{
    m_done = true;
    QDialog::reject();
}

void frmLock::closeEvent(QCloseEvent *event)
{
    if (m_done) {
        event->accept();
        return;
    }
    // The title bar's close acts as Cancel; the event is ignored when Cancel left the dialog open.
    cmdCancel_Click();
    if (m_done)
        event->accept();
    else
        event->ignore();
}

} // namespace cairn
