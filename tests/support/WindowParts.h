#pragma once
// The main window's parts as a user's tool reaches them: by the object
// names they carry ("tvNodes", "mnuFileSave", "tbText.Save", "sbInfo.Info").

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QTreeWidget>
#include <QtGlobal>

namespace cairn::test {

// The window's part of type T with this name; the test stops when there is none.
template <typename T = QAction>
T *Part(const QObject &window, const QString &name)
{
    T *part = window.findChild<T *>(name);
    if (!part)
        qFatal("The window has no %s named %s", T::staticMetaObject.className(), qPrintable(name));
    return part;
}

inline QAction *Action(const QObject &window, const QString &name) { return Part<QAction>(window, name); }
inline QMenu *Menu(const QObject &window, const QString &name) { return Part<QMenu>(window, name); }
inline QToolBar *Toolbar(const QObject &window, const QString &name) { return Part<QToolBar>(window, name); }
inline QTreeWidget *Tree(const QObject &window) { return Part<QTreeWidget>(window, QStringLiteral("tvNodes")); }
// A toolbar's button by its key: Button(w, "tbMain", "Save"). A button that
// runs a menu command is that command's action, named as the menu item.
inline QAction *Button(const QObject &window, const QString &toolbar, const QString &key)
{
    if (QAction *own = window.findChild<QAction *>(toolbar + u'.' + key))
        return own;
    for (QAction *action : Toolbar(window, toolbar)->actions())
        if (action->data().toString() == key)
            return action;
    qFatal("The toolbar %s has no button %s", qPrintable(toolbar), qPrintable(key));
}
// A status bar panel by its key ("Info", "Level", "Time", "2").
inline QString Panel(const QObject &window, const QString &key)
{
    return Part<QLabel>(window, QStringLiteral("sbInfo.") + key)->text();
}

} // namespace cairn::test
