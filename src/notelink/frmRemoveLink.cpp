/*
 * Edits a copy of the selected hyperlink page's links and writes them back to the page only on OK,
 * so Cancel leaves the page as it was. The rows live in a LinkPageModel that the dialog owns,
 * shown through a proxy that blanks icons and names the columns. DialogLinks wraps the same model
 * and view as a LinkList, so the add-link dialog can read the current row and write rows straight
 * into the copy. After each toolbar action, key or click, SetButtons recomputes which buttons
 * apply to the row count and current row.
 */
#include "notelink/frmRemoveLink.h"

#include "notelink/HyperPage.h"
#include "notelink/LinkDialogState.h"
#include "notelink/LinkPageModel.h"
#include "notelink/LinkRules.h"
#include "notelink/frmAddLink.h"
#include "pages/DialogButtons.h"
#include "pages/ListTexts.h"
#include "pages/PageHost.h"
#include "tree/NodeCollection.h"
#include "tree/NodeModel.h"

#include <QAction>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>

namespace cairn {

namespace {

// The rows as two columns, "Title" and "Path"; the kind stays out of sight.
class TitleAndPath final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex &index, int role) const override
    {
        // Only the icon role is blanked; the text and all other roles pass through unchanged.
        return role == Qt::DecorationRole ? QVariant() : QIdentityProxyModel::data(index, role);
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        // Any section other than 0 is labelled Path.
        return section == 0 ? QStringLiteral("Title") : QStringLiteral("Path");
    }
};

// The dialog's rows as the link dialog writes into them.
class DialogLinks final : public LinkList {
public:
    DialogLinks(LinkPageModel &rows, QTreeView *view) : m_rows(rows), m_view(view) {}

    int count() const override { return m_rows.rowCount(); }
    // value() gives a default LinkRow for an index out of range instead of failing.
    LinkRow row(int index) const override { return m_rows.body().links.value(index); }
    int current() const override
    {
        const QModelIndex at = m_view->currentIndex();
        // A result of -1 means the view has no current row.
        return at.isValid() ? at.row() : -1;
    }
    void remove(int index) override { m_rows.removeLink(index); }
    void insert(int at, const QList<LinkRow> &rows) override { m_rows.insertLinks(at, rows); }
    void selectOnly(int index) override
    {
        // The proxy is an identity model, so a row number in the LinkPageModel is the same row in
        // the view.
        const QModelIndex at = m_view->model()->index(index, 0);
        m_view->selectionModel()->clearSelection();
        m_view->selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        m_view->scrollTo(at);
    }

private:
    LinkPageModel &m_rows;
    QTreeView *m_view;
};

} // namespace

frmRemoveLink::frmRemoveLink(PageHost &host) : QDialog(host.DialogParent()), m_host(host)
{
    setObjectName(QStringLiteral("frmRemoveLink"));
    setWindowTitle(QStringLiteral("Link properties"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // A copy of the page's links; it is not a page, so its changes clear nothing.
    const QString key = host.SelectedKey();
    HyperBody body;
    // When the selected node has no link page, m_key stays empty and the dialog opens with no
    // rows.
    if (LinkPageModel *page = HyperPage::of(host).contentOf(key)) {
        m_key = key;
        body = page->body();
    }
    // The body is moved into a model parented to the dialog, which deletes it with the dialog.
    m_rows = new LinkPageModel(std::move(body), this);

    lblExplain = new QLabel(QStringLiteral("Remove unwanted links:"), this);
    lblExplain->setObjectName(QStringLiteral("lblExplain"));
    tbButtons = NewPageToolbar(this, QStringLiteral("tbButtons"), {"AddNew", "Delete", "Property", "Sep01", "Up", "Down"});
    connect(tbButtons, &QToolBar::actionTriggered, this, &frmRemoveLink::tbButtons_ButtonClick);
    lvLinks = new QTreeView(this);
    lvLinks->setObjectName(QStringLiteral("lvLinks"));
    lvLinks->setRootIsDecorated(false);
    lvLinks->setItemsExpandable(false);
    // Rows of one height and columns of fixed widths: a page of thousands
    // of links opens without measuring them.
    lvLinks->setUniformRowHeights(true);
    lvLinks->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvLinks->setSelectionMode(QAbstractItemView::SingleSelection);
    lvLinks->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto *shown = new TitleAndPath(this);
    shown->setSourceModel(m_rows);
    lvLinks->setModel(shown);
    lvLinks->header()->setStretchLastSection(true);
    lvLinks->setColumnWidth(0, 160);
    // m_list must exist before setCurrentRow and SetButtons run below, since both go through it.
    m_list = std::make_unique<DialogLinks>(*m_rows, lvLinks);
    connect(lvLinks, &QTreeView::clicked, this, &frmRemoveLink::SetButtons);
    connect(lvLinks->selectionModel(), &QItemSelectionModel::currentChanged, this, &frmRemoveLink::SetButtons);
    connect(lvLinks, &QTreeView::doubleClicked, this, [this](const QModelIndex &at) {
        // The row is passed 1-based, as frmAddLink expects: view row 0 opens as edit index 1.
        if (at.isValid())
            showLinkDialog(at.row() + 1);
        SetButtons();
    });

    auto *left = new QVBoxLayout;
    left->addWidget(lblExplain);
    left->addWidget(tbButtons);
    left->addWidget(lvLinks, 1);
    LayOutWithButtons(this, left, cmdOK, cmdCancel, cmdHelp);
    connect(cmdOK, &QPushButton::clicked, this, &frmRemoveLink::cmdOK_Click);
    resize(480, 320);

    if (m_rows->rowCount() > 0)
        setCurrentRow(0);
    SetButtons();
}

frmRemoveLink::~frmRemoveLink() = default;

const QList<LinkRow> &frmRemoveLink::rows() const { return m_rows->body().links; }

int frmRemoveLink::currentRow() const { return m_list->current(); }

void frmRemoveLink::setCurrentRow(int row)
{
    if (row >= 0 && row < m_rows->rowCount())
        m_list->selectOnly(row);
}

void frmRemoveLink::SetButtons()
{
    // LinkListButtonsFor decides from the count and the current row, which is -1 when nothing is
    // current.
    const LinkListButtons b = LinkListButtonsFor(m_rows->rowCount(), currentRow());
    auto set = [this](const char *key, bool on) {
        EnableAction(ToolbarButton(tbButtons, QLatin1String(key)), on);
    };
    set("AddNew", b.addNew);
    set("Delete", b.remove);
    set("Property", b.property);
    set("Up", b.up);
    set("Down", b.down);
}

void frmRemoveLink::keyReleaseEvent(QKeyEvent *event)
{
    // The keys act on release, and the event still goes on to QDialog afterwards.
    if (event->key() == Qt::Key_Insert)
        showLinkDialog(0);
    else if (event->key() == Qt::Key_Delete)
        removeCurrent();
    SetButtons();
    QDialog::keyReleaseEvent(event);
}

void frmRemoveLink::tbButtons_ButtonClick(QAction *button)
{
    const QString key = button->data().toString();
    if (key == u"AddNew")
        showLinkDialog(0);
    else if (key == u"Property")
        showLinkDialog(currentRow() + 1);
    else if (key == u"Delete")
        removeCurrent();
    else if (key == u"Up")
        moveCurrent(-1);
    else if (key == u"Down")
        moveCurrent(1);
    SetButtons();
}

void frmRemoveLink::showLinkDialog(long editIndex)
{
    // With a null parent the link dialog stands over the host's dialog parent. It writes through
    // m_list into this dialog's rows, not into the page, and runs modally until closed.
    frmAddLink dialog(m_host, nullptr, m_list.get(), LinkTarget::PageRows, editIndex);
    dialog.exec();
}

void frmRemoveLink::removeCurrent()
{
    const int row = currentRow();
    if (row < 0 || row >= m_rows->rowCount())
        return;
    m_rows->removeLink(row);
    // The row to select comes from the new count and the removed position; with no rows left,
    // nothing is selected.
    if (m_rows->rowCount() > 0)
        setCurrentRow(RowAfterRemoval(m_rows->rowCount(), row));
}

void frmRemoveLink::moveCurrent(int step)
{
    const int row = currentRow();
    // A move is a removal and then an insertion at the neighbouring index, so row 2 moved up is
    // reinserted at 1. A move past either end, or with no current row, is ignored.
    const int to = row + step;
    if (row < 0 || to < 0 || to >= m_rows->rowCount())
        return;
    const LinkRow moved = m_rows->body().links.at(row);
    m_rows->removeLink(row);
    m_rows->insertLinks(to, {moved});
    setCurrentRow(to);
}

void frmRemoveLink::cmdOK_Click()
{
    // The page is looked up again by key, so the rows are written only if that node still has a
    // link page.
    if (LinkPageModel *page = HyperPage::of(m_host).contentOf(m_key)) {
        // The page counts as edited, which clears Saved.
        HyperBody body = page->body();
        // Only the links are replaced; the rest of the body is taken from the page as it is now.
        body.links = rows();
        page->setBody(std::move(body));
        // The menus and the page's link buttons are refreshed to match the new links.
        m_host.SetMenus();
        HyperPage::of(m_host).SetLinkButtons();
    }
    accept();
}

} // namespace cairn
