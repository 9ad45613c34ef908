#include "notelink/frmHyperPro.h"

#include <QPushButton>

namespace cairn {

frmHyperPro::frmHyperPro(PageHost &host, const QString &key)
    : frmNodePro(host, key, QStringLiteral("Hyperlink"), QStringLiteral("Hyperlink &Properties"))
{
    setObjectName(QStringLiteral("frmHyperPro"));
    setWindowTitle(QStringLiteral("Hyperlink properties"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // This dialog has no help of its own.
    delete cmdHelp;
    cmdHelp = nullptr;
    resize(400, 260);
}

} // namespace cairn
