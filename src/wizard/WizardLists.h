#pragma once
// The node wizard's link list as the link dialog sees it.

#include "notelink/LinkDialogState.h"
#include "pages/WizardItems.h"

class QTreeWidget;

namespace cairn {

// The links page's list: title, target as typed (an e-mail address bare)
// and the kind, shown by its picture.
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

} // namespace cairn
