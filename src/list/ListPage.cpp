/*
 * The list page kind keeps one ListPageModel per List node, made by make() from the stored body,
 * and shows one at a time in a single QTreeView under the list toolbar. attach() switches the view
 * to a model and sizes its columns from the twips the model keeps, while the user's header resizes
 * go back into the model as twips. Header clicks sort in the model, and SortMarkHeader draws the
 * model's marks. Toolbar actions, the Insert and Delete keys and double-clicks lead to the entry
 * dialog (frmData, one at a time), the fields dialog (frmAddItem) or a confirmed deletion.
 */
#include "list/ListPage.h"

#include "list/ListWizardItems.h"
#include "list/frmAddItem.h"
#include "list/frmData.h"
#include "list/frmListPro.h"
#include "pages/ListTexts.h"
#include "pages/ProgramState.h"
#include "platform/Platform.h"
#include "platform/Twips.h"

#include <QAction>
#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolBar>
#include <QTreeView>

#include <cmath>

namespace cairn {

namespace {

// A header that draws the list's own sort marks: an up arrow for
// ascending, a down arrow for descending, at the right of the caption.
class SortMarkHeader final : public QHeaderView {
public:
    explicit SortMarkHeader(QWidget *parent) : QHeaderView(Qt::Horizontal, parent) {}

protected:
    // Paints the stock section first, then draws a filled triangle for the model's SortMarkRole: 1
    // an up arrow, 2 a down arrow, any other value nothing. For a 24-pixel-high section, size is
    // min(8, 12) = 8, so the triangle is 8 pixels wide, ends 6 pixels left of the right edge and
    // reaches 4 pixels above and below the middle.
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override
    {
        // The base painting may leave pen or clip changes behind, so it is bracketed to keep them
        // out of the arrow.
        painter->save();
        QHeaderView::paintSection(painter, rect, logicalIndex);
        painter->restore();
        // Without a model the mark is 0 and nothing is drawn.
        const int mark = model() ? model()->headerData(logicalIndex, Qt::Horizontal, ListPageModel::SortMarkRole).toInt() : 0;
        if (mark != 1 && mark != 2)
            return;
        const int size = std::min(8, rect.height() / 2);
        const int right = rect.right() - 6;
        const int middle = rect.center().y();
        QPainterPath arrow;
        if (mark == 1) {
            // Ascending: flat base at the bottom, apex at the top.
            arrow.moveTo(right - size, middle + size / 2);
            arrow.lineTo(right, middle + size / 2);
            arrow.lineTo(right - size / 2.0, middle - size / 2);
        } else {
            // Descending: flat base at the top, apex at the bottom.
            arrow.moveTo(right - size, middle - size / 2);
            arrow.lineTo(right, middle - size / 2);
            arrow.lineTo(right - size / 2.0, middle + size / 2);
        }
        arrow.closeSubpath();
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->fillPath(arrow, palette().color(QPalette::ButtonText));
        painter->restore();
    }
};
} // namespace

// Builds the page widget, the toolbar and the view. Sorting is left to the page, and the viewport
// is filtered so that double-clicks reach lvList_DblClick.
ListPage::ListPage(PageHost &host) : PageKindOf(host)
{
    m_page = new QWidget;
    m_page->setObjectName(QStringLiteral("picList"));
    tbList = NewPageToolbar(m_page, QStringLiteral("tbList"), ListToolbarKeys);
    connect(tbList, &QToolBar::actionTriggered, this, &ListPage::tbList_ButtonClick);
    m_view = new QTreeView(m_page);
    m_view->setObjectName(QStringLiteral("lvList"));
    m_view->setRootIsDecorated(false);
    m_view->setUniformRowHeights(true);
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The page sorts on header clicks itself: the view's own sorting would
    // sort again on every change of a cell.
    auto *header = new SortMarkHeader(m_view);
    m_view->setHeader(header);
    m_view->setSortingEnabled(false);
    header->setSectionsClickable(true);
    header->setStretchLastSection(false);
    connect(header, &QHeaderView::sectionClicked, this, &ListPage::lvList_ColumnClick);
    // Widths set by applyWidths are skipped through m_applying. Otherwise each programmatic resize
    // would be written back and flag the model as edited.
    connect(header, &QHeaderView::sectionResized, this, [this](int column, int, int size) {
        if (!m_applying && m_shown)
            m_shown->setColumnTwips(column, size * TwipsPerPixel);
    });
    // A double-click anywhere in the list, on an entry or not.
    m_surface = m_view->viewport();
    // Watches the viewport, not the view, because mouse events arrive at the viewport.
    m_surface->installEventFilter(this);
    StackPage(m_page, tbList, m_view);
}

ListPage::~ListPage() { delete m_entryDialog; }

long ListPage::kind() const { return KindList; }

// A new list from the wizard takes the chosen columns and has no entries. This always succeeds.
bool ListPage::wizardBody(const WizardNode &choices, NodeBody *body)
{
    ListBody list;
    list.columns = choices.columns;
    *body = NodeBody(std::move(list));
    return true;
}

WizardItems *ListPage::wizardItems(QWidget *parent, PageHost &host) { return new ListWizardItems(parent, host); }

std::unique_ptr<ListPageModel> ListPage::make(const NodeBody &stored)
{
    auto model = std::make_unique<ListPageModel>(stored.list());
    // Any edit to any list page marks the document changed.
    connect(model.get(), &ListPageModel::edited, this, [this] { m_host.markChanged(); });
    // Resets also come from models of lists not on screen, so only the shown one resizes the
    // columns and refreshes the buttons.
    connect(model.get(), &QAbstractItemModel::modelReset, this, [this, shown = model.get()] {
        if (m_shown != shown)
            return;
        applyWidths();
        SetListButtons();
    });
    return model;
}

void ListPage::attach(ListPageModel *model, const QString &key)
{
    // An entry dialog left open for this key is handed the newly made model before the view
    // switches to it.
    if (m_entryDialog && model && m_entryDialog->key() == key)
        m_entryDialog->listMade(*model);
    m_shown = model;
    ShowModel(m_view, model);
    applyWidths();
    if (QItemSelectionModel *selection = m_view->selectionModel())
        connect(selection, &QItemSelectionModel::selectionChanged, this, &ListPage::SetListButtons);
    SetListButtons();
}

// Hides the header of a list with no fields, whose single column still shows the entries' first
// cells. Each width is converted from twips to rounded pixels, so at 15 twips per pixel a width of
// 1000 twips becomes lround(66.67) = 67 pixels.
void ListPage::applyWidths()
{
    if (!m_shown)
        return;
    m_applying = true;
    m_view->setHeaderHidden(m_shown->fieldCount() == 0);
    for (int c = 0; c < m_shown->fieldCount(); ++c)
        m_view->header()->resizeSection(c, int(std::lround(m_shown->columnTwips(c) / double(TwipsPerPixel))));
    m_applying = false;
}

bool ListPage::eventFilter(QObject *watched, QEvent *event)
{
    // Records the row under the cursor, or -1 off any entry, only for the length of
    // lvList_DblClick. showEntryDialog then prefers that row, and a toolbar opening afterwards
    // falls back to the first selected row. The event still goes on to the base filter.
    if (event->type() == QEvent::MouseButtonDblClick && watched == m_surface) {
        const QModelIndex at = m_view->indexAt(static_cast<QMouseEvent *>(event)->position().toPoint());
        m_clickedRow = at.isValid() ? at.row() : -1;
        lvList_DblClick();
        m_clickedRow = -1;
    }
    return PageKindOf::eventFilter(watched, event);
}

void ListPage::setMenus(const TreeNode *node)
{
    enableFindNext(node, tbList);
    // Only a List node gets the list button states refreshed.
    if (node && node->kind() == KindList)
        SetListButtons();
}

long ListPage::findPosition(const TreeNode &) const { return ListFindIndex; }

long ListPage::findMode() const { return FindList; }

// Rows are filled only when the node's model is the one shown. Otherwise the search gets an empty
// Rows form.
PageFindData ListPage::findData(const TreeNode &node) const
{
    PageFindData data;
    data.form = PageFindData::Rows;
    if (m_shown && find(node) == m_shown) {
        data.rows = m_shown->body().entries;
        data.columns = m_shown->fieldCount();
        data.otherColumns = true;
    }
    return data;
}

void ListPage::applyFind(const TreeNode &node, const FindOutcome &outcome)
{
    // The position is kept even when the node is not shown, so that Find Next continues from it.
    ListFindIndex = outcome.position;
    if (!m_shown || find(node) != m_shown)
        return;
    // found is 1-based: a found value of 3 selects model row 2. A value of 0 or one past the last
    // entry leaves the selection unchanged, but the list still takes focus.
    if (outcome.found > 0 && outcome.found <= m_shown->entryCount()) {
        const QModelIndex row = m_shown->index(int(outcome.found - 1), 0);
        m_view->selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        m_view->scrollTo(row);
    }
    m_view->setFocus();
}

void ListPage::showProperties(const QString &key)
{
    // Opens the properties dialog only for an existing List node.
    if (GetNodeType(key) != KindList || !m_host.Nodes().contains(key))
        return;
    frmListPro dialog(m_host, key);
    dialog.exec();
}

void ListPage::SetListButtons()
{
    // New needs at least one field, and Delete needs an entry and a selection.
    EnableAction(ToolbarButton(tbList, QStringLiteral("New")), m_shown && m_shown->fieldCount() > 0);
    const QItemSelectionModel *selection = m_view->selectionModel();
    EnableAction(ToolbarButton(tbList, QStringLiteral("Delete")),
                 m_shown && m_shown->entryCount() > 0 && selection && selection->hasSelection());
}

void ListPage::tbList_ButtonClick(QAction *button)
{
    // Focus comes back to the list first, so that keyboard use goes on in it after a toolbar
    // click.
    m_view->setFocus();
    const QString key = button->data().toString();
    if (key == u"New")
        showEntryDialog(false, false);
    else if (key == u"AddItem")
        showFieldsDialog();
    else if (key == u"Delete")
        deleteEntries();
    else
        sharedButton(button);
    SetListButtons();
}

void ListPage::insertKey()
{
    // The Insert key opens a modal new-entry dialog only while New is enabled, so a list without
    // fields gets none.
    const QAction *add = ToolbarButton(tbList, QStringLiteral("New"));
    if (add && add->isEnabled())
        showEntryDialog(false, true);
}

void ListPage::deleteKey()
{
    deleteEntries();
    SetListButtons();
}

void ListPage::lvList_DblClick()
{
    // Nothing happens unless a row is selected.
    if (!selectedRows().isEmpty())
        showEntryDialog(true, false);
}

void ListPage::lvList_ColumnClick(int column)
{
    if (m_shown)
        m_shown->ColumnClick(column);
}

void ListPage::showEntryDialog(bool modify, bool modal)
{
    if (!m_shown || m_shownKey.isEmpty())
        return;
    // One at a time: opening again brings the open one forward unchanged.
    // Opened on another list, an untouched one gives way to a new one; one
    // with changes comes forward, and the status bar names its list.
    if (m_entryDialog && m_entryDialog->key() != m_shownKey && !m_entryDialog->edited())
        m_entryDialog->reject();
    if (m_entryDialog) {
        if (m_entryDialog->key() != m_shownKey) {
            const TreeNode *node = m_host.Nodes().find(m_entryDialog->key());
            m_host.SetPanelText(QStringLiteral("Info"), QStringLiteral("List: ") + (node ? node->Text() : QString()));
        }
        m_entryDialog->showNormal();
        m_entryDialog->raise();
        m_entryDialog->activateWindow();
        return;
    }
    qsizetype row = -1;
    if (modify) {
        const QList<qsizetype> rows = selectedRows();
        if (rows.isEmpty())
            return;
        // The double-clicked row wins when it is part of the selection. Otherwise the lowest
        // selected row is used, because selectedRows is sorted.
        row = m_clickedRow >= 0 && rows.contains(m_clickedRow) ? m_clickedRow : rows.first();
    }
    // A row of -1 makes the dialog add a new entry.
    m_entryDialog = new frmData(m_host, *this, m_shownKey, *m_shown, row);
    // closed, it is deleted later: no longer the open one from now on
    connect(m_entryDialog, &QDialog::finished, this, [this] { m_entryDialog = nullptr; });
    // A modal dialog blocks here until it closes. A modeless one returns at once.
    if (modal)
        m_entryDialog->exec();
    else
        m_entryDialog->show();
}

frmData *ListPage::entryDialog() const { return m_entryDialog; }

void ListPage::destroy(const TreeNode &node)
{
    // An entry dialog on the list being destroyed is closed before the model goes.
    if (m_entryDialog && m_entryDialog->key() == node.Key())
        m_entryDialog->reject();
    PageKindOf::destroy(node);
}

void ListPage::releaseAll()
{
    // Any open entry dialog is closed, whatever its list, before all models are released.
    if (m_entryDialog)
        m_entryDialog->reject();
    PageKindOf::releaseAll();
}

void ListPage::showFieldsDialog()
{
    QString tag;
    // The model comes from the page index of the selected node's tag. Without a model no dialog
    // opens.
    ListPageModel *model = lvList(m_host.GetTagValue(TagPage, tag));
    if (!model)
        return;
    frmAddItem dialog(m_host, *this, model);
    dialog.exec();
}

QList<qsizetype> ListPage::selectedRows() const
{
    QList<qsizetype> rows;
    const QItemSelectionModel *selection = m_view->selectionModel();
    if (!m_shown || !selection)
        return rows;
    // The ranges, not selectedRows(), which looks at every cell of a row.
    for (const QItemSelectionRange &range : selection->selection()) {
        for (int r = range.top(); r <= range.bottom(); ++r)
            rows.append(r);
    }
    // Sorted and deduplicated, because overlapping ranges can list a row twice.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void ListPage::deleteEntries()
{
    ListPageModel *model = m_shown;
    if (!model)
        return;
    const QList<qsizetype> rows = selectedRows();
    // The singular question is also used when nothing is selected.
    const QString question = rows.size() > 1 ? QStringLiteral("Are you sure you want to delete selected list entries?")
                                             : QStringLiteral("Are you sure you want to delete selected list entry?");
    if (MsgBox(m_host.DialogParent(), question, MsgButtons::YesNo, MsgIcon::Question, QStringLiteral("Deletion confirm")) ==
        MsgAnswer::Yes) {
        if (model->removeEntries(rows) == 0)
            m_host.markChanged(); // asked and answered: counts as a change like any deletion
        // The new current entry is the one now at the first deleted position, clamped to the last
        // entry. With 5 entries, deleting rows 3 and 4 leaves 3 entries and selects row min(3, 2)
        // = 2.
        if (model->entryCount() > 0) {
            const qsizetype row = rows.isEmpty() ? 0 : std::min(rows.first(), model->entryCount() - 1);
            const QModelIndex current = model->index(int(row), 0);
            m_view->selectionModel()->setCurrentIndex(
                current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            m_view->scrollTo(current);
        }
        m_host.SetMenus();
    }
    // The status-bar count is rewritten whether the answer was Yes or No.
    m_host.SetPanelText(2, EntryCountText(QStringLiteral("List ("), model->entryCount()));
}

} // namespace cairn
