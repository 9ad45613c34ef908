#include "platform/MenuBar.h"

#include <QActionEvent>

namespace cairn {

bool MenuBar::Look::operator==(const Look &o) const
{
    return text == o.text && icon == o.icon && font == o.font && visible == o.visible
        && separator == o.separator;
}

MenuBar::Look MenuBar::lookOf(const QAction *action)
{
    return Look{action->text(), action->icon().cacheKey(), action->font(), action->isVisible(),
                action->isSeparator()};
}

void MenuBar::actionEvent(QActionEvent *event)
{
    const QAction *action = event->action();
    Look look = lookOf(action);
    if (event->type() == QEvent::ActionChanged && !isNativeMenuBar()) {
        const auto known = m_looks.constFind(action);
        if (known != m_looks.cend() && *known == look) {
            // Only how the item is drawn changed (greyed or not): its place,
            // its size and the bar's mnemonics stay as they are.
            update(actionGeometry(const_cast<QAction *>(action)));
            return;
        }
    }
    if (event->type() == QEvent::ActionRemoved)
        m_looks.remove(action);
    else
        m_looks.insert(action, std::move(look));
    QMenuBar::actionEvent(event);
}

} // namespace cairn
