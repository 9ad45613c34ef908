#pragma once
// The nodes of the open document, window-free: every node with its key,
// name, tag and icon, its parent and children, and what was read for it
// (note box text and page body) until its widgets take over. The main
// window's tree mirrors it.
//
// Nodes are kept in the order they were added (index 1 is the root, every
// node comes after its parent); a moved subtree is removed and added anew
// at the end. A node is found by its key in constant time.
//
// A node's fields live in its entry of the store, a list of document nodes:
// a document that was read becomes the store as it is, so opening copies no
// text and saving writes the store in place.

#include "tree/Document.h"

#include <QString>
#include <QStringList>

#include <cstdlib>
#include <deque>
#include <iterator>
#include <utility>
#include <vector>

namespace cairn {

class NodeCollection;
class TreeNode;

// The keys of a node's children, in the order shown under the node. It holds
// the child nodes and reads each as its key, so a key is stored once.
class ChildKeys {
public:
    class const_iterator {
    public:
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = QString;
        using difference_type = std::ptrdiff_t;
        using pointer = const QString *;
        using reference = const QString &;

        const_iterator() = default;
        reference operator*() const;
        pointer operator->() const { return &**this; }
        const_iterator &operator++()
        {
            ++m_at;
            return *this;
        }
        const_iterator operator++(int) { return const_iterator(m_at++); }
        const_iterator &operator--()
        {
            --m_at;
            return *this;
        }
        const_iterator operator--(int) { return const_iterator(m_at--); }
        bool operator==(const const_iterator &o) const { return m_at == o.m_at; }
        bool operator!=(const const_iterator &o) const { return m_at != o.m_at; }

    private:
        friend class ChildKeys;
        explicit const_iterator(TreeNode *const *at) : m_at(at) {}
        TreeNode *const *m_at = nullptr;
    };
    using const_reverse_iterator = std::reverse_iterator<const_iterator>;

    ChildKeys() = default;
    ChildKeys(const ChildKeys &) = delete;
    ChildKeys &operator=(const ChildKeys &) = delete;
    ChildKeys(ChildKeys &&o) noexcept : m_block(std::exchange(o.m_block, nullptr)) {}
    ChildKeys &operator=(ChildKeys &&o) noexcept
    {
        std::swap(m_block, o.m_block);
        return *this;
    }
    ~ChildKeys() { std::free(m_block); }

    qsizetype size() const { return m_block ? m_block->size : 0; }
    bool isEmpty() const { return size() == 0; }
    const QString &at(qsizetype i) const;
    // The position of a child's key, or -1.
    qsizetype indexOf(QStringView key) const;
    bool contains(QStringView key) const { return indexOf(key) >= 0; }
    QStringList toList() const { return QStringList(begin(), end()); }

    const_iterator begin() const { return const_iterator(nodes()); }
    const_iterator end() const { return const_iterator(nodes() + size()); }
    const_reverse_iterator crbegin() const { return const_reverse_iterator(end()); }
    const_reverse_iterator crend() const { return const_reverse_iterator(begin()); }

private:
    friend class NodeCollection;
    void append(TreeNode *node);
    void removeOne(const TreeNode *node);

    // The count and room, followed by the children: a node without children
    // holds a null pointer alone, and one with some a single block.
    struct Block {
        qint32 size;
        qint32 capacity;
    };
    TreeNode *const *nodes() const { return m_block ? reinterpret_cast<TreeNode *const *>(m_block + 1) : nullptr; }
    TreeNode **nodes() { return m_block ? reinterpret_cast<TreeNode **>(m_block + 1) : nullptr; }
    Block *m_block = nullptr;
};

class TreeNode {
public:
    const QString &Key() const { return entry().key(); }
    const QString &Text() const { return entry().name(); }
    void setText(const QString &text) { entry().setName(text); }
    const QString &Tag() const { return entry().tag(); }
    void setTag(const QString &tag) { entry().setTag(tag); }
    // The icon; a node is shown with the same icon when it is selected.
    const QString &Image() const { return entry().icon(); }
    void setImage(const QString &image) { entry().setIcon(image); }
    const QString &ParentKey() const { return entry().parentKey(); } // empty for the root
    long kind() const;

    ChildKeys Children;

private:
    friend class NodeCollection;
    DocNode &entry() const;
    NodeCollection *m_owner = nullptr;
    int m_stored = -1;   // its entry in the store
    int m_position = -1; // in added order, 0-based
};

inline ChildKeys::const_iterator::reference ChildKeys::const_iterator::operator*() const
{
    return (*m_at)->Key();
}

inline const QString &ChildKeys::at(qsizetype i) const { return nodes()[i]->Key(); }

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
    // is unknown, or a second root is given. The node keeps the parent's own
    // key string, so a large document holds each key once.
    TreeNode *add(const QString &parentKey, const QString &key, const QString &text,
                  const QString &image);

    // Takes the nodes of a read document as the store, and its key index
    // when it holds every node; addStored(i) then adds node i of it with the
    // same checks as add().
    void adoptStore(QList<DocNode> &&nodes, KeyIndex &&keys = {});
    DocNode &storeAt(int index) { return m_store[index]; }
    TreeNode *addStored(int index);
    // Gives the store back (the nodes go), so that a read that stopped
    // half-way can be started again without reading the file again.
    QList<DocNode> takeStore();

    // What was read or created for a node until the widgets take over.
    const QString &storedNoteBox(const TreeNode &node) const { return node.entry().noteBox(); }
    const NodeBody &storedBody(const TreeNode &node) const { return node.entry().body; }
    void setStored(TreeNode &node, const QString &noteBox, NodeBody body);
    // Puts the store in the nodes' order (entry i - 1 for node i) and drops
    // what removed nodes left behind: the document to write, in place.
    QList<DocNode> &storeInOrder();

    TreeNode *find(const QString &key);
    const TreeNode *find(const QString &key) const;
    bool contains(const QString &key) const { return find(key) != nullptr; }

    // 1-based index in added order; 0 when the key is unknown.
    int Index(const QString &key) const;
    // The node at a 1-based index, or nullptr.
    const TreeNode *at(int index) const;
    TreeNode *at(int index);
    const TreeNode *root() const { return m_nodes.empty() ? nullptr : m_nodes.front(); }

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
    friend class TreeNode;
    TreeNode *insert(int stored);
    const TreeNode *findView(QAnyStringView key) const;
    // After the nodes from position from on were reordered or removed (of
    // oldCount nodes before), tells the nodes and the index their positions.
    void reindexFrom(size_t from, size_t oldCount);

    // The key at a position of m_index.
    struct KeyAt {
        const NodeCollection *c;
        QAnyStringView operator()(qsizetype position) const;
    };

    // The nodes in added order. They live in m_pool, which never moves one,
    // so a node found stays where it is until it is removed; a removed
    // node's place is given to the next node added.
    std::vector<TreeNode *> m_nodes;
    std::deque<TreeNode> m_pool;
    std::vector<TreeNode *> m_free;
    // key -> position in m_nodes; after adoptStore() it also holds the
    // nodes of the store still to be added, each at the position it will take.
    KeyIndex m_index;
    const TreeNode *added(qsizetype position) const;
    QList<DocNode> m_store;
};

} // namespace cairn
