#include "album/frmAlbumPro.h"

#include <QPushButton>

namespace cairn {

frmAlbumPro::frmAlbumPro(PageHost &host, const QString &key)
    : frmNodePro(host, key, QStringLiteral("Album"), QStringLiteral("Album &Properties"))
{
    setObjectName(QStringLiteral("frmAlbumPro"));
    setWindowTitle(QStringLiteral("Album properties"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // This dialog has no help of its own.
    delete cmdHelp;
    cmdHelp = nullptr;
    resize(400, 260);
}

} // namespace cairn
