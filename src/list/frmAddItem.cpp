/*
 * The Fields dialog edits a copy of one list page's fields. The constructor fills lvItems with one
 * row per page column. Toolbar keys, Insert/Delete key releases and double-clicks all lead to
 * showProperties, deleteField or moveField, which change only that list, and each path ends in
 * SetButtons. Only cmdOK_Click writes the rows back: it rebuilds the page body through
 * ApplyFieldRows and marks the host changed. Closing any other way leaves the page as it was.
 */
#include "list/frmAddItem.h"

#include "pages/ListTexts.h"

#include "list/FieldListView.h"
#include "list/ListPage.h"
#include "list/ListPageModel.h"
#include "list/frmAddNew.h"
#include "pages/DialogButtons.h"
#include "pages/PageHost.h"
#include "pages/PageKind.h"
#include "pages/ProgramState.h"
#include "platform/Platform.h"
#include "tree/NodeCollection.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>

namespace cairn {

frmAddItem::frmAddItem(PageHost &host, ListPage &lists, ListPageModel *page)
    : QDialog(host.DialogParent()), m_host(host), m_lists(lists), m_page(page)
{
    setObjectName(QStringLiteral("frmAddItem"));
    setWindowTitle(QStringLiteral("Fields"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    SetHelpContextId(this, 160);

    Label1 = new QLabel(QStringLiteral("Configure the field name, types, alignment and format for selected list, "
                                       "you can also specify the order."),
                        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    tbButtons = NewPageToolbar(this, QStringLiteral("tbButtons"), {"AddNew", "Delete", "Property", "Sep01", "Up", "Down"});
    connect(tbButtons, &QToolBar::actionTriggered, this, &frmAddItem::tbButtons_ButtonClick);
    lvItems = new FieldListView(this);
    // The filter lets focus entering the list refresh the buttons, in eventFilter.
    lvItems->installEventFilter(this);
    connect(lvItems, &QTreeWidget::itemClicked, this, &frmAddItem::SetButtons);
    connect(lvItems, &QTreeWidget::currentItemChanged, this, &frmAddItem::SetButtons);
    // A double-click on an empty list opens nothing.
    connect(lvItems, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (lvItems->count() > 0)
            showProperties(true);
    });

    auto *left = new QVBoxLayout;
    left->addWidget(Label1);
    left->addWidget(tbButtons);
    left->addWidget(lvItems, 1);
    LayOutWithButtons(this, left, cmdOK, cmdCancel, cmdHelp);
    connect(cmdOK, &QPushButton::clicked, this, &frmAddItem::cmdOK_Click);
    resize(520, 340);

    // Loading: the page's fields, each locked to its type and keyed to its column.
    m_host.ToolTips(programState().ShowTooltip, false, true, false, false);
    // m_page is a QPointer, so it is null when no page was given or the model has been destroyed;
    // the list then starts empty.
    if (m_page) {
        QList<FieldRow> rows;
        const ListBody &body = m_page->body();
        for (int j = 0; j < body.columns.size(); ++j)
            rows.append(FieldRowOfColumn(body.columns.at(j), j + 1));
        lvItems->setRows(rows);
    }
    // Starting with no row selected, the first SetButtons sets the buttons for an empty selection.
    lvItems->selectRow(-1);
    SetButtons();
}

QAction *frmAddItem::button(const char *key) const { return ToolbarButton(tbButtons, QLatin1String(key)); }

void frmAddItem::SetButtons()
{
    const FieldsButtons b = FieldsButtonsFor(lvItems->count(), lvItems->currentRow());
    EnableAction(button("AddNew"), b.addNew);
    EnableAction(button("Delete"), b.remove);
    EnableAction(button("Property"), b.property);
    EnableAction(button("Up"), b.up);
    EnableAction(button("Down"), b.down);
}

bool frmAddItem::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lvItems && event->type() == QEvent::FocusIn)
        SetButtons();
    // The focus event is only observed here; it still goes on to the default handling.
    return QDialog::eventFilter(watched, event);
}

void frmAddItem::keyReleaseEvent(QKeyEvent *event)
{
    // Insert opens a new field whatever the buttons show, while Delete acts only when the Delete
    // button is enabled.
    if (event->key() == Qt::Key_Insert) {
        showProperties(false);
    } else if (event->key() == Qt::Key_Delete) {
        const QAction *remove = button("Delete");
        if (remove && remove->isEnabled())
            deleteField();
    }
    // The buttons are refreshed after every key release, whether or not it changed the list.
    SetButtons();
    QDialog::keyReleaseEvent(event);
}

void frmAddItem::tbButtons_ButtonClick(QAction *action)
{
    const QString key = action->data().toString();
    if (key == u"AddNew")
        showProperties(false);
    else if (key == u"Property")
        showProperties(true);
    else if (key == u"Delete")
        deleteField();
    else if (key == u"Up")
        moveField(-1);
    else if (key == u"Down")
        moveField(1);
    SetButtons();
}

void frmAddItem::showProperties(bool edit)
{
    if (edit && lvItems->currentRow() < 0)
        return;
    frmAddNew dialog(&m_host, this, *lvItems, edit ? FieldTarget::EditInFields : FieldTarget::NewInFields);
    dialog.exec();
}

void frmAddItem::deleteField()
{
    const int current = lvItems->currentRow();
    if (current < 0)
        return;
    // Only a field whose tag carries the "cannot change" marker asks first; anything but Yes keeps
    // it. Other fields go without asking.
    if (HasCannotChange(lvItems->row(current).tag) &&
        MsgBox(this,
               QStringLiteral("The data in the selected field will be deleted.\nAre you sure you want to delete this field?"),
               MsgButtons::YesNo, MsgIcon::Question, QStringLiteral("Delete a field")) != MsgAnswer::Yes)
        return;
    lvItems->removeRow(current);
    // RowAfterRemoval chooses the row that becomes current after the removal.
    lvItems->selectRow(RowAfterRemoval(lvItems->count(), current));
}

void frmAddItem::moveField(int by)
{
    const int p = lvItems->currentRow();
    const int to = p + by;
    if (p < 0 || to < 0 || to >= lvItems->count())
        return;
    // The row is copied before its removal and inserted at the target, so its tag and key move
    // with it.
    const FieldRow row = lvItems->row(p);
    lvItems->removeRow(p);
    lvItems->insertRow(to, row);
    lvItems->selectRow(to);
}

void frmAddItem::cmdOK_Click()
{
    // setBody makes the page count as edited and drops its sort marks and sorted state. With no
    // page left, OK only closes the dialog.
    if (m_page)
        m_page->setBody(ApplyFieldRows(m_page->body(), lvItems->rows()));
    accept();
    // The host is marked changed and the menus are updated after the dialog is accepted; focus
    // then goes back to the page's view.
    m_host.markChanged();
    m_host.SetMenus();
    m_lists.view()->setFocus();
}

} // namespace cairn
