#pragma once
// The shared progress window, "Please wait...": two lines of text, a
// progress bar and Cancel, which only sets ProcessCancel. While it is shown
// the main window's menus, main toolbar and tree are disabled.

#include <QDialog>
#include <QList>
#include <QPointer>

class QAction;
class QLabel;
class QProgressBar;
class QPushButton;

namespace cairn {

class PageHost;

class frmProcess : public QDialog {
    Q_OBJECT

public:
    explicit frmProcess(PageHost &host);
    ~frmProcess() override;

    QLabel *txtInfo = nullptr;
    QProgressBar *pbProcess = nullptr;
    QPushButton *cmdCancel = nullptr;

    void cmdCancel_Click();

    // Escape is Cancel too; the window stays until the operation unloads it.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void enableMain(bool on);
    // The frame parts disabled while shown: menu bar, main toolbar, tree.
    QList<QPointer<QWidget>> m_frame;
    // Menu and toolbar commands switched off while shown, with their state.
    QList<QPair<QPointer<QAction>, bool>> m_commands;
};

} // namespace cairn
