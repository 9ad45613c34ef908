/*
 * Keeps a coarse QTimer's interval in minutes, converting it to milliseconds, and re-emits each
 * timeout as Timer.
 */
#include "tree/MinTimer.h"

#include <algorithm>

namespace cairn {

MinTimer::MinTimer(QObject *parent) : QObject(parent)
{
    m_timer.setTimerType(Qt::VeryCoarseTimer);
    m_timer.setInterval(m_minutes * 60 * 1000);
    connect(&m_timer, &QTimer::timeout, this, &MinTimer::Timer);
}

void MinTimer::setInterval(int minutes)
{
    // Clamped to one minute through one day: 0 becomes 1, and 2000 becomes 1440.
    m_minutes = std::clamp(minutes, 1, 24 * 60);
    m_timer.setInterval(m_minutes * 60 * 1000);
}

void MinTimer::setEnable(bool on)
{
    if (on)
        m_timer.start();
    else
        m_timer.stop();
}

} // namespace cairn
