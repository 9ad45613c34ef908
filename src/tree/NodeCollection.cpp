/*
 * Builds a tree of nodes over a list of stored entries. Each TreeNode points back to its
 * collection and to its entry in m_store, and m_nodes lists the added nodes with every parent
 * before its children. Keys are looked up through m_index, which holds positions in m_nodes and
 * reads keys back through KeyAt. A loaded list is handed over with adoptStore and its entries are
 * added with addStored in store order, while add appends new entries. Removed nodes are recycled
 * through m_free, and storeInOrder compacts the store so that entry i belongs to node i.
 */
#include "tree/NodeCollection.h"

#include "tree/NodeModel.h"

#include <QSet>

#include <algorithm>
#include <new>
#include <utility>

namespace cairn {

long TreeNode::kind() const { return GetNodeType(Key()); }

DocNode &TreeNode::entry() const { return m_owner->m_store[m_stored]; }

NodeCollection::NodeCollection() = default;
NodeCollection::~NodeCollection() = default;

qsizetype ChildKeys::indexOf(QStringView key) const
{
    // A linear search by key that gives -1 when no child has it.
    for (qsizetype i = 0; i < size(); ++i)
        if (QStringView(nodes()[i]->Key()) == key)
            return i;
    return -1;
}

void ChildKeys::append(TreeNode *node)
{
    const qint32 count = qint32(size());
    // A null block has no header yet, so size and capacity are set after realloc. Capacity doubles
    // from 2 (2, 4, 8…), and a failed realloc leaves the old block in m_block and throws.
    if (!m_block || count == m_block->capacity) {
        const qint32 capacity = std::max(2, count * 2);
        auto *grown = static_cast<Block *>(std::realloc(m_block, sizeof(Block) + sizeof(TreeNode *) * size_t(capacity)));
        if (!grown)
            throw std::bad_alloc();
        m_block = grown;
        m_block->size = count;
        m_block->capacity = capacity;
    }
    nodes()[count] = node;
    ++m_block->size;
}

void ChildKeys::removeOne(const TreeNode *node)
{
    TreeNode **first = nodes();
    TreeNode **last = first + size();
    TreeNode **at = std::find(first, last, node);
    if (at == last)
        return;
    // Later pointers shift down by one so the children keep their order; the block never shrinks.
    std::move(at + 1, last, at);
    --m_block->size;
}

void NodeCollection::clear()
{
    m_nodes.clear();
    m_pool.clear();
    m_free.clear();
    m_index.clear();
    m_store.clear();
}

QAnyStringView NodeCollection::KeyAt::operator()(qsizetype position) const
{
    // A position past the added nodes is one the adopted index holds for a
    // node of the store still to be added, at its own entry.
    return size_t(position) < c->m_nodes.size() ? c->m_nodes[size_t(position)]->entry().keyView()
                                                : c->m_store[position].keyView();
}

void NodeCollection::adoptStore(QList<DocNode> &&nodes, KeyIndex &&keys)
{
    clear();
    m_store = std::move(nodes);
    m_nodes.reserve(size_t(m_store.size()));
    // A prebuilt index is used only when it holds one key per entry. Otherwise it is left unused,
    // and the index is rebuilt as entries are added, with room reserved up front.
    if (keys.size() == m_store.size())
        m_index = std::move(keys);
    else
        m_index.reserve(m_store.size());
}

const TreeNode *NodeCollection::added(qsizetype position) const
{
    // Gives null for -1 and for positions that the adopted index holds for entries not yet added,
    // so lookups see only added nodes.
    return position >= 0 && size_t(position) < m_nodes.size() ? m_nodes[size_t(position)] : nullptr;
}

QList<DocNode> NodeCollection::takeStore()
{
    // The store is moved out before clear would empty it, and every node is dropped with it.
    QList<DocNode> store = std::move(m_store);
    clear();
    return store;
}

void NodeCollection::setStored(TreeNode &node, const QString &noteBox, NodeBody body)
{
    DocNode &entry = node.entry();
    entry.setNoteBox(noteBox);
    entry.body = std::move(body);
}

QList<DocNode> &NodeCollection::storeInOrder()
{
    // Where each entry goes: a node's entry to its place, leftovers behind.
    std::vector<qsizetype> target(size_t(m_store.size()), -1);
    for (size_t i = 0; i < m_nodes.size(); ++i)
        target[size_t(m_nodes[i]->m_stored)] = qsizetype(i);
    qsizetype next = qsizetype(m_nodes.size());
    for (qsizetype &t : target)
        if (t < 0)
            t = next++;
    // Follows each cycle by swapping. With store [A,B,C], node 0 on C and node 1 on A, target is
    // [1,2,0]; j=0 swaps to [B,A,C] and then [C,A,B], and the resize drops B.
    for (size_t j = 0; j < target.size(); ++j) {
        while (target[j] != qsizetype(j)) {
            const size_t k = size_t(target[j]);
            std::swap(m_store[qsizetype(j)], m_store[qsizetype(k)]);
            std::swap(target[j], target[k]);
        }
    }
    m_store.resize(qsizetype(m_nodes.size()));
    // Each node now sits at its own position in the store.
    for (size_t i = 0; i < m_nodes.size(); ++i)
        m_nodes[i]->m_stored = int(i);
    return m_store;
}

TreeNode *NodeCollection::insert(int stored)
{
    DocNode &entry = m_store[stored];
    TreeNode *parent = nullptr;
    const qsizetype position = qsizetype(m_nodes.size());
    const QAnyStringView key = entry.keyView();
    const qsizetype known = m_index.find(key, KeyAt{this});
    // A key of the adopted index waiting for this very node is no clash.
    if (key.isEmpty() || (known >= 0 && (known != position || stored != position)))
        return nullptr;
    // Only the first node may be a root. Any other node needs a parent that is already added,
    // which keeps parents before children in m_nodes.
    if (const QAnyStringView parentKey = entry.parentKeyView(); parentKey.isEmpty()) {
        if (!m_nodes.empty())
            return nullptr;
    } else {
        parent = const_cast<TreeNode *>(findView(parentKey));
        if (!parent)
            return nullptr;
    }
    TreeNode *node = nullptr;
    // Nodes freed by removeSubtree are reused before the pool grows.
    if (m_free.empty()) {
        node = &m_pool.emplace_back();
    } else {
        node = m_free.back();
        m_free.pop_back();
    }
    node->m_owner = this;
    node->m_stored = stored;
    node->m_position = int(position);
    // A key that the adopted index already holds is not inserted twice.
    if (known < 0)
        m_index.insert(key, position, KeyAt{this});
    m_nodes.push_back(node);
    if (parent)
        parent->Children.append(node);
    return node;
}

TreeNode *NodeCollection::add(const QString &parentKey, const QString &key, const QString &text,
                              const QString &image)
{
    DocNode entry;
    entry.setKey(key);
    // The parent's own key string, so a key made here is held once.
    const TreeNode *parent = find(parentKey);
    entry.setParentKey(parent ? parent->Key() : parentKey);
    entry.setName(text);
    entry.setIcon(image);
    m_store.append(std::move(entry));
    TreeNode *node = insert(int(m_store.size() - 1));
    // A refused entry was the last one appended, so removing it leaves the store as it was.
    if (!node)
        m_store.removeLast();
    return node;
}

TreeNode *NodeCollection::addStored(int index)
{
    return index >= 0 && index < m_store.size() ? insert(index) : nullptr;
}

TreeNode *NodeCollection::find(const QString &key)
{
    return const_cast<TreeNode *>(std::as_const(*this).find(key));
}

const TreeNode *NodeCollection::find(const QString &key) const
{
    return findView(key);
}

const TreeNode *NodeCollection::findView(QAnyStringView key) const
{
    return added(m_index.find(key, KeyAt{this}));
}

int NodeCollection::Index(const QString &key) const
{
    const qsizetype position = m_index.find(key, KeyAt{this});
    // The index holds 0-based positions, but Index and at count from 1, and 0 means not found.
    return added(position) ? int(position) + 1 : 0;
}

const TreeNode *NodeCollection::at(int index) const
{
    return index >= 1 && index <= Count() ? m_nodes[size_t(index - 1)] : nullptr;
}

TreeNode *NodeCollection::at(int index)
{
    return index >= 1 && index <= Count() ? m_nodes[size_t(index - 1)] : nullptr;
}

int NodeCollection::depth(const QString &key) const
{
    const TreeNode *node = find(key);
    if (!node)
        return -1;
    int levels = 0;
    // Counts the ancestors that are found. A missing parent ends the walk, so a broken chain
    // yields the levels found so far.
    while (!node->ParentKey().isEmpty()) {
        node = find(node->ParentKey());
        if (!node)
            break;
        ++levels;
    }
    return levels;
}

int NodeCollection::subtreeHeight(const QString &key) const
{
    const TreeNode *node = find(key);
    if (!node)
        return 0;
    // Iterative, so that a deep chain does not run the stack down.
    int height = 0;
    QList<std::pair<const TreeNode *, int>> stack{{node, 0}};
    while (!stack.isEmpty()) {
        const auto [current, level] = stack.takeLast();
        height = std::max(height, level);
        for (const QString &child : current->Children)
            if (const TreeNode *c = find(child))
                stack.append({c, level + 1});
    }
    return height;
}

bool NodeCollection::isInSubtree(const QString &key, const QString &ancestor) const
{
    // The node itself counts, so a key is in its own subtree; canMove relies on this.
    for (const TreeNode *node = find(key); node; node = find(node->ParentKey())) {
        if (node->Key() == ancestor)
            return true;
    }
    return false;
}

QStringList NodeCollection::subtree(const QString &key) const
{
    QStringList keys;
    if (!find(key))
        return keys;
    // Children are pushed in reverse so the first child is popped first. This gives a preorder
    // list that starts with key.
    QStringList stack{key};
    while (!stack.isEmpty()) {
        const QString current = stack.takeLast();
        keys.append(current);
        const TreeNode *node = find(current);
        for (auto it = node->Children.crbegin(); it != node->Children.crend(); ++it)
            stack.append(*it);
    }
    return keys;
}

void NodeCollection::reindexFrom(size_t from, size_t oldCount)
{
    // Each node still knows the position it had, so the index is told where
    // every position went without looking at a key.
    std::vector<qint32> to(oldCount, -1);
    for (size_t i = from; i < m_nodes.size(); ++i) {
        to[size_t(m_nodes[i]->m_position)] = qint32(i);
        m_nodes[i]->m_position = int(i);
    }
    // Positions before from did not move, and positions at or past oldCount belong to adopted
    // entries not yet added. Removed positions stay -1 in to, but their keys have already left the
    // index.
    m_index.remap([&](qsizetype p) { return size_t(p) < from || size_t(p) >= oldCount ? p : to[size_t(p)]; });
}

QStringList NodeCollection::removeSubtree(const QString &key)
{
    TreeNode *node = find(key);
    // The root, which has an empty parent key, is never removed.
    if (!node || node->ParentKey().isEmpty())
        return {};
    const QStringList keys = subtree(key);
    if (TreeNode *parent = find(node->ParentKey()))
        parent->Children.removeOne(node);

    QSet<const TreeNode *> gone;
    std::vector<TreeNode *> removed;
    size_t first = m_nodes.size();
    for (const QString &k : keys) {
        TreeNode *n = find(k);
        gone.insert(n);
        removed.push_back(n);
        first = std::min(first, size_t(n->m_position));
    }
    // Keys leave the index before their entries are cleared below, because KeyAt reads each key
    // from its entry while comparing.
    for (const QString &k : keys)
        m_index.remove(k, KeyAt{this});
    const size_t count = m_nodes.size();
    // Only positions from first on can hold subtree nodes, and the nodes that stay keep their
    // order.
    m_nodes.erase(std::remove_if(m_nodes.begin() + std::ptrdiff_t(first), m_nodes.end(),
                                 [&](const TreeNode *n) { return gone.contains(n); }),
                  m_nodes.end());
    for (TreeNode *n : removed) {
        // What was stored for the node is not needed any more, and its
        // place goes to the next node added.
        m_store[n->m_stored] = DocNode();
        *n = TreeNode();
        m_free.push_back(n);
    }
    reindexFrom(first, count);
    return keys;
}

NodeCollection::MoveCheck NodeCollection::canMove(const QString &key, const QString &targetKey) const
{
    const TreeNode *node = find(key);
    const TreeNode *target = find(targetKey);
    if (!node || !target || node->ParentKey().isEmpty())
        return MoveCheck::Nothing;
    // Because isInSubtree counts the node itself, a move onto the node itself is refused too.
    if (node->ParentKey() == targetKey || isInSubtree(targetKey, key))
        return MoveCheck::Nothing;
    // Example: a target at depth 3 and a subtree of height 2 put the deepest node at 3 + 1 + 2 =
    // 6, which is refused when MaxDepth is 5.
    if (depth(targetKey) + 1 + subtreeHeight(key) > MaxDepth)
        return MoveCheck::TooDeep;
    return MoveCheck::Ok;
}

bool NodeCollection::move(const QString &key, const QString &targetKey)
{
    if (canMove(key, targetKey) != MoveCheck::Ok)
        return false;
    TreeNode *node = find(key);
    TreeNode *target = find(targetKey);
    const QStringList keys = subtree(key);
    if (TreeNode *parent = find(node->ParentKey()))
        parent->Children.removeOne(node);
    node->entry().setParentKey(target->Key());
    target->Children.append(node);

    // Take the subtree's nodes out of the order and append them, keeping
    // their order among themselves (parents stay before children).
    QSet<const TreeNode *> moving;
    size_t first = m_nodes.size();
    for (const QString &k : keys) {
        const TreeNode *n = find(k);
        moving.insert(n);
        first = std::min(first, size_t(n->m_position));
    }
    // The target is not in the moving part, so it stays before the moved node and parents remain
    // before children.
    std::stable_partition(m_nodes.begin() + std::ptrdiff_t(first), m_nodes.end(),
                          [&](const TreeNode *n) { return !moving.contains(n); });
    // No node is lost, so the old count equals the current size.
    reindexFrom(first, m_nodes.size());
    return true;
}

} // namespace cairn
