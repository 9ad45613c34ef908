#pragma once
// "Insert Date & Time": the moment the dialog opened in the classic
// formats; OK or a double-click on a row chooses it. Enter presses no
// button, Esc cancels.

#include <QDateTime>
#include <QDialog>

class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace cairn {

class frmDateTime : public QDialog {
    Q_OBJECT

public:
    explicit frmDateTime(QWidget *parent);

    // Fills the list with the moment in every format and selects row 0.
    void FillDates(const QDateTime &moment);

    // The chosen row's text after OK or a double-click.
    QString chosen() const { return m_chosen; }

    QListWidget *lstDateTime = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdHelp = nullptr;

    void cmdOK_Click();
    void lstDateTime_DblClick(QListWidgetItem *item);

private:
    QString m_chosen;
};

} // namespace cairn
