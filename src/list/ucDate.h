#pragma once
// The entry editor: one labelled, typed row per list field, stacked on a
// sheet that scrolls in a viewport of its own. Its host adds the rows, and
// on OK lets it write their values into a list page as one entry.

#include "list/EntryRules.h"

#include <QDate>
#include <QPointer>
#include <QWidget>

#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QScrollBar;

namespace cairn {

class ListPageModel;
class frmMonthView;

class ucDate final : public QWidget {
    Q_OBJECT

public:
    explicit ucDate(QWidget *parent = nullptr);
    ~ucDate() override;

    // Adds the row of one column, its value written into that column (the
    // rows are the columns in order). lastFirstCell: the first cell of the
    // list's last entry, for an Auto Increase row.
    void AddItem(const EntryRowPlan &wanted, const std::optional<QString> &lastFirstCell = std::nullopt);
    int rowCount() const { return int(m_rows.size()); }

    // The text of a row's box.
    QString Text(int index) const;
    void setText(int index, const QString &value);
    // Every row's value, in column order ("Yes" or "No" for a check box).
    QStringList values() const;
    // Writes the values as a new entry at the end, or into the entry at
    // `row`; it is placed as the list's sorting says. Returns its row.
    qsizetype GetData(ListPageModel &list) const;
    qsizetype ChangeData(ListPageModel &list, qsizetype row) const;
    // The calendar's pick: the date into the row's box, which gets the focus.
    void InsertDate(const QDate &date, int index);
    // Every drop-down of allowed strings commits its text into its box.
    void LooseFocus();
    // Before the rows are written: runs the leave step (number, date,
    // e-mail) of the row that has the focus, or that gave it to OK, and of
    // every row changed since its last step, as leaving them would; false
    // when an e-mail address failed and was asked again.
    bool applyLeaveRules();
    // Moving the focus to these widgets (Cancel, OK) runs no leave step.
    void setLeaveExempt(QList<QWidget *> widgets) { m_exempt = std::move(widgets); }
    // Whether any row's value differs from the one it started with.
    bool edited() const;
    // The row whose box or side button has the focus (-1 when none).
    int focusRow() const;

    // The row's box (the check box of a Yes / No row), its label, its side
    // button (spin, calendar or browse; nullptr when none) and its drop-down.
    QWidget *box(int index) const;
    QLabel *label(int index) const;
    QWidget *sideButton(int index) const;
    QComboBox *dropDown(int index) const;
    QScrollBar *scrollBar() const { return m_scroll; }
    QWidget *sheet() const { return m_sheet; }
    QWidget *viewport() const { return m_viewport; }
    // The calendar open for a row (nullptr when none).
    frmMonthView *calendar() const;
    // Opens the calendar below the date box of a row.
    void openCalendar(int index);
    // True from our own message box or file dialog until the window is
    // active again: that return is no activation from another window.
    bool returningFromOwnWindow() const { return m_ownWindow; }
    void clearOwnWindow() { m_ownWindow = false; }

Q_SIGNALS:
    // A day was clicked in the calendar and written into a row.
    void datePicked();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Row {
        FieldType type = FieldText;
        QLineEdit *box = nullptr; // the text, number, date or e-mail box; txtCheck for Yes / No
        QCheckBox *check = nullptr;
        QComboBox *combo = nullptr;
        QWidget *side = nullptr;
        QLabel *label = nullptr;
        QString start;          // the value the row started with
        bool unchecked = false; // changed since its leave step last ran
    };
    static QString valueOf(const Row &row);
    // The drop-down shows a box's text, at its item when it is one.
    static void showInDropDown(QComboBox *combo, const QString &text);
    int rowOf(const QObject *widget) const;
    QLineEdit *newBox(int top, bool look);
    // A spin, calendar or browse button of a row, over or beside its box.
    void placeSide(Row &row, QWidget *side, const QRect &place);
    void layoutViewport();
    void onFocusChanged(QWidget *old, QWidget *now);
    // The leave step of row r; false when an e-mail address failed.
    bool leaveRow(int r);
    void commitDropDown(Row &row);
    void browse(int r, bool folder);
    void spin(int r, int step);

    QWidget *m_viewport = nullptr;
    QWidget *m_sheet = nullptr;
    QScrollBar *m_scroll = nullptr;
    std::vector<Row> m_rows;
    int m_nextTop = 0;
    QList<QWidget *> m_exempt;
    QPointer<frmMonthView> m_calendar;
    QMetaObject::Connection m_focusWatch;
    int m_leftFor = -1; // the row the focus left for OK or Cancel
    bool m_inLeave = false;
    bool m_ownWindow = false;
};

} // namespace cairn
