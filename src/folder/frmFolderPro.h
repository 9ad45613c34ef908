#pragma once
// "Folder Properties": the name, icon and note box of one folder node.

#include "pages/frmNodePro.h"

class QComboBox;

namespace cairn {

class frmFolderPro : public frmNodePro {
    Q_OBJECT

public:
    // Works on the node with this key, chosen by the opener.
    frmFolderPro(PageHost &host, const QString &key);

    QComboBox *cboIcon = nullptr;

    // The icon, then the name and note box.
    void cmdOK_Click() override;
};

} // namespace cairn
