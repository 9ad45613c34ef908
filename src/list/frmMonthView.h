#pragma once
// The calendar pop-up of a date row: today selected, it writes only when a
// day is clicked; Esc, a click elsewhere or another window close it.

#include <QDate>
#include <QWidget>

class QCalendarWidget;

namespace cairn {

class frmMonthView final : public QWidget {
    Q_OBJECT

public:
    // Opens the one calendar (closing any other) at `place` on the screen.
    static frmMonthView *open(QWidget *owner, const QPoint &place);
    ~frmMonthView() override;

    QCalendarWidget *MonthView1 = nullptr;

Q_SIGNALS:
    void picked(const QDate &date);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    explicit frmMonthView(QWidget *owner);
};

} // namespace cairn
