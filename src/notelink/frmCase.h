#pragma once
// "Change Case": converts the note's selection or a node's name in the
// chosen mode. One dialog serves the whole run: it is hidden after use and
// keeps its option and mode for the next time.

#include <QDialog>

class QRadioButton;
class QPushButton;

namespace cairn {

class frmMain;

class frmCase : public QDialog {
    Q_OBJECT

public:
    explicit frmCase(frmMain *main);

    // The options from the top: upper, lower, title, toggle and random case.
    QRadioButton *optCase[5] = {};
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdHelp = nullptr;

    // The chosen mode, 0 until an option is clicked.
    long mode() const { return m_mode; }

    void optCase_Click(int index);
    // Writes the converted text where the opener said (the case texts of
    // the program state), marks the document changed and hides the dialog.
    void cmdOK_Click();

private:
    frmMain *m_main;
    long m_mode = 0;
};

} // namespace cairn
