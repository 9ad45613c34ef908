#pragma once
// The node tree (tvNodes): its items, made lazily as branches open, the
// selection, in-place rename, drag and drop and the tree's focus rules. It
// mirrors the node collection and tells the main window what happened by
// its signals.

#include <QHash>
#include <QObject>
#include <QString>

class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace cairn {

class NodeCollection;
class TreeNode;

class NodeTree final : public QObject {
    Q_OBJECT

public:
    // view is the tree widget, nodes what it shows, window the parent of
    // its messages.
    NodeTree(QTreeWidget *view, NodeCollection &nodes, QWidget *window);
    ~NodeTree() override;

    // --- Selection ---
    // The key of the node selected in the tree (empty when none).
    QString SelectedKey() const;
    // Selects a node in the tree, as a click does.
    void SelectNode(const QString &key);
    // Makes a node the tree's selected one without showing its page.
    void SelectNodeQuietly(const QString &key);

    // --- Items ---
    // The tree item of a node. Items are made when their parent is first
    // expanded or an item below it is asked for, so a large document does not
    // build one per node; this makes the items down to the node.
    QTreeWidgetItem *NodeItem(const QString &key);
    // The item's text changes; the rename handler brings the node along.
    // False for a node without an item.
    bool RenameNode(const QString &key, const QString &name);
    void SetNodeIcon(const QString &key, const QString &icon);
    // Whether a node may be added under parentKey; false for a node not in
    // the tree, and with the 255-level message when it would get too deep.
    bool MayAddUnder(const QString &parentKey);
    // Adds the node to the collection as parentKey's last child, with its item.
    TreeNode *AddNode(const QString &parentKey, const QString &key, const QString &name, const QString &icon);
    // Shows a node just added: its parent opened, the node selected, then
    // changed(), then an in-place rename when asked for.
    void ShowNew(const QString &key, bool rename);
    // Removes a node and its subtree, items and nodes, the parent becoming
    // the selected node quietly.
    void RemoveNode(const QString &key);
    // Moves a subtree under targetKey as its last child (what a drop does).
    // Refuses with the 255-level message when it would get too deep.
    bool MoveNode(const QString &key, const QString &targetKey);
    // The root's and its children's items, once the collection holds a
    // document; the rest come when shown.
    void ShowRoot();
    // No items and no nodes.
    void Clear();

    // Edit > Rename: an in-place rename of the selected node.
    void mnuNodeRename_Click();
    // The tree got the focus: focused(), showing the page except once after
    // a find, which leaves the page as the find left it.
    void tvNodes_GotFocus();

Q_SIGNALS:
    // Another node is selected, by key, mouse or command.
    void selected();
    // An item was pressed with the mouse.
    void pressed();
    void focused(bool showPage);
    // A node took a new name in the tree.
    void renamed(const QString &key, const QString &name);
    // The tree changed the document (a move, a new node).
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTreeWidgetItem *makeItem(const TreeNode &node);
    void buildChildren(QTreeWidgetItem *item);
    void hideIndicatorIfChildless(QTreeWidgetItem *item);
    // Widens the tree's column to show the node's whole name at its depth.
    void widenFor(const TreeNode &node);
    // Scrolls the tree to the row, sideways only as far as its start needs.
    void keepInView(QTreeWidgetItem *item);
    void itemChanged(QTreeWidgetItem *item, int column);
    bool dragEvent(QEvent *event);
    void dragScroll();
    void tooDeep();

    QTreeWidget *tvNodes;
    NodeCollection &m_nodes;
    QWidget *m_window;
    QHash<QString, QTreeWidgetItem *> m_items;
    bool m_quiet = false;            // selection changes made by the program itself
    QTimer *tmrRename = nullptr;     // reopens an in-place rename left empty (100 ms)
    QString m_renameKey;             // node whose rename is reopened
    QTimer *tmrDragScroll = nullptr; // scrolls the tree during a drag near its edge (200 ms)
    int m_dragScrollStep = 0;        // -1 up, 1 down, 0 none
    QString m_dragKey;               // node being dragged
};

} // namespace cairn
