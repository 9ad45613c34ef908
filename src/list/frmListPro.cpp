#include "list/frmListPro.h"
#include "platform/Twips.h"

#include "tree/PlainText.h"
#include "platform/Platform.h"
#include "pages/PageHost.h"
#include "tree/NodeCollection.h"
#include "tree/NodeCollection.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>
#include <QTreeWidgetItem>

namespace cairn {

namespace {
}

frmListPro::frmListPro(PageHost &host, const QString &key) : QDialog(host.DialogParent()), m_host(host), m_key(key)
{
    setObjectName(QStringLiteral("frmListPro"));
    setWindowTitle(QStringLiteral("List Properties"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // Placed at the design positions, in twips.
    auto place = [](QWidget *w, int left, int top, int width, int height) {
        w->setGeometry(left / TwipsPerPixel, top / TwipsPerPixel, width / TwipsPerPixel, height / TwipsPerPixel);
    };
    auto *frame = new QGroupBox(QStringLiteral("List &Properties"), this);
    frame->setObjectName(QStringLiteral("fraNoteStyle"));
    place(frame, 45, 60, 3855, 2490);
    auto *lblLabel = new QLabel(QStringLiteral("&Label"), frame);
    place(lblLabel, 240, 240, 1335, 255);
    txtLabel = new QLineEdit(frame);
    txtLabel->setObjectName(QStringLiteral("txtLabel"));
    place(txtLabel, 240, 480, 3375, 330);
    lblLabel->setBuddy(txtLabel);
    auto *lblNote = new QLabel(QStringLiteral("&Note"), frame);
    place(lblNote, 240, 870, 855, 255);
    txtNote = new QPlainTextEdit(frame);
    txtNote->setObjectName(QStringLiteral("txtNote"));
    txtNote->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtNote->setTabChangesFocus(true);
    place(txtNote, 240, 1110, 3375, 1215);
    lblNote->setBuddy(txtNote);

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    place(cmdOK, 4080, 225, 1215, 330);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    place(cmdCancel, 4080, 630, 1215, 330);
    connect(cmdOK, &QPushButton::clicked, this, &frmListPro::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    setFixedSize(5385 / TwipsPerPixel, 2625 / TwipsPerPixel);
    setTabOrder(txtLabel, txtNote);
    setTabOrder(txtNote, cmdOK);
    setTabOrder(cmdOK, cmdCancel);

    // Enter starts a new line in the note and confirms in the name box.
    txtLabel->installEventFilter(this);
    txtNote->installEventFilter(this);

    if (const TreeNode *node = m_host.Nodes().find(m_key)) {
        txtLabel->setText(node->Text());
        if (const QTextDocument *box = m_host.LoadNoteBox(m_key))
            txtNote->setPlainText(PlainTextOf(box));
    }
    txtLabel->selectAll();
    txtLabel->setFocus();
    if (const QScreen *screen = host.DialogParent()->screen())
        move(screen->availableGeometry().center() - rect().center());
}

bool frmListPro::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == txtLabel) {
            txtLabel->selectAll();
            cmdOK->setDefault(true);
        } else if (watched == txtNote) {
            txtNote->selectAll();
            cmdOK->setDefault(false);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmListPro::cmdOK_Click()
{
    if (txtLabel->text().isEmpty()) {
        MsgBox(this, QStringLiteral("Please enter a name for the selected List."), MsgButtons::Ok,
               MsgIcon::Warning, QStringLiteral("No name"));
        txtLabel->setFocus();
        return;
    }
    m_host.SetNodeNameAndNote(m_key, txtLabel->text(), PlainTextOf(txtNote->document()));
    accept();
}

} // namespace cairn
