#pragma once
// "List Properties": the name and note box of one list node.

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace cairn {

class PageHost;

class frmListPro : public QDialog {
    Q_OBJECT

public:
    // Works on the node with this key, chosen by the opener.
    frmListPro(PageHost &host, const QString &key);

    QLineEdit *txtLabel = nullptr;
    QPlainTextEdit *txtNote = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;

    void cmdOK_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PageHost &m_host;
    QString m_key;
};

} // namespace cairn
