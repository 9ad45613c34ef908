#pragma once
// What tests and benchmarks reach of the main window beyond its widgets: the
// page kinds, as the kinds' own dialogs reach them (PageHost::KindOf), the
// note boxes by their object name, and the menu commands as a user runs them.

#include "WindowParts.h"
#include "album/AlbumPage.h"
#include "folder/FolderPage.h"
#include "list/ListPage.h"
#include "notelink/HyperPage.h"
#include "notelink/NotePage.h"
#include "shell/DocumentSession.h"
#include "shell/NodeTree.h"
#include "shell/NoteBoxes.h"
#include "shell/frmMain.h"
#include "tree/NodeModel.h"

namespace cairn::test {

inline FolderPage &Folders(frmMain &main) { return *static_cast<FolderPage *>(main.KindOf(KindFolder)); }
inline NotePage &Notes(frmMain &main) { return *static_cast<NotePage *>(main.KindOf(KindNote)); }
inline ListPage &Lists(frmMain &main) { return *static_cast<ListPage *>(main.KindOf(KindList)); }
inline AlbumPage &Albums(frmMain &main) { return AlbumPage::of(main); }
inline HyperPage &Links(frmMain &main) { return HyperPage::of(main); }
inline NoteBoxes &Boxes(frmMain &main) { return *Part<NoteBoxes>(main, QStringLiteral("NoteBoxes")); }

// Runs a menu command ("mnuNodeNote") as a click on it does; the test stops
// when the command is disabled.
inline void Trigger(const QObject &window, const QString &command)
{
    QAction *action = Action(window, command);
    if (!action->isEnabled())
        qFatal("%s is disabled", qPrintable(command));
    action->trigger();
}

} // namespace cairn::test
