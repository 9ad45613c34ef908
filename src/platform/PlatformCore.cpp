/*
 * Holds the one shared set of services, which stays empty until installDefaultPlatform or a test
 * fills it. It also provides the message box shorthand and converts "|"-separated filters to Qt's
 * form.
 */
#include "platform/Platform.h"

#include <QStringList>

namespace cairn {

Platform &platform()
{
    static Platform services;
    return services;
}

MsgAnswer MsgBox(QWidget *parent, const QString &text, MsgButtons buttons, MsgIcon icon,
                 const QString &title)
{
    Platform &p = platform();
    // With no message service installed, Yes/No sets answer No and every other set answers Cancel,
    // an Ok-only box included.
    if (!p.messages)
        return buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoDefaultNo || buttons == MsgButtons::YesNoCancel
                   ? MsgAnswer::No
                   : MsgAnswer::Cancel;
    return p.messages->show(parent, text, title.isEmpty() ? ProductName : title, buttons, icon);
}

QString QtFilterFromPairs(const QString &pairs)
{
    const QStringList parts = pairs.split(u'|');
    QStringList filters;
    // Parts are taken as name and pattern pairs, and an unpaired last part is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts[i];
        // Turns the separator ";" into Qt's space. For example, "Text (*.txt)|*.txt;*.log" becomes
        // "Text (*.txt *.log)".
        const QString patterns = QString(parts[i + 1]).replace(u';', u' ');
        // "All Files (*.*)" must match names without a dot on this system.
        QString qtPatterns = patterns == u"*.*" ? QStringLiteral("*") : patterns;
        if (!name.contains(u'('))
            name += QStringLiteral(" (") + patterns + u')';
        // Qt reads the patterns from the parentheses of the name.
        const qsizetype open = name.lastIndexOf(u'(');
        // The name's own parentheses are cut off and replaced, so Qt matches qtPatterns rather
        // than whatever the name listed.
        filters << name.left(open).trimmed() + QStringLiteral(" (") + qtPatterns + u')';
    }
    return filters.join(QStringLiteral(";;"));
}

} // namespace cairn
