/*
 * Folder properties on top of the shared node dialog. It adds an icon chooser listing every icon
 * name and preselects the node's present icon. On OK it stores the chosen icon before the base
 * saves the name and note.
 */
#include "folder/frmFolderPro.h"

#include "icons/TreeIcons.h"
#include "pages/PageHost.h"
#include "tree/NodeCollection.h"
#include "tree/NodeModel.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

namespace cairn {

frmFolderPro::frmFolderPro(PageHost &host, const QString &key)
    : frmNodePro(host, key, QStringLiteral("Folder"), QStringLiteral("Folder &Properties"))
{
    setObjectName(QStringLiteral("frmFolderPro"));
    setWindowTitle(QStringLiteral("Folder Properties"));
    setEmptyNameIcon(MsgIcon::Information);

    cboIcon = new QComboBox(this);
    cboIcon->setObjectName(QStringLiteral("cboIcon"));
    cboIcon->setIconSize(QSize(32, 32));
    for (const QString &name : IconNames())
        cboIcon->addItem(LargeNodeIcon(name), name, name);
    auto *iconLabel = new QLabel(QStringLiteral("&Icon"), this);
    iconLabel->setBuddy(cboIcon);
    extraArea()->addWidget(iconLabel);
    extraArea()->addWidget(cboIcon);

    if (const TreeNode *node = host.Nodes().find(key))
        cboIcon->setCurrentIndex(cboIcon->findData(node->Image()));
}

void frmFolderPro::cmdOK_Click()
{
    // A refused name stops OK before the icon is written, so nothing changes.
    if (!nameAccepted())
        return;
    // With no entry current the node keeps its icon.
    if (cboIcon->currentIndex() >= 0)
        host().SetNodeIcon(key(), cboIcon->currentData().toString());
    frmNodePro::cmdOK_Click();
}

} // namespace cairn
