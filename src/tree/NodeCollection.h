#pragma once
// The nodes of the open document, window-free: every node with its key,
// name, tag and icons, its parent and children, and what was read for it
// (note box text and page body) until its widgets take over. The main
// window's tree mirrors it item for item.
//
// Nodes are kept in the order they were added (index 1 is the root, every
// node comes after its parent); a moved subtree is removed and added anew
// at the end. A node is found by its key in constant time.

#include "tree/Document.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace cairn {

struct TreeNode {
    QString Key;
    QString Text;
    QString Tag;
    QString Image;
    QString SelectedImage;
    QString ParentKey;     // empty for the root
    QStringList Children;  // keys, in the order shown under the node

    // What was read or created for the node; the window's widgets replace
    // them once they exist.
    QString StoredNoteBox;
    NodeBody StoredBody;

    long kind() const;
};

class NodeCollection {
public:
    NodeCollection();
    ~NodeCollection();
    NodeCollection(const NodeCollection &) = delete;
    NodeCollection &operator=(const NodeCollection &) = delete;

    int Count() const { return int(m_nodes.size()); }
    void clear();

    // Adds a node as the last child of parentKey (empty for the root, which
    // must come first). Returns nullptr when the key is taken, the parent
    // is unknown, or a second root is given.
    TreeNode *add(const QString &parentKey, const QString &key, const QString &text,
                  const QString &image);

    TreeNode *find(const QString &key);
    const TreeNode *find(const QString &key) const;
    bool contains(const QString &key) const { return m_index.contains(key); }

    // 1-based index in added order; 0 when the key is unknown.
    int Index(const QString &key) const;
    // The node at a 1-based index, or nullptr.
    const TreeNode *at(int index) const;
    TreeNode *at(int index);
    const TreeNode *root() const { return m_nodes.empty() ? nullptr : m_nodes.front().get(); }

    // Names from the root down, joined by "\".
    QString FullPath(const QString &key) const;
    // Levels below the root (the root is 0), counted through the parents.
    int depth(const QString &key) const;
    // Levels below the node to its deepest descendant (0 for a leaf).
    int subtreeHeight(const QString &key) const;
    // True when key is ancestor itself or lies below it.
    bool isInSubtree(const QString &key, const QString &ancestor) const;
    // The node and everything below it, parents before children (pre-order).
    QStringList subtree(const QString &key) const;

    // Removes a node and its subtree (not the root). Returns the removed keys.
    QStringList removeSubtree(const QString &key);

    // The move rules of a drag and drop.
    enum class MoveCheck { Ok, Nothing, TooDeep };
    MoveCheck canMove(const QString &key, const QString &targetKey) const;
    // Moves the subtree under targetKey as its last child; its nodes leave
    // their places in the added order and are added again at the end.
    bool move(const QString &key, const QString &targetKey);

private:
    void reindexFrom(size_t from);

    std::vector<std::unique_ptr<TreeNode>> m_nodes;
    QHash<QString, size_t> m_index; // key -> position in m_nodes
};

} // namespace cairn
