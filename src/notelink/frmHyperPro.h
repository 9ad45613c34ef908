#pragma once
// "Hyperlink properties": a hyperlink node's name and note box, with OK
// and Cancel only.

#include "pages/frmNodePro.h"

namespace cairn {

class frmHyperPro final : public frmNodePro {
    Q_OBJECT

public:
    frmHyperPro(PageHost &host, const QString &key);
};

} // namespace cairn
