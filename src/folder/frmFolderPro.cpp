#include "folder/frmFolderPro.h"

#include "platform/Platform.h"
#include "pages/ProgramState.h"
#include "pages/PageHost.h"
#include "tree/NodeCollection.h"
#include "tree/NodeModel.h"
#include "tree/PlainText.h"
#include "icons/TreeIcons.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

namespace cairn {

frmFolderPro::frmFolderPro(PageHost &host, const QString &key) : QDialog(host.DialogParent()), m_host(host), m_key(key)
{
    setObjectName(QStringLiteral("frmFolderPro"));
    setWindowTitle(QStringLiteral("Folder Properties"));

    txtLabel = new QLineEdit(this);
    txtLabel->setObjectName(QStringLiteral("txtLabel"));
    cboIcon = new QComboBox(this);
    cboIcon->setObjectName(QStringLiteral("cboIcon"));
    cboIcon->setIconSize(QSize(32, 32));
    for (const QString &name : IconNames())
        cboIcon->addItem(LargeNodeIcon(name), name, name);
    txtNote = new QPlainTextEdit(this);
    txtNote->setObjectName(QStringLiteral("txtNote"));

    auto *form = new QFormLayout;
    auto *label = new QLabel(QStringLiteral("&Label"), this);
    label->setBuddy(txtLabel);
    form->addRow(label, txtLabel);
    auto *iconLabel = new QLabel(QStringLiteral("&Icon"), this);
    iconLabel->setBuddy(cboIcon);
    form->addRow(iconLabel, cboIcon);
    auto *noteLabel = new QLabel(QStringLiteral("&Note"), this);
    noteLabel->setBuddy(txtNote);
    form->addRow(noteLabel, txtNote);

    auto *buttons = new QDialogButtonBox(this);
    cmdOK = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(cmdOK, &QPushButton::clicked, this, &frmFolderPro::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    if (const TreeNode *node = m_host.Nodes().find(m_key)) {
        txtLabel->setText(node->Text());
        cboIcon->setCurrentIndex(cboIcon->findData(node->Image()));
        if (const QTextDocument *box = m_host.LoadNoteBox(m_key))
            txtNote->setPlainText(PlainTextOf(box));
    }
}

void frmFolderPro::cmdOK_Click()
{
    if (txtLabel->text().isEmpty()) {
        MsgBox(this, QStringLiteral("Please enter a name for the selected Folder."), MsgButtons::Ok,
               MsgIcon::Information, QStringLiteral("No name"));
        txtLabel->setFocus();
        return;
    }
    if (const TreeNode *node = m_host.Nodes().find(m_key)) {
        if (cboIcon->currentIndex() >= 0)
            m_host.SetNodeIcon(m_key, cboIcon->currentData().toString());
        m_host.SetNodeNameAndNote(m_key, txtLabel->text(), PlainTextOf(txtNote->document()));
    }
    accept();
}

} // namespace cairn
