/*
 * Edits the allowed strings of one field in a dialog. Form_Load fills the list widget from a
 * definition tag. The toolbar and the Insert and Delete keys then add, delete and move items, and
 * SetButtons recomputes which actions and OK are enabled after each change. Adding goes through
 * frmEnterString, a child dialog that strips separator characters, asks before accepting a
 * duplicate and then calls addString on the editor. However the dialog closes, done joins the
 * current strings into m_result and marks the host changed, so result() is meant to be read after
 * exec returns.
 */
#include "list/frmConstraint.h"

#include "list/FieldDefinition.h"
#include "list/FieldRows.h"
#include "pages/DialogButtons.h"
#include "pages/PageHost.h"
#include "pages/PageKind.h"
#include "pages/ProgramState.h"
#include "platform/Platform.h"
#include "tree/NodeCollection.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace cairn {

namespace {
// Help context shared by the Constraint dialog and its Add Constraint child, so both register the
// same help topic.
constexpr int ConstraintHelp = 180;
}

frmConstraint::frmConstraint(PageHost *host, QWidget *parent) : QDialog(parent), m_host(host)
{
    setObjectName(QStringLiteral("frmConstraint"));
    setWindowTitle(QStringLiteral("Constraint"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    SetHelpContextId(this, ConstraintHelp);

    auto *lblInfo = new QLabel(QStringLiteral("Configure constraint of the selected field."), this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    auto *lblString = new QLabel(QStringLiteral("String"), this);
    lblString->setObjectName(QStringLiteral("lblString"));
    // Each action's data carries its key ("New", "Delete", "Up", "Down"); tbButtons_ButtonClick
    // dispatches on that string and button() finds actions by the same keys, so the three must
    // stay in step.
    tbButtons = NewPageToolbar(this, QStringLiteral("tbButtons"), {"New", "Delete", "Up", "Down"});
    connect(tbButtons, &QToolBar::actionTriggered, this, &frmConstraint::tbButtons_ButtonClick);
    lstStrings = new QListWidget(this);
    lstStrings->setObjectName(QStringLiteral("lstStrings"));
    // Both signals rerun SetButtons: a row change covers keyboard and mouse moves, while a
    // selection change covers a selection cleared while the current row stays, which SetButtons
    // counts as no selection.
    connect(lstStrings, &QListWidget::currentRowChanged, this, &frmConstraint::SetButtons);
    connect(lstStrings, &QListWidget::itemSelectionChanged, this, &frmConstraint::SetButtons);

    auto *left = new QVBoxLayout;
    left->addWidget(lblInfo);
    auto *heading = new QHBoxLayout;
    heading->addWidget(lblString);
    heading->addStretch();
    heading->addWidget(tbButtons);
    left->addLayout(heading);
    left->addWidget(lstStrings, 1);
    LayOutWithButtons(this, left, cmdOK, cmdCancel, cmdHelp, PictureHelpLook);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    resize(380, 280);
    // The host may be null; the dialog then works without the tooltip refresh here and on each key
    // release.
    if (m_host)
        m_host->ToolTips(programState().ShowTooltip, false, false, true, false);
    // Runs once on the still empty list, so the actions and OK start in their empty-list state
    // before Form_Load fills anything.
    SetButtons();
}

QAction *frmConstraint::button(const char *key) const { return ToolbarButton(tbButtons, QLatin1String(key)); }

void frmConstraint::Form_Load(const QString &tag)
{
    // Cleared first so that loading a second tag does not append to the strings of the previous
    // one.
    lstStrings->clear();
    lstStrings->addItems(AllowedStringsOf(tag));
    SetButtons();
}

// Read in display order, so Up and Down change the order of the joined result; frmEnterString also
// uses this for its duplicate check.
QStringList frmConstraint::strings() const
{
    QStringList out;
    for (int i = 0; i < lstStrings->count(); ++i)
        out.append(lstStrings->item(i)->text());
    return out;
}

void frmConstraint::SetButtons()
{
    // A current row without a selection counts as none (-1), for example after the last item was
    // deleted, so ConstraintButtonsFor never sees a row that deleteSelected and moveSelected would
    // refuse.
    const int selected = lstStrings->selectedItems().isEmpty() ? -1 : lstStrings->currentRow();
    const ConstraintButtons b = ConstraintButtonsFor(lstStrings->count(), selected);
    EnableAction(button("New"), b.add);
    EnableAction(button("Delete"), b.remove);
    EnableAction(button("Up"), b.up);
    EnableAction(button("Down"), b.down);
    cmdOK->setEnabled(b.ok);
}

void frmConstraint::addString(const QString &text)
{
    lstStrings->addItem(text);
    // ClearAndSelect makes the new item both current and the only selected one, which
    // deleteSelected and moveSelected require before they act.
    lstStrings->setCurrentRow(lstStrings->count() - 1, QItemSelectionModel::ClearAndSelect);
    SetButtons();
}

void frmConstraint::tbButtons_ButtonClick(QAction *action)
{
    const QString key = action->data().toString();
    if (key == u"New") {
        // The child dialog calls addString itself when it accepts, so nothing is needed after exec
        // returns.
        frmEnterString ask(*this);
        ask.exec();
    } else if (key == u"Delete") {
        deleteSelected();
    } else if (key == u"Up") {
        moveSelected(-1);
    } else if (key == u"Down") {
        moveSelected(1);
    }
}

void frmConstraint::deleteSelected()
{
    if (lstStrings->selectedItems().isEmpty())
        return;
    const int i = lstStrings->currentRow();
    // takeItem hands the item's ownership back, so it must be deleted here.
    delete lstStrings->takeItem(i);
    // The neighbour above takes the selection. For example, deleting row 2 of a, b, c selects row
    // 1 (b); deleting row 0 selects the new row 0. Emptying the list leaves no current row.
    if (lstStrings->count() > 0)
        lstStrings->setCurrentRow(i == 0 ? 0 : i - 1, QItemSelectionModel::ClearAndSelect);
    else
        lstStrings->setCurrentRow(-1);
    SetButtons();
}

void frmConstraint::moveSelected(int by)
{
    const int i = lstStrings->currentRow();
    const int to = i + by;
    // Out-of-range targets leave the list unchanged. For example, Up on row 0 gives -1, and Down
    // on row 2 of three items gives 3.
    if (lstStrings->selectedItems().isEmpty() || to < 0 || to >= lstStrings->count())
        return;
    QListWidgetItem *item = lstStrings->takeItem(i);
    // The take shortens the list by one, so inserting at i + by lands exactly one step over. For
    // example, moving b in a, b, c down gives a, c after the take, then a, c, b after inserting at
    // 2.
    lstStrings->insertItem(to, item);
    lstStrings->setCurrentRow(to, QItemSelectionModel::ClearAndSelect);
    SetButtons();
}

void frmConstraint::keyReleaseEvent(QKeyEvent *event)
{
    if (m_host)
        m_host->ToolTips(programState().ShowTooltip, false, false, true, false);
    // Insert takes the same route as the New button; the release is still passed on to QDialog
    // below.
    if (event->key() == Qt::Key_Insert)
        tbButtons_ButtonClick(button("New"));
    else if (event->key() == Qt::Key_Delete)
        deleteSelected();
    QDialog::keyReleaseEvent(event);
}

void frmConstraint::done(int r)
{
    // Joined before QDialog::done so result() is ready when exec returns, whichever code r
    // carries.
    m_result = JoinConstraint(strings());
    // The host is marked changed on every close, including Cancel.
    if (m_host)
        m_host->markChanged();
    QDialog::done(r);
}

// Parented to the editor so it shows over it; the editor reference must outlive this dialog, which
// holds when the dialog is a local in tbButtons_ButtonClick.
frmEnterString::frmEnterString(frmConstraint &editor) : QDialog(&editor), m_editor(editor)
{
    setObjectName(QStringLiteral("frmEnterString"));
    setWindowTitle(QStringLiteral("Add Constraint"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    SetHelpContextId(this, ConstraintHelp);
    auto *lblInfo = new QLabel(QStringLiteral("&Enter String"), this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    txtString = new QLineEdit(this);
    txtString->setObjectName(QStringLiteral("txtString"));
    lblInfo->setBuddy(txtString);
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    // Starts disabled because the box starts empty.
    cmdOK->setEnabled(false);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(cmdOK, &QPushButton::clicked, this, &frmEnterString::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // A pilcrow separates the stored strings: one typed or pasted here
    // would make the string read back as two, so it is dropped.
    connect(txtString, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (text.contains(FieldSeparator)) {
            const int cursor = txtString->cursorPosition();
            // Separators before the caret are counted so the caret keeps its place. For example,
            // "a" + separator + "bc" with the caret at 4 becomes "abc" with the caret at 3.
            const int before = int(text.left(cursor).count(FieldSeparator));
            QString clean = text;
            clean.remove(FieldSeparator);
            txtString->setText(clean);
            txtString->setCursorPosition(cursor - before);
            // setText raises textChanged again with the cleaned text, and that second call sets
            // OK's state, so it is not set here.
            return;
        }
        cmdOK->setEnabled(!text.isEmpty());
    });

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblInfo);
    layout->addWidget(txtString);
    layout->addLayout(buttons);
    resize(320, 110);
}

void frmEnterString::cmdOK_Click()
{
    const QString text = txtString->text();
    if (text.isEmpty())
        return;
    // An exact, case-sensitive match against the editor's current items.
    if (m_editor.strings().contains(text)) {
        const MsgAnswer answer =
            MsgBox(this, QStringLiteral("An item with the name you specified already exists.\nAdd it anyway?"),
                   MsgButtons::YesNoCancel, MsgIcon::Warning);
        // No closes without adding; Cancel or closing the message box returns to the typed text,
        // selected for retyping; only Yes falls through and adds the duplicate.
        if (answer == MsgAnswer::No) {
            reject();
            return;
        }
        if (answer != MsgAnswer::Yes) {
            txtString->setFocus();
            txtString->selectAll();
            return;
        }
    }
    // The editor is updated while this dialog is still open, so its buttons already reflect the
    // new item when exec returns.
    m_editor.addString(text);
    accept();
}

} // namespace cairn
