#pragma once
// What the shell's window tests share: a clean start for each case, a loaded
// main window, a password, the lock dialog on screen and closing up.

#include "shell/LockFile.h"
#include "pages/ProgramState.h"
#include "shell/Settings.h"
#include "shell/frmLock.h"
#include "shell/frmMain.h"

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

// A main window after its load with no document given.
struct LoadedMain : frmMain {
    LoadedMain() { Form_Load(QString()); }
};

// A lock with the password set, locked or not.
inline LockData PasswordLock(const QString &password, bool locked = false)
{
    LockData d = MakePassword(password);
    d.locked = locked;
    return d;
}

// Closes every window with nothing left to save.
inline void CloseAll()
{
    programState().Saved = true;
    for (QWidget *w : QApplication::topLevelWidgets())
        w->close();
    QApplication::processEvents();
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
