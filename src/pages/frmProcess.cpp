/*
 * Builds the progress window and ties the main window's lock to its lifetime: the constructor
 * disables the frame controls the host gives and every command in their menus, and the destructor
 * turns them back on. Cancel, Escape and the close box only set ProcessCancel, so the window stays
 * open until whoever created it destroys it. enableMain notes each command's enabled state before
 * switching it off, so restoring can give back the same state.
 */
#include "pages/frmProcess.h"

#include "pages/PageHost.h"
#include "pages/ProgramState.h"

#include <QCloseEvent>
#include <QLabel>
#include <QAction>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace cairn {

frmProcess::frmProcess(PageHost &host) : QDialog(host.DialogParent())
{
    // Kept as QPointers, so a control destroyed while the window is shown is skipped rather than
    // touched.
    for (QWidget *control : host.FrameControls())
        m_frame.append(control);
    setObjectName(QStringLiteral("frmProcess"));
    setWindowTitle(QStringLiteral("Please wait..."));
    setWindowModality(Qt::NonModal);
    auto *layout = new QVBoxLayout(this);
    txtInfo = new QLabel(this);
    txtInfo->setObjectName(QStringLiteral("txtInfo"));
    txtInfo->setMinimumWidth(320);
    pbProcess = new QProgressBar(this);
    pbProcess->setObjectName(QStringLiteral("pbProcess"));
    pbProcess->setTextVisible(false);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    layout->addWidget(txtInfo);
    layout->addWidget(pbProcess);
    layout->addWidget(cmdCancel, 0, Qt::AlignRight);
    connect(cmdCancel, &QPushButton::clicked, this, &frmProcess::cmdCancel_Click);
    enableMain(false);
}

frmProcess::~frmProcess() { enableMain(true); }

void frmProcess::cmdCancel_Click() { programState().ProcessCancel = true; }

void frmProcess::reject() { cmdCancel_Click(); }

void frmProcess::closeEvent(QCloseEvent *event)
{
    // Closing the window is a Cancel; the operation unloads it.
    cmdCancel_Click();
    event->ignore();
}

void frmProcess::enableMain(bool on)
{
    if (!on) {
        // A disabled menu bar still lets its shortcuts through, so every
        // command is switched off one by one; their states are noted first,
        // before disabling the menu bar greys its menus too.
        QList<QAction *> pending;
        for (const QPointer<QWidget> &control : std::as_const(m_frame))
            if (control)
                pending += control->actions();
        // Breadth-first walk: a submenu's actions are appended to pending, so commands in nested
        // menus at any depth are reached too.
        while (!pending.isEmpty()) {
            QAction *action = pending.takeFirst();
            if (QMenu *menu = action->menu())
                pending += menu->actions();
            m_commands.append({action, action->isEnabled()});
        }
    }
    for (const QPointer<QWidget> &control : std::as_const(m_frame))
        if (control)
            control->setEnabled(on);
    for (const auto &command : std::as_const(m_commands))
        if (command.first)
            command.first->setEnabled(on && command.second);
    if (on)
        m_commands.clear();
}

} // namespace cairn
