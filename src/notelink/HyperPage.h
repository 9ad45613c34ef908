#pragma once
// The hyperlink pages: one list of links per Hyperlink node by page index
// (lvLinks), shown one at a time in the link view, with the hyperlink toolbar.

#include "notelink/LinkPageModel.h"
#include "tree/PageKindOf.h"

class QTreeView;

namespace cairn {

class HyperPage final : public PageKindOf<LinkPageModel> {
    Q_OBJECT

public:
    explicit HyperPage(frmMain &main);

    long kind() const override;
    QWidget *page() const override { return picHyperLink; }
    NodeBody newBody() const override { return NodeBody(HyperBody()); }
    long &counter() const override;

    void setMenus(const TreeNode *node) override;
    long findPosition(const TreeNode &node) const override;
    bool exportable() const override { return true; }

    // Hyperlink page k, while its contents are made (the selected page's always are).
    LinkPageModel *lvLinks(int index) const { return element(index); }
    // The view that shows the selected page's links.
    QTreeView *view() const { return m_view; }

    QWidget *picHyperLink = nullptr; // holds tbHyper and the view
    QToolBar *tbHyper = nullptr;
    void tbHyper_ButtonClick(QAction *button);

protected:
    std::unique_ptr<LinkPageModel> make(const NodeBody &stored) override;
    NodeBody bodyOf(const LinkPageModel &model) const override { return NodeBody(model.body()); }
    void attach(LinkPageModel *model, const QString &key) override;

private:
    QTreeView *m_view = nullptr;
};

} // namespace cairn
