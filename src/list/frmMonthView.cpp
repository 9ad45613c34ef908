/*
 * A frameless pop-up calendar. open closes any calendar still open, places the new one and focuses
 * it. A click on a day emits picked and closes it; Esc also closes it, and WA_DeleteOnClose frees
 * it either way.
 */
#include "list/frmMonthView.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QPointer>
#include <QVBoxLayout>

namespace cairn {

namespace {
// A QPointer turns null once the pop-up deletes itself, so open can tell whether one is still
// showing.
QPointer<frmMonthView> s_open;
}

frmMonthView::frmMonthView(QWidget *owner) : QWidget(owner, Qt::Popup | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmMonthView"));
    setAttribute(Qt::WA_DeleteOnClose);
    MonthView1 = new QCalendarWidget(this);
    MonthView1->setObjectName(QStringLiteral("MonthView1"));
    MonthView1->setDateRange(QDate(1753, 1, 1), QDate(9999, 12, 31));
    MonthView1->setSelectedDate(QDate::currentDate());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(MonthView1);
    // clicked, not activated: Enter on a day and paging the months write nothing
    connect(MonthView1, &QCalendarWidget::clicked, this, [this](const QDate &date) {
        Q_EMIT picked(date);
        close();
    });
}

frmMonthView::~frmMonthView() = default;

frmMonthView *frmMonthView::open(QWidget *owner, const QPoint &place)
{
    if (s_open)
        s_open->close();
    auto *calendar = new frmMonthView(owner);
    calendar->adjustSize();
    calendar->move(place);
    s_open = calendar;
    calendar->show();
    calendar->MonthView1->setFocus();
    return calendar;
}

void frmMonthView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace cairn
