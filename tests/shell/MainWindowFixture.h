#pragma once
// What the tests over the main window share: a window on a new store, with
// message boxes and file dialogs scripted, nodes added as the user adds them,
// and a folder to save into; a clean start, a loaded window, the lock file as
// written, modal dialogs answered from a timer, the lock dialog and closing up.

#include "FakePlatform.h"
#include "MainParts.h"
#include "pages/ProgramState.h"
#include "shell/LockFile.h"
#include "shell/Settings.h"
#include "shell/frmLock.h"
#include "tree/Document.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <map>

namespace cairn::test {

// Writes document as name in dir and opens it in the window, as File > Open
// does; the file's path, empty when it was not written or not opened.
inline QString OpenWritten(frmMain &main, const QTemporaryDir &dir, const QString &name, const Document &document)
{
    const QString file = dir.filePath(name);
    QString reason;
    return WriteDocumentFile(file, document, &reason) && main.Document().OpenDocument(file) ? file : QString();
}

struct MainWindow {
    FakePlatform fake;
    frmMain main;
    QTemporaryDir dir;
    MainWindow()
    {
        programState() = ProgramState();
        main.Document().mnuFileNew_Click();
    }
    // Adds a node of a kind under parent (the selected node when empty)
    // with the menu command, and ends the rename it starts.
    QString add(long kind, const QString &parent = QString())
    {
        if (!parent.isEmpty())
            main.SelectNode(parent);
        const std::map<long, QString> commands = {{KindFolder, "mnuNodeFolder"}, {KindNote, "mnuNodeNote"},
                                                  {KindList, "mnuNodeList"},     {KindAlbum, "mnuNodeAlbum"},
                                                  {KindHyper, "mnuNodeHyper"}};
        Trigger(main, commands.at(kind));
        Tree(main)->closePersistentEditor(Tree(main)->currentItem());
        return main.SelectedKey();
    }
    QString path(const QString &name) const { return dir.filePath(name); }
    // A file of these bytes in dir; its path.
    QString file(const QString &name, const QByteArray &bytes)
    {
        QFile f(path(name));
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(f.fileName()));
        return f.fileName();
    }
    bool enabled(const QString &action) const { return Action(main, action)->isEnabled(); }
    // Whether each action is enabled, as a string of 1 and 0.
    QString states(const QStringList &actions) const
    {
        QString states;
        for (const QString &a : actions)
            states += Action(main, a)->isEnabled() ? u'1' : u'0';
        return states;
    }
    QString name(const QString &key) { return main.Nodes().find(key)->Text(); }
    // The page shown, and the header above it.
    QWidget *page() const { return Part<QStackedWidget>(main, "picPage")->currentWidget(); }
    QString header() const { return Part<QLabel>(main, "Label2")->text(); }
    // File > Save As, with the dialog answering file.
    void saveAs(const QString &file)
    {
        fake.savePaths.enqueue(file);
        main.Document().mnuFileSaveAs_Click();
    }
    // The keys in the order of the node collection (the order written).
    QStringList order()
    {
        QStringList keys;
        for (int i = 1; i <= main.Nodes().Count(); ++i)
            keys << main.Nodes().at(i)->Key();
        return keys;
    }
    QString tag(const QString &key) { return main.Nodes().find(key)->Tag(); }
    QString open(const QString &name, const Document &document) { return OpenWritten(main, dir, name, document); }
};

// Runs f on the next modal dialog of type D as soon as it is shown.
template <typename D, typename F>
void onDialog(F f)
{
    OnModal<D>([f](D *dialog) { QVERIFY(dialog); f(dialog); });
}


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
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *lock = qobject_cast<frmLock *>(w); lock && lock->isVisible())
            return lock;
    return nullptr;
}

} // namespace cairn::test
