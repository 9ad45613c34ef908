#pragma once
// "List Properties": the name and note box of one list node, its controls
// at fixed places and no Help button.

#include "pages/frmNodePro.h"

namespace cairn {

class frmListPro : public frmNodePro {
    Q_OBJECT

public:
    // Works on the node with this key, chosen by the opener.
    frmListPro(PageHost &host, const QString &key);
};

} // namespace cairn
