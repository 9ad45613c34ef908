/*
 * Builds a node's Properties dialog: a titled frame holding a label line and a plain-text note,
 * filled from the node with the given key, with OK checking the name before writing both through
 * the host. In the Column layout the dialog lays itself out and leaves m_extra below the frame for
 * more widgets; in any other layout the widgets are made but left unplaced. An event filter on
 * both editors selects their text when they take the focus and moves the default button.
 */
#include "pages/frmNodePro.h"

#include "pages/DialogButtons.h"
#include "pages/PageHost.h"
#include "pages/ProgramState.h"
#include "platform/Platform.h"
#include "tree/NodeCollection.h"
#include "tree/PlainText.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

namespace cairn {

frmNodePro::frmNodePro(PageHost &host, const QString &key, const QString &kindWord, const QString &frame,
                       Layout layout)
    : QDialog(host.DialogParent()), m_host(host), m_key(key), m_kindWord(kindWord)
{
    // The frame's title is the caller's frame text.
    fraStyle = new QGroupBox(frame, this);
    fraStyle->setObjectName(QStringLiteral("fraNoteStyle"));
    txtLabel = new QLineEdit(fraStyle);
    txtLabel->setObjectName(QStringLiteral("txtLabel"));
    txtNote = new QPlainTextEdit(fraStyle);
    txtNote->setObjectName(QStringLiteral("txtNote"));
    // Tab moves to the next control instead of typing a tab into the note.
    txtNote->setTabChangesFocus(true);
    lblLabel = new QLabel(QStringLiteral("&Label"), fraStyle);
    lblLabel->setBuddy(txtLabel);
    lblNote = new QLabel(QStringLiteral("&Note"), fraStyle);
    lblNote->setBuddy(txtNote);
    QVBoxLayout *buttons = NewButtonColumn(this, cmdOK, cmdCancel, cmdHelp);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmNodePro::cmdOK_Click);

    if (layout == Layout::Column) {
        m_extra = new QVBoxLayout;
        auto *inFrame = new QVBoxLayout(fraStyle);
        inFrame->addWidget(lblLabel);
        inFrame->addWidget(txtLabel);
        inFrame->addWidget(lblNote);
        inFrame->addWidget(txtNote);
        auto *left = new QVBoxLayout;
        left->addWidget(fraStyle, 1);
        left->addLayout(m_extra);
        auto *columns = new QHBoxLayout(this);
        columns->addLayout(left, 1);
        columns->addLayout(buttons);
    } else {
        // Deleting the layout leaves its buttons alive as the dialog's children.
        delete buttons; // the buttons stay the dialog's, for it to place
    }

    txtLabel->installEventFilter(this);
    txtNote->installEventFilter(this);

    // An unknown key leaves both fields empty; without a note box only the note stays empty.
    if (const TreeNode *node = m_host.Nodes().find(m_key)) {
        txtLabel->setText(node->Text());
        if (const QTextDocument *box = m_host.LoadNoteBox(m_key))
            txtNote->setPlainText(PlainTextOf(box));
    }
}

bool frmNodePro::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == txtLabel) {
            // After the focus change is done, so a click does not undo the selection.
            QTimer::singleShot(0, txtLabel, [this] { txtLabel->selectAll(); });
            cmdOK->setDefault(true);
        } else if (watched == txtNote) {
            QTimer::singleShot(0, txtNote, [this] { txtNote->selectAll(); });
            // While the note has the focus, OK is not the default button.
            cmdOK->setDefault(false);
        }
    }
    // Passes the event on, so neither editor loses its focus events.
    return QDialog::eventFilter(watched, event);
}

bool frmNodePro::nameAccepted()
{
    // Only an empty label is refused; a name made only of spaces passes.
    if (!txtLabel->text().isEmpty())
        return true;
    MsgBox(this, QStringLiteral("Please enter a name for the selected ") + m_kindWord + u'.', MsgButtons::Ok,
           m_emptyNameIcon, QStringLiteral("No name"));
    txtLabel->setFocus();
    return false;
}

void frmNodePro::cmdOK_Click()
{
    if (!nameAccepted())
        return;
    // The note is stored as the plain text of the editor's document.
    m_host.SetNodeNameAndNote(m_key, txtLabel->text(), PlainTextOf(txtNote->document()));
    accept();
}

} // namespace cairn
