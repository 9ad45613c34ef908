#pragma once
// "List Properties": the name and note box of one list node.

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace cairn {

class frmMain;

class frmListPro : public QDialog {
    Q_OBJECT

public:
    // Works on the node with this key, chosen by the opener.
    frmListPro(frmMain *main, const QString &key);

    QLineEdit *txtLabel = nullptr;
    QPlainTextEdit *txtNote = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;

    void cmdOK_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    frmMain *m_main;
    QString m_key;
};

} // namespace cairn
