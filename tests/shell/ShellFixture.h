#pragma once
// What the shell's window tests share: a clean start for each case, a loaded
// main window and its parts by name, the lock file as written, modal dialogs
// answered from a timer, the lock dialog on screen and closing up.

#include "FakePlatform.h"
#include "MainParts.h"

#include "pages/ProgramState.h"
#include "shell/LockFile.h"
#include "shell/Settings.h"
#include "shell/frmLock.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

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

// View > the mode's item (1 tree, page and note box; 2 tree and page; 3 page only).
inline QAction *ViewItem(const QObject &w, int mode)
{
    return Action(w, QStringLiteral("mnuViewMode%1").arg(mode));
}

inline LockData LockOnDisk()
{
    LockData d;
    ReadLockFile(LockFilePath(), &d);
    return d;
}

// Shown and active, as a window a user is about to type into.
inline void ShowActive(QWidget *w)
{
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
}

// Runs `act` on the modal window of class T each time one is up, until it
// returns false; `*runs` counts the runs.
template <typename T>
void WhenModal(std::function<bool(T *)> act, int *runs)
{
    *runs = 0;
    auto *timer = new QTimer(qApp);
    const int expected = ExpectModal(T::staticMetaObject);
    QObject::connect(timer, &QObject::destroyed, [expected] { EndExpecting(expected); });
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act, runs] {
        auto *w = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!w)
            return;
        ++*runs;
        if (!act(w))
            timer->deleteLater();
    });
    timer->start();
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
