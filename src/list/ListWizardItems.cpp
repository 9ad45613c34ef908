/*
 * The node wizard's page for a new List's fields. Toolbar clicks are dispatched on each action's
 * data key, and every action is followed by refresh. refresh sets each button from
 * LinkListButtonsFor, given the row count and the selected current row. The field dialog writes
 * its rows straight into lvItems, and fill turns those rows into columns on an empty ListBody.
 */
#include "list/ListWizardItems.h"

#include "list/FieldListView.h"
#include "list/frmAddNew.h"
#include "pages/ListTexts.h"
#include "pages/PageKind.h"

#include <QAction>
#include <QToolBar>

namespace cairn {

namespace {
void enable(QToolBar *toolbar, const char *key, bool on) { EnableAction(ToolbarButton(toolbar, QString::fromLatin1(key)), on); }
} // namespace

ListWizardItems::ListWizardItems(QWidget *parent, PageHost &host) : QWidget(parent), m_host(host)
{
    tbButtons = NewPageToolbar(this, QStringLiteral("tbButtons"), {"AddNew", "Delete", "Property", "Sep01", "Up", "Down"});
    lvItems = new FieldListView(this);
    lvItems->setObjectName(QStringLiteral("lvItems"));
    lvItems->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // refresh is passed in as a callback along with the toolbar and the list.
    StackWizardItems(this, tbButtons, lvItems, [this] { refresh(); }, false);
    // All buttons start disabled, with only AddNew turned on, until the first refresh sets them
    // from the list.
    for (QAction *button : tbButtons->actions())
        button->setEnabled(false);
    enable(tbButtons, "AddNew", true);
    connect(tbButtons, &QToolBar::actionTriggered, this, &ListWizardItems::tbButtons_ButtonClick);
    connect(lvItems, &QTreeWidget::itemDoubleClicked, this, &ListWizardItems::lvItems_DblClick);
}

void ListWizardItems::refresh()
{
    const LinkListButtons b = LinkListButtonsFor(lvItems->count(), SelectedCurrentRow(*lvItems));
    enable(tbButtons, "AddNew", b.addNew);
    enable(tbButtons, "Delete", b.remove);
    enable(tbButtons, "Property", b.property);
    enable(tbButtons, "Up", b.up);
    enable(tbButtons, "Down", b.down);
}

int ListWizardItems::count() const { return lvItems->count(); }

void ListWizardItems::fill(WizardNode &node) const
{
    // A column per field row: the name as header, the definition less its
    // "cannot change" marker as tag, the default width; no entries.
    node.columns = ApplyFieldRows(ListBody(), lvItems->rows()).columns;
}

void ListWizardItems::tbButtons_ButtonClick(QAction *button)
{
    // A null action gives an empty key, which matches no button; refresh still runs.
    const QString key = button ? button->data().toString() : QString();
    if (key == u"AddNew")
        showField(false);
    else if (key == u"Property")
        showField(true);
    else if (key == u"Delete")
        RemoveSelectedRows(*lvItems, true);
    else if (key == u"Up")
        moveField(-1);
    else if (key == u"Down")
        moveField(1);
    refresh();
}

void ListWizardItems::lvItems_DblClick()
{
    showField(true);
    refresh();
}

void ListWizardItems::showField(bool edit)
{
    // An edit with no selected row opens nothing.
    if (edit && SelectedCurrentRow(*lvItems) < 0)
        return;
    // The target tells the dialog to write into this wizard list, either appending a row or
    // replacing the selected one.
    frmAddNew dialog(&m_host, window(), *lvItems, edit ? FieldTarget::EditInWizard : FieldTarget::NewInWizard);
    dialog.exec();
}

void ListWizardItems::moveField(int by)
{
    const int from = SelectedCurrentRow(*lvItems);
    const int to = from + by;
    // Bounds are checked against the count before the removal, which is the same as after the
    // reinsertion. Moving row 2 up removes it and inserts it at 1.
    if (from < 0 || to < 0 || to >= lvItems->count())
        return;
    const FieldRow row = lvItems->row(from);
    lvItems->removeRow(from);
    lvItems->insertRow(to, row);
    // The moved row is selected again, so repeated Up or Down clicks keep moving the same field.
    lvItems->selectRow(to);
}

} // namespace cairn
