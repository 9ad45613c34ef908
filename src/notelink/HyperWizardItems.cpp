/*
 * Builds the node wizard's links page: a toolbar with New, Delete and Edit over a two-column list,
 * which a LinkListView wraps so that tree items turn into LinkRow values and back. The toolbar and
 * a double-click both lead to showLink, which opens frmAddLink on the wrapped list with a 1-based
 * row to edit, or 0 to add. After each action, SetLinkButtons sets Delete and Edit again from the
 * row count and the selection. fill hands the rows to WizardHyperBody, which gives each e-mail
 * target its mailto prefix.
 */
#include "notelink/HyperWizardItems.h"

#include "icons/LinkIcons.h"
#include "notelink/LinkRules.h"
#include "notelink/frmAddLink.h"
#include "pages/PageKind.h"

#include <QAction>
#include <QToolBar>
#include <QTreeWidget>

#include <algorithm>

namespace cairn {

namespace {
// The link kind is kept on column 0 under this role, so rowOf can read back what itemOf wrote.
constexpr int KindRole = Qt::UserRole;

void enable(QToolBar *toolbar, const char *key, bool on) { EnableAction(ToolbarButton(toolbar, QString::fromLatin1(key)), on); }
} // namespace

void LinkListView::setUp(QTreeWidget &view)
{
    SetUpReportList(view, {QStringLiteral("Link Name"), QStringLiteral("Link Path")});
}

LinkRow LinkListView::rowOf(const QTreeWidgetItem &item) const
{
    // Column 0 holds the title and column 1 the target; an item without a kind reads back an empty
    // string.
    return {item.text(0), item.text(1), item.data(0, KindRole).toString()};
}

QTreeWidgetItem *LinkListView::itemOf(const LinkRow &link) const
{
    auto *item = new QTreeWidgetItem({link.title, link.target});
    item->setData(0, KindRole, link.kind);
    // The icon only shows the kind; the kind itself stays in the data role for rowOf.
    item->setIcon(0, LinkKindIcon(link.kind));
    return item;
}

HyperWizardItems::HyperWizardItems(QWidget *parent, PageHost &host) : QWidget(parent), m_host(host)
{
    tbHyper = NewPageToolbar(this, QStringLiteral("tbHyper"), {"New", "Delete", "Edit"});
    lvLinks = new QTreeWidget(this);
    lvLinks->setObjectName(QStringLiteral("lvLinks"));
    LinkListView::setUp(*lvLinks);
    // The wrapper is made only after setUp has given the view its columns.
    m_links = std::make_unique<LinkListView>(*lvLinks);
    StackWizardItems(this, tbHyper, lvLinks, [this] { SetLinkButtons(); }, true);
    // Only New starts enabled, because an empty list has nothing to delete or edit.
    enable(tbHyper, "New", true);
    enable(tbHyper, "Delete", false);
    enable(tbHyper, "Edit", false);
    connect(tbHyper, &QToolBar::actionTriggered, this, &HyperWizardItems::tbHyper_ButtonClick);
    connect(lvLinks, &QTreeWidget::itemDoubleClicked, this, &HyperWizardItems::lvLinks_DblClick);
}

HyperWizardItems::~HyperWizardItems() = default;

int HyperWizardItems::count() const { return m_links->count(); }

void HyperWizardItems::fill(WizardNode &node) const { node.links = WizardHyperBody(m_links->rows()).links; }

void HyperWizardItems::SetLinkButtons()
{
    // LinkCommandRule decides both buttons from the row count and the number of selected rows.
    const LinkCommands c = LinkCommandRule(m_links->count(), SelectedRowCount(*lvLinks));
    enable(tbHyper, "Delete", c.deleteOn);
    enable(tbHyper, "Edit", c.editOn);
}

void HyperWizardItems::tbHyper_ButtonClick(QAction *button)
{
    // A null action, or one without data, gives an empty key; it matches no button and only
    // refreshes the buttons.
    const QString key = button ? button->data().toString() : QString();
    if (key == u"New")
        showLink(false);
    else if (key == u"Edit")
        showLink(true);
    else if (key == u"Delete")
        RemoveSelectedRows(*lvLinks, false);
    // This runs after every button, so the buttons also follow the rows that Delete removed.
    SetLinkButtons();
}

void HyperWizardItems::lvLinks_DblClick()
{
    showLink(true);
    SetLinkButtons();
}

void HyperWizardItems::showLink(bool edit)
{
    const int row = SelectedCurrentRow(*lvLinks);
    // Edit needs a selected row; New goes on even when no row is selected.
    if (edit && row < 0)
        return;
    // The dialog takes a 1-based row to edit and 0 to add; for example, the selected row 2 is
    // passed as 3.
    frmAddLink dialog(m_host, window(), m_links.get(), LinkTarget::WizardList, edit ? row + 1 : 0);
    dialog.exec();
}

} // namespace cairn
