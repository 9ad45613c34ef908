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
class LinkListView final : public LinkList {
public:
    explicit LinkListView(QTreeWidget &view) : m_view(view) {}
    // The columns "Link Name" and "Link Path", several rows selectable.
    static void setUp(QTreeWidget &view);

    int count() const override;
    LinkRow row(int index) const override;
    QList<LinkRow> rows() const;
    int current() const override { return SelectedCurrentRow(m_view); }
    void remove(int index) override;
    void insert(int at, const QList<LinkRow> &rows) override;
    void selectOnly(int index) override;

private:
    QTreeWidget &m_view;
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
