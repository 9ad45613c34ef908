/*
 * Builds the entry editor: a sheet of rows inside a viewport with its own vertical scroll bar.
 * Each row has a line edit and, by field type, a spinner, a calendar button, a check box, a browse
 * button or an editable drop-down over the box. m_rows holds the rows in field order, and every
 * index-taking method and the data writers use that order. A focus watch runs a row's leave rule
 * for numbers, dates and email when the focus leaves it, and applyLeaveRules runs those rules
 * again at OK. GetData and ChangeData hand the row values to the list model.
 */
#include "list/ucDate.h"

#include "list/ListPageModel.h"
#include "list/ListValues.h"
#include "list/frmMonthView.h"
#include "pages/ListTexts.h"
#include "platform/Platform.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace cairn {

namespace {

// A row's box; text and number boxes draw a frame in the highlight colour
// while they have the focus (their focus look).
class RowBox final : public QLineEdit {
public:
    // Only boxes created with look set ever draw the focus frame; for the others setLook does
    // nothing.
    RowBox(QWidget *parent, bool look) : QLineEdit(parent), m_hasLook(look) {}
    void setLook(bool on)
    {
        // The box repaints only when the look actually changes.
        if (m_hasLook && on != m_look) {
            m_look = on;
            update();
        }
    }

protected:
    void focusInEvent(QFocusEvent *event) override
    {
        QLineEdit::focusInEvent(event);
        setLook(true);
        // after the click that gave the focus has placed the caret
        QTimer::singleShot(0, this, [this] {
            // The focus may have gone again before the deferred call runs; the text is then left
            // unselected.
            if (hasFocus())
                selectAll();
        });
    }
    void focusOutEvent(QFocusEvent *event) override
    {
        QLineEdit::focusOutEvent(event);
        setLook(false);
    }
    void paintEvent(QPaintEvent *event) override
    {
        QLineEdit::paintEvent(event);
        if (!m_look)
            return;
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Highlight));
        // The rectangle is shrunk by one pixel so its right and bottom edges fall inside the
        // widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    bool m_hasLook;
    bool m_look = false;
};

const QString EmailMessage = QStringLiteral("The email address you've entered does not seem to be correct.\n"
                                            "It must be something like 'ann@example.org'.");

} // namespace

ucDate::ucDate(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("datMain"));
    // The viewport's resizes and mouse presses are filtered: resizes lay out the sheet and scroll
    // bar, and presses close an open calendar.
    m_viewport = new QWidget(this);
    m_viewport->setObjectName(QStringLiteral("picContainer"));
    m_viewport->installEventFilter(this);
    m_sheet = new QWidget(m_viewport);
    m_sheet->setObjectName(QStringLiteral("picInternal"));
    m_scroll = new QScrollBar(Qt::Vertical, m_viewport);
    m_scroll->setObjectName(QStringLiteral("fsbV"));
    m_scroll->hide();
    // The sheet is moved up by the scroll value, so value 40 shows the sheet from its 40th pixel.
    connect(m_scroll, &QScrollBar::valueChanged, this, [this](int value) { m_sheet->move(0, -value); });
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, &ucDate::onFocusChanged);
}

ucDate::~ucDate()
{
    // the rows go after this body: their focus changes are no leaving
    disconnect(m_focusWatch);
    // An open calendar pop-up is closed along with the editor.
    if (m_calendar)
        m_calendar->close();
}

QLineEdit *ucDate::newBox(int top, bool look)
{
    auto *box = new RowBox(m_sheet, look);
    box->setGeometry(EditorBoxLeft, top, EditorBoxWidth, EditorBoxHeight);
    box->show();
    return box;
}

void ucDate::placeSide(Row &row, QWidget *side, const QRect &place)
{
    side->setGeometry(place);
    side->show();
    side->raise(); // in front of the box
    row.side = side;
}

void ucDate::AddItem(const EntryRowPlan &wanted, const std::optional<QString> &lastFirstCell)
{
    // Each row starts one pixel above the previous row's bottom, so neighbouring boxes share a
    // border line. With a box height of 20, the tops are 19, 38, 57 and so on.
    if (m_nextTop == 0)
        m_nextTop = EditorBoxHeight;
    const int top = m_nextTop - 1;
    // r is captured by the row's callbacks; it stays valid because rows are only ever appended.
    const int r = int(m_rows.size());
    Row row;
    row.type = wanted.type;
    const QString fill = wanted.value.value_or(QString());
    switch (wanted.type) {
    case FieldNumber:
    case FieldCurrency: {
        row.box = newBox(top, true);
        row.box->setMaxLength(300);
        // A given value wins; otherwise an auto-increase field starts from the last entry's first
        // cell, and any other number field starts at "0".
        row.box->setText(wanted.value ? fill
                                    : (wanted.autoIncrease ? AutoIncreaseStart(lastFirstCell) : QStringLiteral("0")));
        row.box->installEventFilter(this);
        auto *spinner = new QWidget(m_sheet);
        // Two 8 px arrows stack into a 16 px spinner; up adds one step and down takes one away.
        // They take no focus, so clicking them does not leave the row.
        for (int half = 0; half < 2; ++half) {
            auto *arrow = new QToolButton(spinner);
            arrow->setObjectName(half == 0 ? QStringLiteral("up") : QStringLiteral("down"));
            arrow->setArrowType(half == 0 ? Qt::UpArrow : Qt::DownArrow);
            arrow->setFocusPolicy(Qt::NoFocus);
            arrow->setGeometry(0, half * 8, 16, 8);
            connect(arrow, &QToolButton::clicked, this, [this, r, half] { spin(r, half == 0 ? 1 : -1); });
        }
        // Placed 2 px inside the right end of the box, over its text area.
        placeSide(row, spinner, QRect(EditorBoxLeft + EditorBoxWidth - 16 - 2, top + 2, 16, 16));
        break;
    }
    case FieldDate: {
        row.box = newBox(top, false);
        // A given value wins; otherwise the date is today's for an auto-date field, or empty.
        row.box->setText(wanted.value ? fill : (wanted.autoDate ? EditorDateText(QDate::currentDate()) : QString()));
        auto *button = new QToolButton(m_sheet);
        button->setArrowType(Qt::DownArrow);
        connect(button, &QToolButton::clicked, this, [this, r] { openCalendar(r); });
        placeSide(row, button, QRect(EditorBoxLeft + EditorBoxWidth - 16 - 2, top + 2, 16, 16));
        break;
    }
    case FieldYesNo: {
        row.box = newBox(top, false);
        // The box only gives the row its frame; the check box carries the value, and valueOf reads
        // it instead of the box.
        row.box->setReadOnly(true);
        row.box->setFocusPolicy(Qt::NoFocus);
        row.check = new QCheckBox(m_sheet);
        const QStyle *style = row.check->style();
        const QSize indicator(style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, row.check),
                              style->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, row.check));
        row.check->setGeometry(CheckBoxPlace(top, indicator));
        // A value counts as checked only when IsYes returns 1; without a value the field's
        // auto-check setting decides.
        row.check->setChecked(wanted.value ? IsYes(fill) == 1 : wanted.autoCheck);
        row.check->show();
        row.check->raise();
        break;
    }
    case FieldFilePath:
    case FieldFolderPath: {
        row.box = newBox(top, true);
        row.box->setText(fill);
        auto *button = new QPushButton(QStringLiteral("Browse..."), m_sheet);
        const bool folder = wanted.type == FieldFolderPath;
        connect(button, &QPushButton::clicked, this, [this, r, folder] { browse(r, folder); });
        placeSide(row, button, QRect(EditorBoxLeft + EditorBoxWidth + 2, top + 1, 60, 19));
        break;
    }
    default: // Text, with or without a choice, Web Page, Email Address
        // Only plain text and web page rows get the focus frame; email rows and rows with a choice
        // do not.
        row.box = newBox(top, wanted.type != FieldEmail && !wanted.allowed);
        if (wanted.allowed) {
            row.combo = new QComboBox(m_sheet);
            row.combo->setEditable(true);
            row.combo->setInsertPolicy(QComboBox::NoInsert);
            row.combo->addItems(*wanted.allowed);
            row.combo->setGeometry(EditorBoxLeft, top, EditorBoxWidth, 21);
            // The drop-down stays hidden until the box gets the focus; the event filter then shows
            // it over the box.
            row.combo->hide();
            row.combo->installEventFilter(this);
            row.box->installEventFilter(this);
            // Without a value the first allowed string is shown; an empty allowed list leaves the
            // box empty.
            row.box->setText(wanted.value ? fill : wanted.allowed->value(0));
            showInDropDown(row.combo, row.box->text());
        } else {
            row.box->setText(fill);
        }
        break;
    }
    m_nextTop = top + EditorBoxHeight;
    // The starting value that edited() compares against.
    row.start = valueOf(row);
    // Rows with a leave rule are flagged on every text change, so applyLeaveRules also checks rows
    // changed without being left, for example by the spinner or the calendar.
    if (row.type == FieldNumber || row.type == FieldCurrency || row.type == FieldDate || row.type == FieldEmail)
        connect(row.box, &QLineEdit::textChanged, this, [this, r] { m_rows[size_t(r)].unchecked = true; });

    row.label = new QLabel(m_sheet);
    const FittedLabel fitted =
        FitLabel(wanted.caption, [metrics = row.label->fontMetrics()](const QString &s) { return metrics.horizontalAdvance(s); });
    row.label->setText(fitted.text);
    row.label->setToolTip(fitted.toolTip);
    row.label->adjustSize();
    // The label sits at the top of its row's box.
    row.label->move(EditorLabelLeft, m_nextTop - EditorBoxHeight);
    row.label->show();
    m_rows.push_back(row);
    // The sheet grows to the bottom of the last row and is never narrower than the viewport.
    m_sheet->setGeometry(0, 0, std::max(m_sheet->width(), m_viewport->width()), m_nextTop);
}

void ucDate::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Resizing the viewport raises its filtered Resize event, which runs layoutViewport.
    m_viewport->setGeometry(0, 0, width(), height());
}

void ucDate::layoutViewport()
{
    const int w = m_viewport->width(), h = m_viewport->height();
    m_scroll->setGeometry(w - EditorScrollWidth, 0, EditorScrollWidth, h);
    // The sheet's height is always the bottom of the last row; EditorScrollFor compares it with
    // the viewport height.
    m_sheet->resize(std::max(w, m_sheet->width()), m_nextTop);
    const EditorScroll scroll = EditorScrollFor(m_sheet->height(), h);
    if (scroll.shown) {
        m_scroll->setRange(0, scroll.maximum);
        m_scroll->setSingleStep(scroll.smallStep);
        m_scroll->setPageStep(scroll.largeStep);
        m_scroll->show();
        m_scroll->raise();
    } else {
        m_scroll->hide();
    }
}

int ucDate::rowOf(const QObject *widget) const
{
    for (size_t r = 0; r < m_rows.size(); ++r) {
        const Row &row = m_rows[r];
        // Children of a row's drop-down, such as its line edit, also count as the row, so the
        // focus inside the editable drop-down stays in that row.
        if (widget && (widget == row.box || widget == row.check || widget == row.combo ||
                       (row.combo && widget->parent() == row.combo)))
            return int(r);
    }
    return -1;
}

bool ucDate::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_viewport) {
        if (event->type() == QEvent::Resize)
            layoutViewport();
        else if (event->type() == QEvent::MouseButtonPress && m_calendar)
            m_calendar->close();
        return QWidget::eventFilter(watched, event);
    }
    const int r = rowOf(watched);
    if (r < 0)
        return QWidget::eventFilter(watched, event);
    Row &row = m_rows[size_t(r)];
    if (watched == row.box && (row.type == FieldNumber || row.type == FieldCurrency) &&
        event->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent *>(event)->text();
        // Each typed character is checked against the current text; one refusal swallows the whole
        // key press.
        for (const QChar c : typed) {
            if (!NumberKeyAccepted(row.box->text(), c))
                return true;
        }
    } else if (watched == row.box && row.combo && event->type() == QEvent::FocusIn) {
        // the drop-down stands over the box while the row has the focus
        showInDropDown(row.combo, row.box->text());
        row.combo->show();
        row.combo->raise();
        // The focus passes to the drop-down with the same reason, so a Tab arrival still counts as
        // one.
        row.combo->setFocus(static_cast<QFocusEvent *>(event)->reason());
    } else if (watched == row.combo && event->type() == QEvent::FocusOut &&
               static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason && !row.combo->view()->isVisible()) {
        commitDropDown(row);
    }
    return QWidget::eventFilter(watched, event);
}

void ucDate::showInDropDown(QComboBox *combo, const QString &text)
{
    // at its item, so that Down goes on to the next allowed string
    const int item = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    combo->setCurrentIndex(item);
    // When the text is not among the allowed strings, the index becomes -1 and the text is kept as
    // edit text rather than lost.
    if (item < 0)
        combo->setEditText(text);
}

void ucDate::commitDropDown(Row &row)
{
    if (!row.combo)
        return;
    row.box->setText(row.combo->currentText());
    row.combo->hide();
}

void ucDate::LooseFocus()
{
    for (Row &row : m_rows) {
        if (row.combo && row.combo->isVisible())
            commitDropDown(row);
    }
}

void ucDate::onFocusChanged(QWidget *old, QWidget *now)
{
    // Changes are ignored during a leave rule's message box and whenever the focus goes to another
    // window, such as the calendar or a chooser, so those do not count as leaving.
    if (m_inLeave || !now || now->window() != window())
        return;
    const int r = rowOf(old);
    if (m_exempt.contains(now)) {
        // The row left for OK or Cancel is remembered for applyLeaveRules; the rule is not run
        // now.
        if (r >= 0)
            m_leftFor = r; // OK runs its step; Cancel needs none
        return;
    }
    m_leftFor = -1;
    // Only a move away from a row to something other than the same row runs that row's rule; a
    // move that starts outside any row runs nothing.
    if (r >= 0 && rowOf(now) != r)
        leaveRow(r);
}

bool ucDate::applyLeaveRules()
{
    const int focused = rowOf(QApplication::focusWidget());
    // The focused row comes first, else the row left for OK; with neither, -1 passes.
    if (!leaveRow(focused >= 0 ? focused : m_leftFor))
        return false;
    for (int r = 0; r < rowCount(); ++r) {
        // Then every row still flagged by a text change is checked; the first failure stops OK.
        if (m_rows[size_t(r)].unchecked && !leaveRow(r))
            return false;
    }
    return true;
}

bool ucDate::edited() const
{
    return std::any_of(m_rows.begin(), m_rows.end(), [](const Row &row) { return valueOf(row) != row.start; });
}

int ucDate::focusRow() const
{
    const QWidget *focus = QApplication::focusWidget();
    const int r = rowOf(focus);
    // Buttons beside a box count as its row. For example, the focus on a Browse button gives that
    // button's row.
    if (r >= 0 || !focus)
        return r;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const QWidget *side = m_rows[i].side;
        if (side && (focus == side || side->isAncestorOf(focus)))
            return int(i);
    }
    return -1;
}

bool ucDate::leaveRow(int r)
{
    // Out-of-range rows pass, so callers can hand in -1 for "no row".
    if (r < 0 || r >= rowCount())
        return true;
    Row &row = m_rows[size_t(r)];
    switch (row.type) {
    case FieldNumber:
    case FieldCurrency:
        // Any text that NumberFallback would change is replaced by "0".
        if (row.box->text() != NumberFallback(row.box->text()))
            row.box->setText(QStringLiteral("0"));
        row.unchecked = false;
        return true;
    case FieldDate: {
        // A date is normalised against today, which the rule takes as its reference date.
        const QString normal = NormalizedDate(row.box->text(), QDate::currentDate());
        if (normal != row.box->text())
            row.box->setText(normal);
        row.unchecked = false;
        return true;
    }
    case FieldEmail: {
        const QString text = row.box->text();
        // An empty address is allowed; only non-empty text must pass EmailValid.
        if (text.isEmpty() || EmailValid(text)) {
            row.unchecked = false;
            return true;
        }
        // m_inLeave keeps onFocusChanged out while the message box runs; m_ownWindow marks that
        // the window is being left for a window of the editor's own.
        m_inLeave = true;
        m_ownWindow = true;
        MsgBox(window(), EmailMessage, MsgButtons::Ok, MsgIcon::Warning, QStringLiteral("Wrong email address"));
        row.box->setFocus(Qt::OtherFocusReason);
        row.box->selectAll();
        m_inLeave = false;
        // The row stays flagged, so the next OK checks it again.
        return false;
    }
    default:
        return true;
    }
}

void ucDate::spin(int r, int step)
{
    QLineEdit *box = m_rows[size_t(r)].box;
    // Setting the text raises textChanged, which flags the row for its leave rule.
    box->setText(SpinNumber(box->text(), step));
}

void ucDate::browse(int r, bool folder)
{
    QLineEdit *box = m_rows[size_t(r)].box;
    // Marked before the chooser opens, so the return from it is taken as coming back from the
    // editor's own window.
    m_ownWindow = true;
    const QString chosen =
        folder ? platform().files->folder(window(), QStringLiteral("Select a folder"), box->text())
               : platform().files->openFile(window(), QString(), QStringLiteral("All Files (*.*)|*.*"), QString());
    // a cancelled chooser keeps the box as it was
    if (!chosen.isEmpty())
        box->setText(chosen);
}

void ucDate::openCalendar(int index)
{
    if (index < 0 || index >= rowCount() || m_rows[size_t(index)].type != FieldDate)
        return;
    QLineEdit *box = m_rows[size_t(index)].box;
    // The place takes the sheet's scroll offset into account and is mapped to the screen, because
    // the calendar is a top-level pop-up.
    const QPoint place = CalendarPlace(box->pos(), -m_sheet->y());
    m_calendar = frmMonthView::open(this, m_viewport->mapToGlobal(place));
    connect(m_calendar, &frmMonthView::picked, this, [this, index](const QDate &date) {
        InsertDate(date, index);
        // InsertDate has already put the focus on the box when datePicked is emitted.
        Q_EMIT datePicked();
    });
}

frmMonthView *ucDate::calendar() const { return m_calendar; }

void ucDate::InsertDate(const QDate &date, int index)
{
    if (index < 0 || index >= rowCount() || m_rows[size_t(index)].type != FieldDate)
        return;
    QLineEdit *box = m_rows[size_t(index)].box;
    box->setText(EditorDateText(date));
    // The focus returns to the box that received the date.
    box->setFocus(Qt::OtherFocusReason);
}

QString ucDate::Text(int index) const
{
    return index >= 0 && index < rowCount() ? m_rows[size_t(index)].box->text() : QString();
}

void ucDate::setText(int index, const QString &value)
{
    if (index < 0 || index >= rowCount())
        return;
    Row &row = m_rows[size_t(index)];
    row.box->setText(value);
    // The drop-down is kept in step with the box so that showing it later does not bring back an
    // old value.
    if (row.combo)
        showInDropDown(row.combo, value); // the drop-down may stand over the box
}

QString ucDate::valueOf(const Row &row)
{
    // Yes/no rows store "Yes" or "No" from the check box, whatever their box holds.
    if (row.check)
        return row.check->isChecked() ? QStringLiteral("Yes") : QStringLiteral("No");
    return row.box->text();
}

QStringList ucDate::values() const
{
    QStringList cells;
    cells.reserve(rowCount());
    for (const Row &row : m_rows)
        cells << valueOf(row);
    return cells;
}

// Row -1 asks the model to place a new entry; the returned row is where it ended up.
qsizetype ucDate::GetData(ListPageModel &list) const { return list.placeEntry(-1, values()); }

qsizetype ucDate::ChangeData(ListPageModel &list, qsizetype row) const
{
    // each row into its own cell; cells beyond the rows stay as they were
    QStringList cells = list.body().entries.value(row);
    const QStringList edited = values();
    // Short entries are padded first. For example, an entry with 5 cells and 3 rows gets its first
    // 3 cells replaced and keeps cells 3 and 4; one with 2 cells gains a third.
    while (cells.size() < edited.size())
        cells.append(QString());
    for (qsizetype c = 0; c < edited.size(); ++c)
        cells[c] = edited.at(c);
    return list.placeEntry(row, std::move(cells));
}

QWidget *ucDate::box(int index) const
{
    if (index < 0 || index >= rowCount())
        return nullptr;
    const Row &row = m_rows[size_t(index)];
    // Yes/no rows hand out their check box, since their box takes no focus.
    return row.check ? static_cast<QWidget *>(row.check) : row.box;
}

QLabel *ucDate::label(int index) const { return index >= 0 && index < rowCount() ? m_rows[size_t(index)].label : nullptr; }

QWidget *ucDate::sideButton(int index) const
{
    return index >= 0 && index < rowCount() ? m_rows[size_t(index)].side : nullptr;
}

QComboBox *ucDate::dropDown(int index) const
{
    return index >= 0 && index < rowCount() ? m_rows[size_t(index)].combo : nullptr;
}

} // namespace cairn
