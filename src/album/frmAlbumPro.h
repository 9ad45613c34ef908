#pragma once
// "Album properties": an album node's name and note box, with OK and Cancel.

#include "pages/frmNodePro.h"

namespace cairn {

class frmAlbumPro final : public frmNodePro {
    Q_OBJECT

public:
    frmAlbumPro(PageHost &host, const QString &key);
};

} // namespace cairn
