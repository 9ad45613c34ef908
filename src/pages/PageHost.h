#pragma once
// What a page kind and its dialogs may ask of the main window: the node
// store and the selected node, the main window's public operations, the few
// frame parts a kind's commands live in, and a parent for dialogs. The main
// window implements it; a kind or dialog never sees more of the window.

#include <QList>
#include <QString>

class QAction;
class QMenu;
class QTextDocument;
class QWidget;

namespace cairn {

class NodeBody;
class NodeCollection;
class PageKind;
class frmCase;

class PageHost {
public:
    virtual ~PageHost() = default;

    // --- The document ---
    virtual NodeCollection &Nodes() = 0;
    // The key of the node selected in the tree (empty when none).
    virtual QString SelectedKey() const = 0;
    // Selects a node in the tree, as a click does.
    virtual void SelectNode(const QString &key) = 0;
    // Gives the tree the keyboard focus.
    virtual void FocusTree() = 0;
    // Makes a node the selected one without showing its page (a command
    // that works on another node for a moment).
    virtual void SelectNodeQuietly(const QString &key) = 0;
    // The tag reading of the selected node when tag is empty (tag receives it).
    virtual int GetTagValue(int which, QString &tag) const = 0;
    // The kind that keeps nodes of this kind number, nullptr for none.
    virtual PageKind *KindOf(long kind) const = 0;

    // --- Edits ---
    // Every edit of a page, a name or a note box.
    virtual void markChanged() = 0;
    // Gives a node a new name, as a rename in the tree does.
    virtual void RenameNode(const QString &key, const QString &name) = 0;
    // Gives a node a new icon in the store and the tree.
    virtual void SetNodeIcon(const QString &key, const QString &icon) = 0;
    // A properties dialog's OK: the node's name and note box, then markChanged.
    virtual void SetNodeNameAndNote(const QString &key, const QString &name, const QString &note) = 0;
    // The node's note box, made when needed.
    virtual QTextDocument *LoadNoteBox(const QString &key) = 0;
    // Adds a node of a kind as the last child of parentKey, with its name,
    // icon, list mode (an album's ",low"), note box and stored body, makes
    // its contents, selects it and marks the document changed; rename starts
    // an in-place rename. The new key, or empty when it cannot be added (the
    // 255-level message is shown).
    virtual QString CreateNode(const QString &parentKey, long kind, const QString &name, const QString &icon,
                               bool listMode, const QString &note, const NodeBody &body, bool rename) = 0;

    // --- The main window's public operations ---
    virtual void SetNode() = 0;
    virtual void SetMenus() = 0;
    virtual void ToolTips(bool Show, bool Wizard, bool AddItem, bool Constraint, bool AddNew) = 0;
    // A status bar panel: by key ("Info", "Level", "Time") or index 2 (page kind).
    virtual void SetPanelText(const QString &key, const QString &text) = 0;
    virtual void SetPanelText(int index, const QString &text) = 0;
    // The commands every page toolbar shares.
    virtual void mnuToolsFind_Click() = 0;
    virtual void mnuToolsFindnext_Click() = 0;
    virtual void mnuFileExport_Click() = 0;

    // --- Frame parts the note kind's commands live in ---
    // The "&Auto" menu, which the note page fills.
    virtual QMenu *AutoMenu() const = 0;
    // Tools > Change Case, enabled on notes.
    virtual QAction *ToolsCaseCommand() const = 0;
    // The case dialog, one for the run: its option and mode carry over.
    virtual frmCase &CaseDialog() = 0;

    // --- Windows ---
    // The parent of dialogs and message boxes.
    virtual QWidget *DialogParent() const = 0;
    // What the progress window disables while an operation runs: the menu
    // bar, the main toolbar and the tree.
    virtual QList<QWidget *> FrameControls() const = 0;
};

} // namespace cairn
