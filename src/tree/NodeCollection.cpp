#include "tree/NodeCollection.h"

#include "tree/NodeModel.h"

#include <QSet>

#include <algorithm>
#include <utility>

namespace cairn {

long TreeNode::kind() const { return GetNodeType(Key()); }

DocNode &TreeNode::entry() const { return m_owner->m_store[m_stored]; }

NodeCollection::NodeCollection() = default;
NodeCollection::~NodeCollection() = default;

void NodeCollection::clear()
{
    m_nodes.clear();
    m_index.clear();
    m_store.clear();
}

void NodeCollection::adoptStore(QList<DocNode> &&nodes, QHash<QString, qsizetype> &&keys)
{
    clear();
    m_store = std::move(nodes);
    m_nodes.reserve(size_t(m_store.size()));
    if (keys.size() == m_store.size())
        m_index = std::move(keys);
    else
        m_index.reserve(m_store.size());
}

const TreeNode *NodeCollection::added(qsizetype position) const
{
    return position >= 0 && size_t(position) < m_nodes.size() ? m_nodes[size_t(position)].get() : nullptr;
}

QList<DocNode> NodeCollection::takeStore()
{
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
    for (size_t j = 0; j < target.size(); ++j) {
        while (target[j] != qsizetype(j)) {
            const size_t k = size_t(target[j]);
            std::swap(m_store[qsizetype(j)], m_store[qsizetype(k)]);
            std::swap(target[j], target[k]);
        }
    }
    m_store.resize(qsizetype(m_nodes.size()));
    for (size_t i = 0; i < m_nodes.size(); ++i)
        m_nodes[i]->m_stored = int(i);
    return m_store;
}

TreeNode *NodeCollection::insert(int stored)
{
    DocNode &entry = m_store[stored];
    TreeNode *parent = nullptr;
    const qsizetype position = qsizetype(m_nodes.size());
    const auto known = m_index.constFind(entry.key);
    // A key of the adopted index waiting for this very node is no clash.
    if (entry.key.isEmpty() || (known != m_index.cend() && (*known != position || stored != position)))
        return nullptr;
    if (entry.parentKey.isEmpty()) {
        if (!m_nodes.empty())
            return nullptr;
    } else {
        parent = find(entry.parentKey);
        if (!parent)
            return nullptr;
        entry.parentKey = parent->Key();
    }
    auto node = std::make_unique<TreeNode>();
    node->m_owner = this;
    node->m_stored = stored;
    TreeNode *raw = node.get();
    if (known == m_index.cend())
        m_index.insert(entry.key, position);
    m_nodes.push_back(std::move(node));
    if (parent)
        parent->Children.append(entry.key);
    return raw;
}

TreeNode *NodeCollection::add(const QString &parentKey, const QString &key, const QString &text,
                              const QString &image)
{
    DocNode entry;
    entry.key = key;
    entry.parentKey = parentKey;
    entry.setName(text);
    entry.setIcon(image);
    m_store.append(std::move(entry));
    TreeNode *node = insert(int(m_store.size() - 1));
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
    const auto it = m_index.constFind(key);
    return it == m_index.cend() ? nullptr : added(*it);
}

int NodeCollection::Index(const QString &key) const
{
    const auto it = m_index.constFind(key);
    return it == m_index.cend() || !added(*it) ? 0 : int(*it) + 1;
}

const TreeNode *NodeCollection::at(int index) const
{
    return index >= 1 && index <= Count() ? m_nodes[size_t(index - 1)].get() : nullptr;
}

TreeNode *NodeCollection::at(int index)
{
    return index >= 1 && index <= Count() ? m_nodes[size_t(index - 1)].get() : nullptr;
}

QString NodeCollection::FullPath(const QString &key) const
{
    QStringList names;
    for (const TreeNode *node = find(key); node; node = find(node->ParentKey()))
        names.prepend(node->Text());
    return names.join(u'\\');
}

int NodeCollection::depth(const QString &key) const
{
    const TreeNode *node = find(key);
    if (!node)
        return -1;
    int levels = 0;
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

void NodeCollection::reindexFrom(size_t from)
{
    for (size_t i = from; i < m_nodes.size(); ++i)
        m_index[m_nodes[i]->Key()] = qsizetype(i);
}

QStringList NodeCollection::removeSubtree(const QString &key)
{
    TreeNode *node = find(key);
    if (!node || node->ParentKey().isEmpty())
        return {};
    const QStringList keys = subtree(key);
    if (TreeNode *parent = find(node->ParentKey()))
        parent->Children.removeOne(key);

    const QSet<QString> gone(keys.cbegin(), keys.cend());
    size_t first = m_nodes.size();
    QList<int> stored;
    for (const QString &k : keys) {
        const size_t position = size_t(m_index.value(k));
        first = std::min(first, position);
        stored.append(m_nodes[position]->m_stored);
    }
    for (const QString &k : keys)
        m_index.remove(k);
    const auto end = std::remove_if(m_nodes.begin() + std::ptrdiff_t(first), m_nodes.end(),
                                    [&](const std::unique_ptr<TreeNode> &n) { return gone.contains(n->Key()); });
    m_nodes.erase(end, m_nodes.end());
    reindexFrom(first);
    // What was stored for the removed nodes is not needed any more.
    for (int i : stored)
        m_store[i] = DocNode();
    return keys;
}

NodeCollection::MoveCheck NodeCollection::canMove(const QString &key, const QString &targetKey) const
{
    const TreeNode *node = find(key);
    const TreeNode *target = find(targetKey);
    if (!node || !target || node->ParentKey().isEmpty())
        return MoveCheck::Nothing;
    if (node->ParentKey() == targetKey || isInSubtree(targetKey, key))
        return MoveCheck::Nothing;
    if (depth(targetKey) + 1 + subtreeHeight(key) > MaxDepth)
        return MoveCheck::TooDeep;
    return MoveCheck::Ok;
}

bool NodeCollection::move(const QString &key, const QString &targetKey)
{
    if (canMove(key, targetKey) != MoveCheck::Ok)
        return false;
    TreeNode *node = find(key);
    const QStringList keys = subtree(key);
    if (TreeNode *parent = find(node->ParentKey()))
        parent->Children.removeOne(key);
    node->entry().parentKey = targetKey;
    find(targetKey)->Children.append(key);

    // Take the subtree's nodes out of the order and append them, keeping
    // their order among themselves (parents stay before children).
    size_t first = m_nodes.size();
    for (const QString &k : keys)
        first = std::min(first, size_t(m_index.value(k)));
    const QSet<QString> moving(keys.cbegin(), keys.cend());
    std::stable_partition(m_nodes.begin() + std::ptrdiff_t(first), m_nodes.end(),
                          [&](const std::unique_ptr<TreeNode> &n) { return !moving.contains(n->Key()); });
    reindexFrom(first);
    return true;
}

} // namespace cairn
