/*
 * Lays out the node wizard's item pages and gives their report lists the row operations they
 * share. StackWizardItems puts the toolbar above the list and ties clicks, selection changes and
 * the list's focus to the page's refresh, the focus and Ctrl+A through an ItemListEvents filter
 * owned by the list. The row helpers count the current row as selected only while it really is.
 * RemoveSelectedRows takes rows out from the bottom up, then hands the shifted current index to
 * RowAfterRemoval and SelectOnlyRow to settle which row is current.
 */
#include "pages/WizardItems.h"

#include "pages/ListTexts.h"

#include <QKeyEvent>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace cairn {

WizardItems::~WizardItems() = default;

namespace {

// The list's focus brings the toolbar up to date; Ctrl+A selects every row
// of a list that allows it, and nothing in the others.
class ItemListEvents final : public QObject {
public:
    // Parented to the list, so the filter is deleted along with it.
    ItemListEvents(QTreeWidget *list, std::function<void()> focused, bool selectsAll)
        : QObject(list), m_list(list), m_focused(std::move(focused)), m_selectsAll(selectsAll)
    {
    }

protected:
    // FocusIn only refreshes and is passed on, so the list still takes the focus; Ctrl+A is always
    // consumed, so the list's own select-all never runs where selectsAll is false.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn) {
            m_focused();
        } else if (event->type() == QEvent::KeyPress &&
                   static_cast<QKeyEvent *>(event)->matches(QKeySequence::SelectAll)) {
            if (m_selectsAll)
                m_list->selectAll();
            return true;
        }
        return false;
    }

private:
    QTreeWidget *m_list;
    std::function<void()> m_focused;
    bool m_selectsAll;
};

} // namespace

void StackWizardItems(QWidget *items, QToolBar *toolbar, QTreeWidget *list, const std::function<void()> &refresh,
                      bool selectsAll)
{
    auto *v = new QVBoxLayout(items);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(toolbar);
    v->addWidget(list, 1);
    // Focusing the page widget then focuses the list.
    items->setFocusProxy(list);
    // A click, a key or Ctrl+A changes what is selected.
    QObject::connect(list, &QTreeWidget::itemClicked, items, refresh);
    QObject::connect(list, &QTreeWidget::itemSelectionChanged, items, refresh);
    list->installEventFilter(new ItemListEvents(list, refresh, selectsAll));
}

void SetUpReportList(QTreeWidget &view, const QStringList &columns)
{
    view.setHeaderLabels(columns);
    view.setRootIsDecorated(false);
    view.setUniformRowHeights(true);
    view.setAllColumnsShowFocus(true);
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
}

int SelectedCurrentRow(const QTreeWidget &view)
{
    QTreeWidgetItem *item = view.currentItem();
    // An item can stay current after clearSelection without being selected; that case gives -1, as
    // does having no current item.
    return item && item->isSelected() ? view.indexOfTopLevelItem(item) : -1;
}

int SelectedRowCount(const QTreeWidget &view)
{
    return int(view.selectedItems().size());
}

void RemoveSelectedRows(QTreeWidget &view, bool select)
{
    const int count = view.topLevelItemCount();
    // One flag per row, read before any row goes: removing from the last
    // row up keeps the lower indexes valid.
    std::vector<char> selected(size_t(count), 0);
    for (QTreeWidgetItem *item : view.selectedItems())
        if (const int i = view.indexOfTopLevelItem(item); i >= 0)
            selected[size_t(i)] = 1;
    // Nothing selected: returns before the current row or the updates are touched.
    if (std::find(selected.begin(), selected.end(), 1) == selected.end())
        return;
    QTreeWidgetItem *currentItem = view.currentItem();
    // No current item is treated as row 0; the clamp below keeps -1 from a non-top-level item
    // inside the range.
    const int current = currentItem ? view.indexOfTopLevelItem(currentItem) : 0;
    // Counts the selected rows above the current one. Example: 6 rows, rows 1 and 3 selected,
    // current 4: removedBefore is 2, so after removal the same item stands at row 2; with current
    // 3 (itself selected) it is 1, giving row 2, the row that followed it.
    const int removedBefore = int(std::count(selected.begin(), selected.begin() + std::clamp(current, 0, count), 1));
    // Painting is off while rows are taken, so the list repaints once at the end.
    view.setUpdatesEnabled(false);
    view.clearSelection();
    for (int i = count - 1; i >= 0; --i)
        if (selected[size_t(i)])
            delete view.takeTopLevelItem(i);
    view.setUpdatesEnabled(true);
    const int next = RowAfterRemoval(view.topLevelItemCount(), current - removedBefore);
    if (select)
        SelectOnlyRow(view, next);
    else if (QTreeWidgetItem *item = view.topLevelItem(next))
        view.setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
}

void SelectOnlyRow(QTreeWidget &view, int index)
{
    QTreeWidgetItem *item = view.topLevelItem(index);
    // An index outside the list, such as -1, only clears the selection; the current item stays as
    // it was.
    if (!item) {
        view.clearSelection();
        return;
    }
    // ClearAndSelect with Rows leaves this whole row as the only selection.
    view.setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    view.scrollToItem(item);
}

} // namespace cairn
