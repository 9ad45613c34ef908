#pragma once
// "Folder Properties": the name, icon and note box of one folder node.

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace cairn {

class PageHost;

class frmFolderPro : public QDialog {
    Q_OBJECT

public:
    // Works on the node with this key, chosen by the opener.
    frmFolderPro(PageHost &host, const QString &key);

    QLineEdit *txtLabel = nullptr;
    QComboBox *cboIcon = nullptr;
    QPlainTextEdit *txtNote = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;

    void cmdOK_Click();

private:
    PageHost &m_host;
    QString m_key;
};

} // namespace cairn
