#pragma once
// What the main window asks of a page kind. Each node kind (folder, note,
// list, album, hyperlink) is one class that owns its nodes' contents, the
// one view that shows the selected node's, its page toolbar and commands,
// and its part of the menus and of the Insert and Delete keys. The main
// window reaches a kind only through this interface and PageKinds.

#include "pages/PageExport.h"
#include "pages/PageFind.h"
#include "tree/Document.h"

#include <QIcon>
#include <QObject>
#include <QString>
#include <QStringList>

class QAbstractItemModel;
class QAction;
class QToolBar;
class QTreeView;
class QWidget;

namespace cairn {

class PageHost;
class TreeNode;
class WizardItems;

// What the node wizard collected for a new node beyond its parent, name,
// icon and note box; each kind reads its own part.
struct WizardNode {
    QString filePath;          // Note: the text file to read into it (empty: none)
    bool styleChosen = false;  // Note: `style` instead of the default font
    NoteBody style;            // Note: the chosen font and colour
    bool listMode = false;     // Album: held in list mode
    QList<ListColumn> columns; // List: its columns, in order
    QList<AlbumPicture> pictures; // Album: the pictures with their titles
    QList<LinkRow> links;      // Hyperlink: its links as stored ("mailto:" before an address)
    QWidget *window = nullptr; // the wizard, which the kind's own windows stand over
};

class PageKind : public QObject {
    Q_OBJECT

public:
    explicit PageKind(PageHost &host);
    ~PageKind() override;

    virtual long kind() const = 0;
    // The page (its toolbar and its view) in the main window's page area.
    virtual QWidget *page() const = 0;

    // The stored body of a new node of this kind.
    virtual NodeBody newBody() const { return {}; }
    // The running counter that gives this kind's keys and page indexes;
    // New and Open start it again.
    long &counter() { return m_counter; }
    // A new node of this kind starts in its list form (",low" in its tag).
    virtual bool newInListMode() const { return false; }
    // True while an element of this kind holds the page index.
    virtual bool holdsIndex(int) const { return false; }

    // Makes the node's contents from its stored body when it has none.
    virtual void load(TreeNode &) {}
    // Shows the node's contents in the view (load has run).
    virtual void show(TreeNode &node) = 0;
    // The page area turns to another kind.
    virtual void leave() {}
    // The node is deleted: its contents go.
    virtual void destroy(const TreeNode &) {}
    // The document is closed: every node's contents go.
    virtual void releaseAll() {}
    // Nodes were deleted: what the kind keeps for keys no longer in the
    // store goes.
    virtual void nodesDeleted() {}
    // A node of this kind is being read from a document (stored is its
    // package, which the kind may put in another stored form). False when
    // the document must be read again with every kind in its low-memory
    // form, which lowMemory asks for.
    virtual bool reading(DocNode &, bool /*lowMemory*/) { return true; }

    // True when the node's contents changed since they were read or saved.
    virtual bool isEdited(const TreeNode &) const { return false; }
    // The node's contents in stored form (asked only of edited nodes).
    virtual NodeBody collect(const TreeNode &) const { return {}; }
    // The node's contents were written: they count as unedited again.
    virtual void saved(const TreeNode &) {}

    // Its part of SetMenus: enables its own commands while node (the
    // selected node, nullptr when none) is of its kind, else disables them.
    virtual void setMenus(const TreeNode *) {}
    // The kind's find position (0 when Find Next has nothing to go on from).
    virtual long findPosition(const TreeNode &) const { return 0; }
    // Its part of Find: the find dialog's mode on its page (0: none), set
    // by Tools > Find, which first lets the kind prepare its page.
    virtual long findMode() const { return 0; }
    virtual void beforeFind() {}
    // The contents of node's page, shown, as the find commands search them.
    virtual PageFindData findData(const TreeNode &) const { return {}; }
    // A search of node's page came to outcome: the kind takes its new find
    // position, shows what was found and gives the focus as after a find.
    virtual void applyFind(const TreeNode &, const FindOutcome &) {}
    // File > Export works on nodes of this kind.
    virtual bool exportable() const { return false; }
    // What File > Export takes from the selected node of this kind.
    virtual ExportSource exportSource() const { return {}; }

    // The node wizard's Finish. The stored body a new node of this kind
    // starts with; false when its contents cannot be had (a file to read),
    // and then nothing is created.
    virtual bool wizardBody(const WizardNode &, NodeBody *body)
    {
        *body = newBody();
        return true;
    }
    // The wizard created the node (selected, its page shown): what fills it
    // beyond its body.
    virtual void wizardCreated(const QString & /*key*/, const WizardNode &) {}
    // The wizard's page of the rows a new node of this kind starts with,
    // made in parent, which owns it; the kind's dialogs for the rows stand
    // over parent's window. nullptr for a kind without such rows.
    virtual WizardItems *wizardItems(QWidget * /*parent*/, PageHost & /*host*/) { return nullptr; }

    // Edit > Properties on a node of this kind.
    virtual void showProperties(const QString &) {}
    // Tools > Change Case while a node of this kind is selected.
    virtual void changeCase() {}
    // The node the page's chosen item stands for (a folder page's icon)
    // while the page is shown; empty when none.
    virtual QString chosenItemKey() const { return {}; }
    // A widget of the kind's own that the main window keeps at the right
    // end of the note-box area (nullptr: none), and whether the node shown
    // now wants it there.
    virtual QWidget *notePreview() const { return nullptr; }
    virtual bool showsNotePreview() const { return false; }
    // Insert and Delete while the page's own list has the focus.
    virtual void insertKey() {}
    virtual void deleteKey() {}

Q_SIGNALS:
    // The user chose an item of the shown page (chosenItemKey tells which):
    // the properties command works on it until the tree is clicked or
    // another page is shown.
    void pageItemChosen();

protected:
    // The buttons every page toolbar shares: "Find" and "FindNext" run the
    // Tools menu's find commands, "Export" File > HTML Export. False for
    // any other button.
    bool sharedButton(QAction *button);
    // Enables the toolbar's "FindNext" by the kind's find position while
    // node is of this kind.
    void enableFindNext(const TreeNode *node, QToolBar *toolbar);

    PageHost &m_host;

private:
    long m_counter = 0;
};

// A page toolbar: one button per key (an empty key, or one that starts
// with "Sep", is a separator), each with its picture, in the order given.
QToolBar *NewPageToolbar(QWidget *parent, const QString &name, const QStringList &keys);
// The keys of each page toolbar in their order. The pages are built from
// them and the tutorial pictures them.
extern const QStringList AlbumToolbarKeys;
extern const QStringList NoteToolbarKeys;
extern const QStringList HyperToolbarKeys;
extern const QStringList ListToolbarKeys;
// The picture of a page toolbar's button by its key.
QIcon PageButtonIcon(const QString &key);
// Lays out a page: its toolbar above its view.
void StackPage(QWidget *page, QToolBar *toolbar, QWidget *view);
// Shows model (nullptr: none) in a table view. The view makes a selection
// for every model it is given and does not delete the ones it leaves; this
// does, so showing page after page leaves no objects behind.
void ShowModel(QTreeView *view, QAbstractItemModel *model);
// The toolbar's button with the given key, or nullptr.
QAction *ToolbarButton(const QToolBar *toolbar, const QString &key);
// Enables or disables an action that may not exist.
void EnableAction(QAction *action, bool on);

} // namespace cairn
