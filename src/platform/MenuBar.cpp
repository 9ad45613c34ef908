#include "platform/MenuBar.h"

#include <QActionEvent>

namespace cairn {

bool MenuBar::Look::operator==(const Look &o) const
{
    return text == o.text && icon == o.icon && font == o.font && visible == o.visible
        && separator == o.separator && enabled == o.enabled;
}

MenuBar::Look MenuBar::lookOf(const QAction *action)
{
    return Look{action->text(), action->icon().cacheKey(), action->font(),
                action->isVisible(), action->isSeparator(), action->isEnabled()};
}

void MenuBar::actionEvent(QActionEvent *event)
{
    const QAction *action = event->action();
    Look look = lookOf(action);
    if (event->type() == QEvent::ActionChanged && !isNativeMenuBar()) {
        const auto known = m_looks.find(action);
        if (known != m_looks.end()) {
            Look wasEnabled = *known;
            wasEnabled.enabled = look.enabled;
            if (wasEnabled == look) {
                // Only the item's colour changed: its place, its size and the
                // bar's mnemonics stay as they are.
                known->enabled = look.enabled;
                update(actionGeometry(const_cast<QAction *>(action)));
                return;
            }
        }
    }
    if (event->type() == QEvent::ActionRemoved)
        m_looks.remove(action);
    else
        m_looks.insert(action, std::move(look));
    QMenuBar::actionEvent(event);
}

} // namespace cairn
