#pragma once
// What the main window's tree and file tests share: a window on a new store,
// with message boxes and file dialogs scripted, and nodes added as the user
// adds them.

#include "FakePlatform.h"
#include "pages/ProgramState.h"
#include "shell/frmMain.h"
#include "tree/Document.h"
#include "tree/NodeModel.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace cairn::test {

struct MainWindow {
    FakePlatform fake;
    frmMain main;
    MainWindow()
    {
        programState() = ProgramState();
        main.mnuFileNew_Click();
    }
    // Adds a node of a kind under parent (the selected node when empty)
    // with the menu command, and ends the rename it starts.
    QString add(long kind, const QString &parent = QString())
    {
        if (!parent.isEmpty())
            main.SelectNode(parent);
        switch (kind) {
        case KindFolder: main.mnuNodeFolder_Click(); break;
        case KindNote: main.mnuNodeNote_Click(); break;
        case KindList: main.mnuNodeList_Click(); break;
        case KindAlbum: main.mnuNodeAlbum_Click(); break;
        case KindHyper: main.mnuNodeHyper_Click(); break;
        }
        main.tvNodes->closePersistentEditor(main.tvNodes->currentItem());
        return main.SelectedKey();
    }
    // The keys in the order of the node collection (the order written).
    QStringList order() const
    {
        QStringList keys;
        for (int i = 1; i <= main.Nodes().Count(); ++i)
            keys << main.Nodes().at(i)->Key();
        return keys;
    }
    QString tag(const QString &key) const { return main.Nodes().find(key)->Tag(); }
};

// Writes document as name in dir and opens it in the window, as File > Open
// does; the file's path.
inline QString OpenWritten(frmMain &main, const QTemporaryDir &dir, const QString &name, const Document &document)
{
    const QString file = dir.filePath(name);
    QString reason;
    if (WriteDocumentFile(file, document, &reason))
        main.OpenDocument(file);
    return file;
}

// Runs f on the next modal dialog of type D as soon as it is shown.
template <typename D, typename F>
void onDialog(F f)
{
    QTimer::singleShot(0, [f] {
        auto *dialog = qobject_cast<D *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        f(dialog);
    });
}

} // namespace cairn::test
