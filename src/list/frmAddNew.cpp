/*
 * The Field Properties dialog writes one row of a FieldListView, chosen by a FieldTarget: a new
 * row is appended, or the current row is replaced. The constructor picks the row, loads its name,
 * type and flags or the defaults, and cboType_Click sets which options the type allows. The
 * allowed-strings editor, frmConstraint, is made at most once per dialog. cmdOK_Click builds the
 * row's tag with WriteFieldTag and writes it in the way the target asks. Only the fields dialog's
 * targets mark the host changed; m_host may be null and is checked before each use.
 */
#include "list/frmAddNew.h"

#include "list/FieldDefinition.h"
#include "list/FieldListView.h"
#include "list/frmConstraint.h"
#include "pages/DialogButtons.h"
#include "pages/PageHost.h"
#include "pages/PageKind.h"
#include "pages/ProgramState.h"
#include "platform/Platform.h"
#include "tree/NodeCollection.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace cairn {

frmAddNew::frmAddNew(PageHost *host, QWidget *parent, FieldListView &list, FieldTarget target)
    : QDialog(parent), m_host(host), m_list(list), m_target(target)
{
    setObjectName(QStringLiteral("frmAddNew"));
    setWindowTitle(QStringLiteral("Field Properties"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    SetHelpContextId(this, 170);

    auto *Label1 = new QLabel(QStringLiteral("Configure the name, type, alignment and format for the selected field."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    auto *lblName = new QLabel(QStringLiteral("&Name"), this);
    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    lblName->setBuddy(txtName);
    auto *lblType = new QLabel(QStringLiteral("&Type"), this);
    cboType = new QComboBox(this);
    cboType->setObjectName(QStringLiteral("cboType"));
    cboType->addItems(FieldTypeNames());
    lblType->setBuddy(cboType);
    Toolbar1 = NewPageToolbar(this, QStringLiteral("Toolbar1"), {"Constraint"});
    connect(Toolbar1, &QToolBar::actionTriggered, this, &frmAddNew::Toolbar1_ButtonClick);
    chkCheck = new QCheckBox(QStringLiteral("Auto &Check"), this);
    chkCheck->setObjectName(QStringLiteral("chkCheck"));
    chkDate = new QCheckBox(QStringLiteral("Auto &Date"), this);
    chkDate->setObjectName(QStringLiteral("chkDate"));
    connect(cboType, &QComboBox::currentIndexChanged, this, &frmAddNew::cboType_Click);

    auto *typeRow = new QHBoxLayout;
    typeRow->addWidget(cboType, 1);
    typeRow->addWidget(Toolbar1);
    auto *form = new QFormLayout;
    form->addRow(lblName, txtName);
    form->addRow(lblType, typeRow);
    form->addRow(QString(), chkCheck);
    form->addRow(QString(), chkDate);
    auto *left = new QVBoxLayout;
    left->addWidget(Label1);
    left->addLayout(form);
    left->addStretch();
    LayOutWithButtons(this, left, cmdOK, cmdCancel, cmdHelp, PictureHelpLook);
    connect(cmdOK, &QPushButton::clicked, this, &frmAddNew::cmdOK_Click);
    setTabOrder(txtName, cboType);
    setTabOrder(cboType, chkCheck);
    setTabOrder(chkCheck, chkDate);
    setTabOrder(chkDate, cmdOK);
    resize(420, 200);

    // Loading.
    if (m_host)
        m_host->ToolTips(programState().ShowTooltip, false, false, false, true);
    // An edit with no current row becomes an addition to the same list: EditInFields turns into
    // NewInFields, and EditInWizard into NewInWizard.
    if (editing()) {
        m_row = m_list.currentRow();
        if (m_row < 0) // an edit needs a current row; without one the dialog adds
            m_target = m_target == FieldTarget::EditInFields ? FieldTarget::NewInFields : FieldTarget::NewInWizard;
    }
    if (editing()) {
        const FieldRow row = m_list.row(m_row);
        m_sourceTag = row.tag;
        m_sourceKey = row.key;
        txtName->setText(row.text);
        // The type must match a combo entry exactly, case included. With no match the index is -1,
        // the combo shows nothing, and the type lock below is skipped.
        const int type = cboType->findText(row.type, Qt::MatchExactly | Qt::MatchCaseSensitive);
        cboType->setCurrentIndex(type);
        // This is called directly because setting the index the combo already has emits no change
        // signal, so the check boxes would otherwise not follow the type.
        cboType_Click();
        // Locking the type applies only to a page's field in the fields dialog whose tag carries
        // the "cannot change" marker; wizard rows stay free.
        if (type >= 0 && m_target == FieldTarget::EditInFields && HasCannotChange(row.tag))
            cboType->setEnabled(false);
        chkCheck->setChecked(IsYes(row.check) == 1);
        chkDate->setChecked(IsYes(row.date) == 1);
    } else {
        txtName->setText(QStringLiteral("<Untitled Field>"));
        cboType->setCurrentIndex(0);
        cboType_Click();
        // A new row has no source tag, so the constraint editor is made now and loaded with no
        // text.
        editor()->Form_Load(QString());
    }
    txtName->selectAll();
    txtName->setFocus();
}

bool frmAddNew::editing() const
{
    return m_target == FieldTarget::EditInFields || m_target == FieldTarget::EditInWizard;
}

frmConstraint *frmAddNew::editor()
{
    // The editor is loaded from m_sourceTag only when it is created; later calls return the same
    // one.
    if (!m_editor) {
        m_editor = new frmConstraint(m_host, this);
        m_editor->Form_Load(m_sourceTag);
    }
    return m_editor;
}

void frmAddNew::cboType_Click()
{
    // Everything is disabled first, then at most one option is enabled: the constraint button for
    // text, Auto Date for a date, Auto Check for a yes/no field.
    chkCheck->setEnabled(false);
    chkDate->setEnabled(false);
    QAction *constraint = ToolbarButton(Toolbar1, QStringLiteral("Constraint"));
    EnableAction(constraint, false);
    switch (FieldTypeCode(cboType->currentText())) {
    case FieldText: EnableAction(constraint, true); break;
    case FieldDate: chkDate->setEnabled(true); break;
    case FieldYesNo: chkCheck->setEnabled(true); break;
    default: break;
    }
}

void frmAddNew::Toolbar1_ButtonClick(QAction *button)
{
    if (button->data().toString() != u"Constraint")
        return;
    // Once the editor has been opened, OK takes its result even if nothing in it was changed.
    m_constraintOpened = true;
    editor()->exec();
}

void frmAddNew::cmdOK_Click()
{
    const QString name = txtName->text();
    const QString type = cboType->currentText();
    const bool check = chkCheck->isChecked();
    const bool date = chkDate->isChecked();
    QString constraint;
    // A new row whose editor was never opened gets an empty constraint. An edit keeps the allowed
    // strings of its source tag, joined again.
    if (m_constraintOpened)
        constraint = m_editor->result();
    else if (editing())
        constraint = JoinConstraint(AllowedStringsOf(m_sourceTag));
    // Only an edit in the fields dialog keeps the alignment and increase
    // flag the page's field had; every other row starts without them.
    const QString previous = m_target == FieldTarget::EditInFields ? m_sourceTag : QString();
    const QString tag = WriteFieldTag(type, check, date, constraint, previous);
    // A wizard edit removes and reinserts the row without a key. A fields edit uses setRow with
    // m_sourceKey, so the row stays tied to its page column. Both new targets append the row and
    // select it.
    switch (m_target) {
    case FieldTarget::EditInWizard:
        m_list.clearSelection();
        m_list.removeRow(m_row);
        m_list.insertRow(m_row, FieldRowOf(name, type, check, date, tag));
        m_list.selectRow(m_row);
        break;
    case FieldTarget::NewInWizard:
        m_list.clearSelection();
        m_list.insertRow(m_list.count(), FieldRowOf(name, type, check, date, tag));
        m_list.selectRow(m_list.count() - 1);
        break;
    case FieldTarget::EditInFields:
        m_list.setRow(m_row, FieldRowOf(name, type, check, date, tag, m_sourceKey));
        break;
    case FieldTarget::NewInFields:
        m_list.insertRow(m_list.count(), FieldRowOf(name, type, check, date, tag));
        m_list.selectRow(m_list.count() - 1);
        break;
    }
    // Wizard rows do not mark the host changed; only rows of the fields dialog do.
    if ((m_target == FieldTarget::EditInFields || m_target == FieldTarget::NewInFields) && m_host)
        m_host->markChanged();
    accept();
}

} // namespace cairn
