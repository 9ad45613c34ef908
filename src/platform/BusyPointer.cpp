#include "platform/BusyPointer.h"

#include <QWidget>
#include <QWindow>

namespace cairn {

BusyPointer::BusyPointer(QWidget *widget, Qt::CursorShape shape) : m_window(widget ? widget->window() : nullptr)
{
    if (!m_window)
        return;
    m_hadCursor = m_window->testAttribute(Qt::WA_SetCursor);
    m_previous = m_window->cursor();
    m_window->setCursor(shape);
    // The pointer changes at once, also over a child with a pointer of its
    // own (a note's text), as the step runs before any event is handled.
    if (QWindow *native = m_window->windowHandle())
        native->setCursor(shape);
}

BusyPointer::~BusyPointer()
{
    if (!m_window)
        return;
    // Setting the window's pointer again also gives the screen the pointer
    // of the widget under the mouse.
    if (m_hadCursor)
        m_window->setCursor(m_previous);
    else
        m_window->unsetCursor();
}

} // namespace cairn
