#pragma once
// A page kind whose nodes each have one element of contents in a page array
// by page index: what making, dropping, saving and the edited state of those
// elements have in common. A kind says how an element is made from a stored
// body, how it is stored, and how its view shows one.

#include "pages/PageArray.h"
#include "pages/PageHost.h"
#include "pages/PageKind.h"
#include "tree/NodeCollection.h"
#include "tree/NodeModel.h"

namespace cairn {

template <typename Content>
class PageKindOf : public PageKind {
public:
    using PageKind::PageKind;

    bool holdsIndex(int index) const override { return m_pages.holds(index); }

    void load(TreeNode &node) override
    {
        if (!find(node))
            m_pages.insert(node.Key(), pageIndex(node), make(m_host.Nodes().storedBody(node)));
    }

    void show(TreeNode &node) override
    {
        load(node);
        Content *content = find(node);
        attach(content, node.Key());
        m_shownKey = node.Key();
        m_pages.use(node.Key(), [this](const Content &c) { return keep(c); });
    }

    void leave() override
    {
        attach(nullptr, {});
        m_shownKey.clear();
    }

    void destroy(const TreeNode &node) override
    {
        if (node.Key() == m_shownKey)
            leave();
        m_pages.remove(node.Key());
    }

    void releaseAll() override
    {
        leave();
        m_pages.clear();
    }

    bool isEdited(const TreeNode &node) const override
    {
        const Content *content = find(node);
        return content && content->isEdited();
    }
    NodeBody collect(const TreeNode &node) const override
    {
        const Content *content = find(node);
        return content ? bodyOf(*content) : m_host.Nodes().storedBody(node);
    }
    void saved(const TreeNode &node) override
    {
        if (Content *content = find(node))
            content->setEdited(false);
    }

    // Page k's contents while they are made (the selected node's always are).
    Content *element(int index) const { return m_pages.at(index); }
    // The contents of the node with this key, made when needed.
    Content *contentOf(const QString &key)
    {
        TreeNode *node = m_host.Nodes().find(key);
        if (!node || node->kind() != kind())
            return nullptr;
        load(*node);
        return find(*node);
    }
    int madeCount() const { return m_pages.size(); }

protected:
    // An element from the node's stored body; it tells the main window of
    // every edit (markChanged) from then on.
    virtual std::unique_ptr<Content> make(const NodeBody &stored) = 0;
    virtual NodeBody bodyOf(const Content &content) const = 0;
    // True for contents that must stay made: edited ones, which only the
    // page holds until they are saved.
    virtual bool keep(const Content &content) const { return content.isEdited(); }
    // The view shows content (nullptr: nothing) of node.
    virtual void attach(Content *content, const QString &key) = 0;

    static int pageIndex(const TreeNode &node) { return TagValue(TagPage, node.Tag()); }
    Content *find(const TreeNode &node) const { return m_pages.find(node.Key()); }

    PageArray<Content> m_pages;
    QString m_shownKey;
};

} // namespace cairn
