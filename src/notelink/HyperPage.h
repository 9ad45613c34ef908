#pragma once
// The hyperlink pages: one list of links per Hyperlink node by page index
// (lvLinks), shown one at a time in the link view, with the hyperlink
// toolbar and the pop-up link menu.

#include "notelink/LinkPageModel.h"
#include "pages/PageKindOf.h"

#include <memory>

class QListView;
class QMenu;

namespace cairn {

class LinkList;

class HyperPage final : public PageKindOf<LinkPageModel> {
    Q_OBJECT

public:
    explicit HyperPage(PageHost &host);
    // The host's hyperlink kind.
    static HyperPage &of(PageHost &host);
    ~HyperPage() override;

    long kind() const override;
    QWidget *page() const override { return picHyperLink; }
    NodeBody newBody() const override { return NodeBody(HyperBody()); }
    // The node wizard's Hyperlink: its links in order.
    bool wizardBody(const WizardNode &choices, NodeBody *body) override;
    // The wizard's links page.
    WizardItems *wizardItems(QWidget *parent, PageHost &host) override;

    void setMenus(const TreeNode *node) override;
    // Where Find Next goes on from (0: nowhere).
    long HyperFindIndex = 0;
    long findPosition(const TreeNode &node) const override;
    long findMode() const override;
    // The links by title.
    PageFindData findData(const TreeNode &node) const override;
    // A found link becomes the current and only selected one, in view.
    void applyFind(const TreeNode &node, const FindOutcome &outcome) override;
    bool exportable() const override { return true; }
    // The HTML export dialog of the selected page.
    ExportSource exportSource() const override;
    void insertKey() override;
    void deleteKey() override;
    void showProperties(const QString &key) override;

    // Hyperlink page k's model, while made (the selected page's always is).
    // It is named after the page array the tag's index counts in; it gives a
    // model, not a list view.
    LinkPageModel *lvLinks(int index) const { return element(index); }
    // The view that shows the selected page's links.
    QListView *view() const { return m_view; }
    // The selected node's page as a list the link dialog writes into;
    // nullptr unless a Hyperlink node is selected.
    std::unique_ptr<LinkList> selectedPageLinks();

    QWidget *picHyperLink = nullptr; // holds tbHyper and the view
    QToolBar *tbHyper = nullptr;
    QMenu *mnuLink = nullptr;
    QAction *mnuLinkOpen = nullptr;
    QAction *mnuLinkNew = nullptr;
    QAction *mnuLinkEdit = nullptr;
    QAction *mnuLinkDelete = nullptr;

    void tbHyper_ButtonClick(QAction *button);
    void mnuLinkOpen_Click();
    void mnuLinkNew_Click();
    void mnuLinkEdit_Click();
    void mnuLinkDelete_Click();
    // Delete and Edit of the toolbar and the menu follow the rows and the selection.
    void SetLinkButtons();

    // The row the commands act on: the current one while it is selected,
    // else the first selected row; -1 when none.
    int currentRow() const;

protected:
    std::unique_ptr<LinkPageModel> make(const NodeBody &stored) override;
    NodeBody bodyOf(const LinkPageModel &model) const override { return NodeBody(model.body()); }
    void attach(LinkPageModel *model, const QString &key) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The selected node's page, nullptr unless a Hyperlink node is selected.
    LinkPageModel *selectedPage() const;
    void openCurrent();
    void showLinkDialog(long editIndex);
    // Asks, removes on Yes, writes the count; then the menus and buttons.
    void deleteAsked();
    // Removes the selected rows in one step.
    void removeSelected(LinkPageModel &page);
    void mouseReleased(Qt::MouseButton button, const QPoint &at);

    QListView *m_view = nullptr;
    // The view's viewport, kept so that events it gets while the view is
    // taken apart are told apart without asking the view.
    QObject *m_surface = nullptr;
    LinkPageModel *m_shown = nullptr;
};

} // namespace cairn
