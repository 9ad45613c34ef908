/*
 * Runs the hyperlink pages: it builds the page widget with its toolbar, a wrapping list view and
 * the pop-up link menu, and gives each Hyperlink node a LinkPageModel whose edits mark the host
 * changed. Only one model is attached to the view at a time (m_shown), while commands act on
 * selectedPage(); the view's selection counts only when that page is the shown one, and otherwise
 * commands see no selection. Links are added or edited through frmAddLink on the selected page and
 * removed through removeSelected, and after each command SetLinkButtons refreshes Delete and Edit.
 * Mouse and key events reach the page through eventFilter, installed on the view, its viewport,
 * the toolbar and the toolbar's buttons.
 */
#include "notelink/HyperPage.h"

#include "notelink/HyperWizardItems.h"
#include "notelink/LinkDialogState.h"
#include "notelink/LinkRules.h"
#include "notelink/frmAddLink.h"
#include "notelink/frmHyperPro.h"
#include "pages/ListTexts.h"
#include "platform/Platform.h"
#include "tree/NodeModel.h"

#include <QAction>
#include <QEvent>
#include <QFont>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QToolBar>

#include <algorithm>

namespace cairn {

namespace {

// The selected rows of a view as ranges; counting stops at `enough`.
int countSelected(const QListView *view, int enough)
{
    // Sums the heights of the ranges and stops as soon as the sum reaches `enough`, so the result
    // can exceed it: ranges of 3 and 5 rows with enough = 2 give 3. Callers pass 2 and only need
    // to tell none, one and several apart.
    int count = 0;
    for (const QItemSelectionRange &range : view->selectionModel()->selection()) {
        count += range.height();
        if (count >= enough)
            break;
    }
    return count;
}

// Each range is expanded into its row numbers, in the order the ranges come, so the list is not
// sorted; removeSelected takes its minimum for that reason.
QList<int> selectedRows(const QListView *view)
{
    QList<int> rows;
    for (const QItemSelectionRange &range : view->selectionModel()->selection())
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.append(row);
    return rows;
}

// A hyperlink page as the link dialog writes into it; the view's selection
// is kept only while the view shows the page.
class PageLinks final : public LinkList {
public:
    // m_view is nullptr when the page is not the one shown, and selectOnly then does nothing;
    // m_current is filled in by selectedPageLinks.
    PageLinks(LinkPageModel &model, QListView *view) : m_model(model), m_view(view) {}

    int count() const override { return m_model.rowCount(); }
    // QList::value gives a default-constructed LinkRow for an index outside the list.
    LinkRow row(int index) const override { return m_model.body().links.value(index); }
    int current() const override { return m_current; }
    void remove(int index) override { m_model.removeLink(index); }
    void insert(int at, const QList<LinkRow> &rows) override { m_model.insertLinks(at, rows); }
    void selectOnly(int index) override
    {
        if (!m_view)
            return;
        const QModelIndex at = m_model.index(index, 0);
        // Clearing first and then using ClearAndSelect leaves the row as the only selected one and
        // the current one; scrollTo brings it into view.
        m_view->selectionModel()->clearSelection();
        m_view->selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect);
        m_view->scrollTo(at);
    }

    int m_current = -1;

private:
    LinkPageModel &m_model;
    QListView *m_view;
};

} // namespace

HyperPage &HyperPage::of(PageHost &host) { return *static_cast<HyperPage *>(host.KindOf(KindHyper)); }

HyperPage::HyperPage(PageHost &host) : PageKindOf(host)
{
    picHyperLink = new QWidget;
    picHyperLink->setObjectName(QStringLiteral("picHyperLink"));
    tbHyper = NewPageToolbar(picHyperLink, QStringLiteral("tbHyper"), HyperToolbarKeys);
    connect(tbHyper, &QToolBar::actionTriggered, this, &HyperPage::tbHyper_ButtonClick);
    // The toolbar's buttons follow the list whenever the mouse moves over it.
    tbHyper->setMouseTracking(true);
    // Mouse tracking plus the filter makes MouseMove and Enter over the toolbar and each of its
    // button widgets reach eventFilter, which refreshes Delete and Edit.
    tbHyper->installEventFilter(this);
    for (QAction *button : tbHyper->actions()) {
        if (QWidget *widget = tbHyper->widgetForAction(button)) {
            widget->setMouseTracking(true);
            widget->installEventFilter(this);
        }
    }

    // Each row is its kind's picture and its title; the rows run in columns.
    m_view = new QListView(picHyperLink);
    m_view->setObjectName(QStringLiteral("lvLinks"));
    m_view->setViewMode(QListView::ListMode);
    m_view->setFlow(QListView::TopToBottom);
    m_view->setWrapping(true);
    m_view->setResizeMode(QListView::Adjust);
    // Each column is as wide as its own longest title; items are laid out
    // in batches, so a long page shows its first rows at once.
    m_view->setLayoutMode(QListView::Batched);
    // With batched layout the view lays out 2000 items at a time between event processing.
    m_view->setBatchSize(2000);
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->installEventFilter(this);
    m_surface = m_view->viewport();
    m_surface->installEventFilter(this);
    StackPage(picHyperLink, tbHyper, m_view);

    mnuLink = new QMenu(QStringLiteral("Link"), picHyperLink);
    mnuLink->setObjectName(QStringLiteral("mnuLink"));
    mnuLinkOpen = mnuLink->addAction(QStringLiteral("&Open"), this, &HyperPage::mnuLinkOpen_Click);
    mnuLinkOpen->setObjectName(QStringLiteral("mnuLinkOpen"));
    QFont bold = mnuLinkOpen->font();
    bold.setBold(true);
    mnuLinkOpen->setFont(bold);
    mnuLink->setDefaultAction(mnuLinkOpen);
    mnuLink->addSeparator()->setObjectName(QStringLiteral("mnuLinkDash1"));
    mnuLinkNew = mnuLink->addAction(QStringLiteral("Add &new"), this, &HyperPage::mnuLinkNew_Click);
    mnuLinkNew->setObjectName(QStringLiteral("mnuLinkNew"));
    mnuLinkEdit = mnuLink->addAction(QStringLiteral("&Edit"), this, &HyperPage::mnuLinkEdit_Click);
    mnuLinkEdit->setObjectName(QStringLiteral("mnuLinkEdit"));
    mnuLinkDelete = mnuLink->addAction(QStringLiteral("&Delete"), this, &HyperPage::mnuLinkDelete_Click);
    mnuLinkDelete->setObjectName(QStringLiteral("mnuLinkDelete"));
}

HyperPage::~HyperPage() = default;

long HyperPage::kind() const { return KindHyper; }

bool HyperPage::wizardBody(const WizardNode &choices, NodeBody *body)
{
    *body = NodeBody(HyperBody{choices.links});
    return true;
}

WizardItems *HyperPage::wizardItems(QWidget *parent, PageHost &host) { return new HyperWizardItems(parent, host); }

std::unique_ptr<LinkPageModel> HyperPage::make(const NodeBody &stored)
{
    auto model = std::make_unique<LinkPageModel>(stored.hyper());
    // Any edit of the model, through the dialog or removal, marks the document changed in the
    // host.
    connect(model.get(), &LinkPageModel::edited, this, [this] { m_host.markChanged(); });
    return model;
}

void HyperPage::attach(LinkPageModel *model, const QString &)
{
    m_shown = model;
    // The old selection model is taken before setModel, because afterwards the view answers with
    // the new one.
    QItemSelectionModel *old = m_view->selectionModel();
    m_view->setModel(model);
    // The view makes a selection for every model it is given and keeps the
    // old one; showing page after page must leave nothing behind.
    if (old && old != m_view->selectionModel())
        delete old;
}

LinkPageModel *HyperPage::selectedPage() const
{
    const TreeNode *node = m_host.Nodes().find(m_host.SelectedKey());
    if (!node || node->kind() != KindHyper)
        return nullptr;
    return find(*node);
}

std::unique_ptr<LinkList> HyperPage::selectedPageLinks()
{
    LinkPageModel *page = selectedPage();
    if (!page)
        return nullptr;
    // The view is handed over only for the shown page, and the current row is -1 otherwise, so the
    // dialog never acts on another page's selection.
    auto links = std::make_unique<PageLinks>(*page, page == m_shown ? m_view : nullptr);
    links->m_current = page == m_shown ? currentRow() : -1;
    return links;
}

int HyperPage::currentRow() const
{
    LinkPageModel *page = selectedPage();
    // The current index counts only while it is selected; otherwise the smallest top among the
    // ranges is taken, so ranges starting at rows 7 and 2 give 2, and no selection gives -1.
    if (!page || page != m_shown || !m_view->selectionModel())
        return -1;
    const QModelIndex current = m_view->currentIndex();
    if (current.isValid() && m_view->selectionModel()->isSelected(current))
        return current.row();
    int first = -1;
    for (const QItemSelectionRange &range : m_view->selectionModel()->selection())
        if (first < 0 || range.top() < first)
            first = range.top();
    return first;
}

void HyperPage::setMenus(const TreeNode *node)
{
    enableFindNext(node, tbHyper);
    if (node && node->kind() == KindHyper)
        SetLinkButtons();
}

long HyperPage::findPosition(const TreeNode &) const { return HyperFindIndex; }

long HyperPage::findMode() const { return FindLinks; }

PageFindData HyperPage::findData(const TreeNode &) const
{
    PageFindData data;
    data.form = PageFindData::Rows;
    if (const LinkPageModel *page = selectedPage()) {
        data.rows.reserve(page->rowCount());
        for (const LinkRow &link : page->body().links)
            data.rows.append(QStringList(link.title));
    }
    return data;
}

void HyperPage::applyFind(const TreeNode &, const FindOutcome &outcome)
{
    HyperFindIndex = outcome.position;
    std::unique_ptr<LinkList> links = selectedPageLinks();
    if (!links)
        return;
    if (outcome.found > 0 && outcome.found <= links->count())
        links->selectOnly(int(outcome.found - 1));
    SetLinkButtons();
    m_view->setFocus();
}

void HyperPage::SetLinkButtons()
{
    LinkPageModel *page = selectedPage();
    const int rows = page ? page->rowCount() : 0;
    // For a page that is not shown, or a view without a selection model, the count is 0;
    // countSelected caps the search at 2.
    const int selected = page && page == m_shown && m_view->selectionModel() ? countSelected(m_view, 2) : 0;
    const LinkCommands commands = LinkCommandRule(rows, selected);
    EnableAction(ToolbarButton(tbHyper, QStringLiteral("Delete")), commands.deleteOn);
    EnableAction(mnuLinkDelete, commands.deleteOn);
    EnableAction(ToolbarButton(tbHyper, QStringLiteral("Edit")), commands.editOn);
    EnableAction(mnuLinkEdit, commands.editOn);
}

void HyperPage::tbHyper_ButtonClick(QAction *button)
{
    m_view->setFocus();
    // Buttons for which sharedButton returns true are not dispatched here; the others are told
    // apart by their data key. Menus and link buttons are refreshed in every case.
    if (!sharedButton(button) && selectedPage()) {
        const QString key = button->data().toString();
        if (key == u"New")
            showLinkDialog(0);
        else if (key == u"Edit")
            mnuLinkEdit_Click();
        else if (key == u"Delete")
            deleteAsked();
    }
    m_host.SetMenus();
    SetLinkButtons();
}

void HyperPage::insertKey()
{
    if (!selectedPage())
        return;
    // An edit index of 0 asks the dialog for a new link; Edit passes the row plus one, so row 0
    // becomes 1.
    showLinkDialog(0);
    m_host.SetMenus();
    SetLinkButtons();
}

void HyperPage::deleteKey()
{
    if (LinkPageModel *page = selectedPage(); page && page->rowCount() > 0)
        deleteAsked();
}

void HyperPage::showProperties(const QString &key)
{
    // Only a key of Hyperlink type that is present in the tree opens the properties dialog.
    if (GetNodeType(key) != KindHyper || !m_host.Nodes().contains(key))
        return;
    frmHyperPro dialog(m_host, key);
    dialog.exec();
}

ExportSource HyperPage::exportSource() const
{
    if (const LinkPageModel *page = selectedPage())
        return page->body().links;
    return {};
}

void HyperPage::mnuLinkOpen_Click() { openCurrent(); }

void HyperPage::mnuLinkNew_Click()
{
    if (selectedPage())
        showLinkDialog(0);
}

void HyperPage::mnuLinkEdit_Click()
{
    const int row = currentRow();
    if (row >= 0)
        showLinkDialog(row + 1);
}

void HyperPage::mnuLinkDelete_Click()
{
    if (LinkPageModel *page = selectedPage())
        removeSelected(*page);
}

void HyperPage::showLinkDialog(long editIndex)
{
    frmAddLink dialog(m_host, nullptr, nullptr, LinkTarget::SelectedPage, editIndex);
    dialog.exec();
}

void HyperPage::openCurrent()
{
    LinkPageModel *page = selectedPage();
    const int row = currentRow();
    if (!page || row < 0 || row >= page->rowCount())
        return;
    const LinkRow &link = page->body().links.at(row);
    // ShellFailureText turns the shell's result into text; an empty text means the link opened and
    // no message is shown.
    const QString failure = ShellFailureText(platform().shell->openLink(m_host.DialogParent(), link.target, link.kind));
    if (!failure.isEmpty())
        MsgBox(m_host.DialogParent(), failure, MsgButtons::Ok, MsgIcon::Warning);
}

void HyperPage::deleteAsked()
{
    LinkPageModel *page = selectedPage();
    if (!page)
        return;
    // The count only chooses the question's wording; it is 0 when the page is not the one shown.
    const int selected = page == m_shown ? countSelected(m_view, 2) : 0;
    if (MsgBox(m_host.DialogParent(), LinkDeleteQuestion(selected), MsgButtons::YesNo, MsgIcon::Question,
               QStringLiteral("Deletion confirm")) == MsgAnswer::Yes)
        removeSelected(*page);
    // Status panel 2 is rewritten with the row count whether the answer was Yes or No.
    m_host.SetPanelText(2, EntryCountText(QStringLiteral("Hyperlink ("), page->rowCount()));
    m_host.SetMenus();
    SetLinkButtons();
}

void HyperPage::removeSelected(LinkPageModel &page)
{
    // For a page that is not shown no rows are known, so an empty list goes to removeLinks.
    const QList<int> rows = &page == m_shown ? selectedRows(m_view) : QList<int>();
    const int lowest = rows.isEmpty() ? 0 : *std::min_element(rows.begin(), rows.end());
    page.removeLinks(rows);
    // The row now standing where the first removed one stood becomes current.
    if (&page == m_shown && page.rowCount() > 0 && !rows.isEmpty()) {
        // The first removed position is clamped to the last remaining row: removing rows {2, 4, 5}
        // of 6 leaves 3 rows and row 2 becomes current; removing rows 3 to 5 of 6 gives min(3, 2)
        // = 2, the new last row.
        const QModelIndex at = page.index(std::min(lowest, page.rowCount() - 1), 0);
        m_view->selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect);
    }
}

void HyperPage::mouseReleased(Qt::MouseButton button, const QPoint &at)
{
    LinkPageModel *page = selectedPage();
    // Open is enabled only for a page with rows, before the menu can appear.
    mnuLinkOpen->setEnabled(page && page->rowCount() > 0);
    if (button == Qt::RightButton) {
        // The buttons are set before the menu opens so its Delete and Edit match the selection,
        // and again after it closes because a menu command may have changed the rows.
        SetLinkButtons();
        mnuLink->exec(m_view->viewport()->mapToGlobal(at));
    }
    SetLinkButtons();
}

bool HyperPage::eventFilter(QObject *watched, QEvent *event)
{
    // Releases and double-clicks are taken from the viewport, where the mouse events arrive, not
    // from the view itself.
    if (watched == m_surface) {
        if (event->type() == QEvent::MouseButtonRelease) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            mouseReleased(mouse->button(), mouse->position().toPoint());
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            openCurrent();
        }
    } else if (watched == m_view && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Ctrl+A selects all only with Control alone held; returning true keeps the view from
        // handling the key again.
        if (key->key() == Qt::Key_A && key->modifiers() == Qt::ControlModifier) {
            m_view->selectAll();
            return true;
        }
        // Return or Enter with Shift still opens the link; with Control or Alt the key passes on
        // to the view.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            openCurrent();
            return true;
        }
    } else if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        // Neither the viewport nor the view is the watched object here, so it is the toolbar or
        // one of its buttons.
        SetLinkButtons(); // over the toolbar or one of its buttons
    }
    // Every event, handled above or not, except the two consumed keys, also goes to the base class
    // filter.
    return PageKindOf::eventFilter(watched, event);
}

} // namespace cairn
