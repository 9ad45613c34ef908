#pragma once
// "Hyperlink properties": a hyperlink node's name and note box, with OK
// and Cancel only.

#include "pages/frmNodePro.h"

namespace cairn {

class frmHyperPro final : public frmNodePro {
    Q_OBJECT

public:
    frmHyperPro(frmMain *main, const QString &key);
};

} // namespace cairn
