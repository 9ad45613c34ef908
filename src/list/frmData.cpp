/*
 * Adds one entry to a list page or modifies one of its entries, through rows that ucDate builds
 * from the list's columns. At opening it records the columns and the entry's id, and it connects
 * to the list model's change signals. On each change followEntry relocates the entry by its id, or
 * rejects when the fields differ or the entry is gone. cmdOK_Click commits open drop-downs, runs
 * the leave rules, rebinds a list made again meanwhile, unbinds so its own write is not followed,
 * writes, then selects the written row if that list is shown. A focus-window watch moves the focus
 * on when the dialog is activated from another window of the program.
 */
#include "list/frmData.h"

#include "icons/NodeIcons.h"
#include "list/EntryRules.h"
#include "list/ListPage.h"
#include "list/ucDate.h"
#include "pages/ListTexts.h"
#include "pages/PageHost.h"
#include "platform/Platform.h"
#include "tree/NodeCollection.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QTreeView>
#include <QWindow>

namespace cairn {

namespace {
// The width is fixed; only the height can grow beyond the minimum.
constexpr int DialogWidth = 387;
constexpr int DialogMinHeight = 320;
} // namespace

frmData::frmData(PageHost &host, ListPage &lists, const QString &key, ListPageModel &list, qsizetype row)
    : QDialog(host.DialogParent(), Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                       Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_host(host), m_lists(lists), m_key(key), m_row(row)
{
    setObjectName(QStringLiteral("frmData"));
    // The dialog deletes itself when closed, so anything that keeps it must hold a guarded
    // pointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(modifying() ? QStringLiteral("Modify a list entry") : QStringLiteral("Add a new list entry"));
    // Adding and modifying register different help contexts.
    SetHelpContextId(this, modifying() ? 150 : 140);
    setFixedWidth(DialogWidth);
    setMinimumHeight(DialogMinHeight);

    datMain = new ucDate(this);
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdHelp = new QToolButton(this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    cmdHelp->setIcon(QIcon(QPixmap::fromImage(CommandIconImage(QStringLiteral("Help"), 16))));
    cmdHelp->setToolTip(QStringLiteral("Help"));
    // Moving the focus to OK or Cancel does not run the row's leave rule at once; OK runs it later
    // through applyLeaveRules.
    datMain->setLeaveExempt({cmdOK, cmdCancel});
    connect(cmdOK, &QPushButton::clicked, this, &frmData::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdHelp, &QToolButton::clicked, this, [this] { ShowHelpFor(this); });
    // The pick is flagged because the activation watch sees the calendar's closing as a return to
    // this window and must not move the focus a second time.
    connect(datMain, &ucDate::datePicked, this, [this] {
        m_pickPending = true;
        moveFocusOn();
    });

    const ListBody &body = list.body();
    m_columns = body.columns;
    // QList::value gives an empty list for an out-of-range row, so a missing entry yields rows
    // without values.
    const QStringList entry = modifying() ? body.entries.value(row) : QStringList();
    m_entryId = modifying() ? list.entryId(row) : 0;
    // The first cell of the last entry, or nullopt for an empty list, is handed to every row,
    // where number rows use it to start an auto-increase.
    const std::optional<QString> lastFirst =
        body.entries.isEmpty() ? std::nullopt : std::optional<QString>(list.cell(list.entryCount() - 1, 0));
    for (int c = 0; c < list.fieldCount(); ++c) {
        const ListColumn &column = body.columns.at(c);
        // A null entry pointer, when adding, makes each row fall back to its defaults.
        datMain->AddItem(EntryRowFor(column.text, column.definition, c, modifying() ? &entry : nullptr), lastFirst);
    }
    bind(&list);
    // the editor first, not the default button
    if (datMain->rowCount() > 0)
        datMain->box(0)->setFocus();

    // Activation from another window of the program moves the focus two
    // stops on; the return from our own boxes and choosers does not.
    auto changed = [this, previous = QPointer<QWindow>(QGuiApplication::focusWindow())](QWindow *now) mutable {
        const QPointer<QWindow> from = previous;
        previous = now;
        // Nothing happens when the focus leaves for another window, or when the previous focus
        // window was none, that is, activation from outside the program.
        if (!now || now != windowHandle() || !from)
            return;
        if (datMain->returningFromOwnWindow()) {
            datMain->clearOwnWindow();
            return;
        }
        // A null calendar means the pop-up has closed and this activation is its return, so the
        // flag is used up here.
        if (m_pickPending && datMain->calendar() == nullptr) {
            m_pickPending = false; // the pick moved the focus already
            return;
        }
        moveFocusOn();
    };
    // Kept so the destructor can cut it before the child widgets go.
    m_activationWatch = connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, changed);
    resize(DialogWidth, DialogMinHeight);
}

frmData::~frmData()
{
    // the editor goes after this body: hiding it is no activation
    disconnect(m_activationWatch);
}

void frmData::bind(ListPageModel *list)
{
    // Drops every connection from the old model before switching; bind(nullptr) only unbinds.
    if (m_list)
        disconnect(m_list, nullptr, this, nullptr);
    m_list = list;
    if (!list)
        return;
    // Every reset, move, insertion, removal or data change reaches followEntry, which relocates
    // the entry or closes.
    connect(list, &QAbstractItemModel::modelReset, this, &frmData::followEntry);
    connect(list, &QAbstractItemModel::layoutChanged, this, &frmData::followEntry);
    connect(list, &QAbstractItemModel::dataChanged, this, &frmData::followEntry);
    connect(list, &QAbstractItemModel::rowsMoved, this, &frmData::followEntry);
    connect(list, &QAbstractItemModel::rowsInserted, this, &frmData::followEntry);
    connect(list, &QAbstractItemModel::rowsRemoved, this, &frmData::followEntry);
}

void frmData::listMade(ListPageModel &list)
{
    // m_list is a QPointer that turns null when its model is destroyed; a model still bound is
    // kept as it is.
    if (m_list)
        return;
    // The entry's id is read again from the new model at the remembered row, since ids belong to
    // the model that issued them.
    if (modifying())
        m_entryId = list.entryId(m_row);
    bind(&list);
}

bool frmData::edited() const { return datMain->edited(); }

// Field names and definitions must match in count and order. For example, renaming one column or
// swapping two makes the list count as changed.
bool frmData::sameFields(const ListPageModel &list) const
{
    const QList<ListColumn> &now = list.body().columns;
    if (now.size() != m_columns.size())
        return false;
    for (qsizetype c = 0; c < now.size(); ++c) {
        if (now.at(c).text != m_columns.at(c).text || now.at(c).definition != m_columns.at(c).definition)
            return false;
    }
    return true;
}

void frmData::followEntry()
{
    if (!m_list)
        return;
    if (!sameFields(*m_list)) {
        // Fields changed since opening: the dialog closes without writing, since its rows no
        // longer match the columns.
        reject();
        return;
    }
    if (!modifying())
        return;
    // moved by a sort or shifted by a deletion or an insertion
    const qsizetype now = m_list->rowOfEntry(m_entryId, m_row);
    if (now < 0)
        reject();
    else
        m_row = now;
}

void frmData::cmdOK_Click()
{
    // Committed first so the boxes hold what the visible drop-downs show before the rules and the
    // write read them.
    datMain->LooseFocus();
    // A failing rule, such as a wrong email address, keeps the dialog open with the focus on that
    // row.
    if (!datMain->applyLeaveRules())
        return;
    // An unedited list may have been dropped meanwhile: made again as read,
    // it holds its entries where they were.
    if (!m_list) {
        if (ListPageModel *made = m_lists.contentOf(m_key))
            listMade(*made);
    }
    ListPageModel *list = m_list.data();
    // The entry must still sit at the row the dialog tracks, or the write would land on another
    // entry.
    const bool entryGone = list && modifying() && list->rowOfEntry(m_entryId, m_row) != m_row;
    if (!list || !sameFields(*list) || entryGone) {
        reject();
        return;
    }
    bind(nullptr); // our own write is no change to follow
    // The returned row is where the model placed the entry, which need not be m_row or the end of
    // the list.
    const qsizetype row = modifying() ? datMain->ChangeData(*list, m_row) : datMain->GetData(*list);
    ListPage &page = m_lists;
    // The written row is selected and scrolled to only when the page shows this very list.
    if (page.shown() == list) {
        QTreeView *view = page.view();
        const QModelIndex index = list->index(int(row), 0);
        view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        view->scrollTo(index);
        // Refreshes the host's entry count for the shown list.
        m_host.SetPanelText(2, EntryCountText(QStringLiteral("List ("), list->entryCount()));
    }
    m_host.SetMenus();
    accept();
}

void frmData::moveFocusOn()
{
    // two stops on, counted over the editor's rows only
    if (QWidget *box = datMain->box(FocusStepRow(datMain->focusRow(), datMain->rowCount())))
        box->setFocus(Qt::TabFocusReason);
}

void frmData::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centred on the first show only, so showing the dialog again keeps the place the user moved
    // it to.
    if (m_centred)
        return;
    m_centred = true;
    if (const QScreen *screen = m_host.DialogParent()->screen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

void frmData::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // Skipped while minimised so the children keep the geometry of the last normal size.
    if (isMinimized())
        return;
    const int W = width(), H = height();
    // The editor fills the dialog, less an 8 px right margin and a 67 px strip for the buttons at
    // the bottom. With 387 by 320, it is 379 by 253, OK sits at (200, 263), Cancel at (287, 263)
    // and Help at (3, 265).
    datMain->setGeometry(0, 0, W - 8, H - 67);
    cmdHelp->setGeometry(3, H - 55, 21, 21);
    cmdCancel->setGeometry(W - 100, H - 57, 81, 22);
    cmdOK->setGeometry(W - 187, H - 57, 81, 22);
}

} // namespace cairn
