#pragma once
// What the shell's window tests share: a clean start for each case and the
// lock dialog on screen.

#include "shell/LockFile.h"
#include "shell/ProgramState.h"
#include "shell/Settings.h"
#include "shell/frmLock.h"

#include <QApplication>
#include <QFile>

namespace cairn::test {

// Program state, settings file and lock file as on a first start.
inline void StartAfresh()
{
    programState() = ProgramState();
    QFile::remove(Settings::defaultFileName());
    QFile::remove(LockFilePath());
}

// The lock dialog that is shown, or nullptr.
inline frmLock *ShownLock()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *lock = qobject_cast<frmLock *>(w); lock && lock->isVisible())
            return lock;
    }
    return nullptr;
}

} // namespace cairn::test
