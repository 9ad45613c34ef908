#pragma once
// The node wizard's links page of a new Hyperlink: the links in a list under
// the toolbar "tbHyper" (New, Delete, Edit). Links are added and edited
// through "Add link", handed this list.

#include "notelink/LinkDialogState.h"
#include "pages/WizardItems.h"

#include <QWidget>

#include <memory>

class QAction;
class QToolBar;
class QTreeWidget;

namespace cairn {

class PageHost;

// The links page's list as the link dialog sees it: title, target as typed
// (an e-mail address bare) and the kind, shown by its picture.
class LinkListView final : public ReportRows<LinkList, LinkRow> {
public:
    using ReportRows::ReportRows;
    // The columns "Link Name" and "Link Path", several rows selectable.
    static void setUp(QTreeWidget &view);

private:
    LinkRow rowOf(const QTreeWidgetItem &item) const override;
    QTreeWidgetItem *itemOf(const LinkRow &row) const override;
};

class HyperWizardItems final : public QWidget, public WizardItems {
    Q_OBJECT

public:
    HyperWizardItems(QWidget *parent, PageHost &host);
    ~HyperWizardItems() override;

    QWidget *widget() override { return this; }
    void refresh() override { SetLinkButtons(); }
    int count() const override;
    void fill(WizardNode &node) const override;

    QToolBar *tbHyper = nullptr;
    QTreeWidget *lvLinks = nullptr;

    void tbHyper_ButtonClick(QAction *button);
    void lvLinks_DblClick();
    // The toolbar's Delete and Edit, from the rows and the selection.
    void SetLinkButtons();

private:
    // The link dialog over the wizard, on a new row or the selected one.
    void showLink(bool edit);

    PageHost &m_host;
    std::unique_ptr<LinkListView> m_links;
};

} // namespace cairn
