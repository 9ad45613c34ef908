/*
 * Edits one picture's title. The constructor fills the line edit with the present title, selects
 * it and focuses it, and OK or Cancel end the dialog through accept or reject. The opener reads
 * the result with newTitle afterwards.
 */
#include "album/frmRename.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace cairn {

frmRename::frmRename(QWidget *parent, const QString &title)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmRename"));
    setWindowTitle(QStringLiteral("Thumbnail rename"));
    // Removes the context-help button from the title bar.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto *frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto *label = new QLabel(QStringLiteral("Enter new &title:"), frame);
    label->setObjectName(QStringLiteral("Label1"));
    txtNewName = new QLineEdit(title, frame);
    txtNewName->setObjectName(QStringLiteral("txtNewName"));
    // The buddy makes the label's Alt+T mnemonic move focus to the line edit.
    label->setBuddy(txtNewName);
    auto *inFrame = new QVBoxLayout(frame);
    inFrame->addWidget(label);
    inFrame->addWidget(txtNewName);

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // As the default button, OK is pressed by Enter typed in the line edit.
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);

    // The title comes up selected, ready to be typed over.
    txtNewName->selectAll();
    // Focus is set after selectAll so typing replaces the whole title.
    txtNewName->setFocus();
    resize(340, 130);
}

// Returns the text exactly as typed, untrimmed and possibly empty; checking it is left to the
// opener.
QString frmRename::newTitle() const { return txtNewName->text(); }

} // namespace cairn
