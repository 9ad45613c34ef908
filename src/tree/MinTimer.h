#pragma once
// A timer that counts in minutes: Interval (default 15), Enable, and the
// Timer signal raised every Interval minutes while enabled.

#include <QObject>
#include <QTimer>

namespace cairn {

class MinTimer : public QObject {
    Q_OBJECT

public:
    explicit MinTimer(QObject *parent = nullptr);

    int Interval() const { return m_minutes; }
    void setInterval(int minutes);
    bool Enable() const { return m_timer.isActive(); }
    void setEnable(bool on);

Q_SIGNALS:
    void Timer();

private:
    QTimer m_timer;
    int m_minutes = 15;
};

} // namespace cairn
