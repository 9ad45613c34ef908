#pragma once
// The busy mouse pointer over one window while a long step runs.

#include <QCursor>
#include <QPointer>

class QWidget;

namespace cairn {

// Shows the busy pointer over the window of the widget it is given (callers
// hand it the dialog parent, the main window, unless another window is
// meant) from its construction to its destruction, so the window's own
// pointer comes back on every way out of the scope, an error or an early
// return included. Only that window changes: a dialog or message box shown
// meanwhile is a window of its own and keeps its normal pointer.
class BusyPointer {
public:
    explicit BusyPointer(QWidget *widget, Qt::CursorShape shape = Qt::WaitCursor);
    ~BusyPointer();
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;

private:
    QPointer<QWidget> m_window;
    bool m_hadCursor = false; // the window had a pointer of its own
    QCursor m_previous;
};

} // namespace cairn
