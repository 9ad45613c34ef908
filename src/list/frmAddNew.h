#pragma once
// "Field Properties": the name, type and automatic flags of one field row
// and, for a text field, its allowed strings. It works on the field list
// and the row it is given: a new row appended, or the current row edited.

#include <QDialog>

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QToolBar;

namespace cairn {

class PageHost;
class frmConstraint;
class FieldListView;

// Which list and row the dialog writes: a new or the current row of the
// fields dialog's list, or of the node wizard's.
enum class FieldTarget { NewInFields, EditInFields, NewInWizard, EditInWizard };

class frmAddNew final : public QDialog {
    Q_OBJECT

public:
    frmAddNew(PageHost *host, QWidget *parent, FieldListView &list, FieldTarget target);

    QLineEdit *txtName = nullptr;
    QComboBox *cboType = nullptr;
    QToolBar *Toolbar1 = nullptr;
    QCheckBox *chkCheck = nullptr;
    QCheckBox *chkDate = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdHelp = nullptr;

    void cboType_Click();
    void Toolbar1_ButtonClick(QAction *button);
    void cmdOK_Click();

    // The allowed-strings editor of this showing (nullptr until it is needed).
    frmConstraint *constraintEditor() const { return m_editor; }

private:
    bool editing() const;
    frmConstraint *editor();

    PageHost *m_host;
    FieldListView &m_list;
    FieldTarget m_target;
    int m_row = -1; // the edited row
    QString m_sourceTag;
    QString m_sourceKey;
    bool m_constraintOpened = false;
    frmConstraint *m_editor = nullptr;
};

} // namespace cairn
