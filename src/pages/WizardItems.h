#pragma once
// A kind's item page in the node wizard: the rows a new node of the kind
// starts with (a List's fields, an Album's pictures, a Hyperlink's links)
// in a report list under the page's toolbar. The kind makes it
// (PageKind::wizardItems) and runs its buttons; the wizard places it on the
// kind's page and reaches it only through this interface. Also the row
// operations the item lists share: several rows of a list may be selected,
// and "the selected row" is the current row while it is selected.

#include <QList>
#include <QStringList>
#include <QTreeWidget>

#include <algorithm>
#include <functional>

class QToolBar;
class QWidget;

namespace cairn {

struct WizardNode;

class WizardItems {
public:
    virtual ~WizardItems();

    // The toolbar with the list below it. It belongs to the parent it was
    // made for, and passes the focus on to the list.
    virtual QWidget *widget() = 0;
    // Brings the toolbar's buttons up to date with the rows and the selection.
    virtual void refresh() = 0;
    // The rows, as the finish summary counts them.
    virtual int count() const = 0;
    // Puts the rows, in order, into what Finish hands to the kind.
    virtual void fill(WizardNode &node) const = 0;
};

// Lays out an item page's widget: the toolbar above the list. Brings the
// buttons up to date (refresh) whenever the list takes the focus, is
// clicked or its selection changes. Ctrl+A in the list selects every row
// when selectsAll, and nothing otherwise.
void StackWizardItems(QWidget *items, QToolBar *toolbar, QTreeWidget *list, const std::function<void()> &refresh,
                      bool selectsAll);
// A report list: the columns, no root decoration, several rows selectable.
void SetUpReportList(QTreeWidget &view, const QStringList &columns);

// The current row while it is selected, else -1.
int SelectedCurrentRow(const QTreeWidget &view);
int SelectedRowCount(const QTreeWidget &view);
// Removes every selected row, the last first. The row that then stands
// where the current row stood becomes current, not selected (select is
// false) or as the only selected row. Nothing is selected: nothing changes.
void RemoveSelectedRows(QTreeWidget &view, bool select);
// Makes the row current and the only one selected, and scrolls it into view.
void SelectOnlyRow(QTreeWidget &view, int index);

// An item page's list as an item dialog sees it (List, the dialog's list
// interface, with rows of type Row): the kind says how a row becomes an item
// of the report list and how an item reads back.
template <typename List, typename Row>
class ReportRows : public List {
public:
    explicit ReportRows(QTreeWidget &view) : m_view(view) {}

    int count() const override { return m_view.topLevelItemCount(); }
    Row row(int index) const override
    {
        const QTreeWidgetItem *item = m_view.topLevelItem(index);
        return item ? rowOf(*item) : Row{};
    }
    QList<Row> rows() const
    {
        QList<Row> out;
        out.reserve(count());
        for (int i = 0; i < count(); ++i)
            out.append(row(i));
        return out;
    }
    int current() const override { return SelectedCurrentRow(m_view); }
    void remove(int index) override { delete m_view.takeTopLevelItem(index); }
    void insert(int at, const QList<Row> &rows) override
    {
        QList<QTreeWidgetItem *> items;
        items.reserve(rows.size());
        for (const Row &row : rows)
            items.append(itemOf(row));
        m_view.insertTopLevelItems(std::clamp(at, 0, count()), items);
    }
    void selectOnly(int index) override { SelectOnlyRow(m_view, index); }

protected:
    virtual Row rowOf(const QTreeWidgetItem &item) const = 0;
    virtual QTreeWidgetItem *itemOf(const Row &row) const = 0;

private:
    QTreeWidget &m_view;
};

} // namespace cairn
