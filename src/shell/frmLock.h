#pragma once
// The lock dialog: asks for the application password. At start-up it is
// shown modally and its answer decides whether the program goes on; after
// File > Lock it is shown without blocking while every other window is
// hidden, and Cancel closes the main window the normal way.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace cairn {

class DocumentSession;

class frmLock : public QDialog {
    Q_OBJECT
public:
    enum Mode { StartUp, Running };
    // session is the open document's, whose window the lock stands for.
    explicit frmLock(Mode mode, DocumentSession *session = nullptr, QWidget *parent = nullptr);

    // Closes the dialog without the Cancel meaning (the program is ending).
    void Dismiss();

    QLabel *lblPrompt = nullptr;
    QLineEdit *txtPassword = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;

public Q_SLOTS:
    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    Mode m_mode;
    DocumentSession *m_session;
    bool m_done = false;
};

} // namespace cairn
