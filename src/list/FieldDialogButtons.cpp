/*
 * Builds the field dialogs' button column: creates OK, Cancel and Help, hands them back through
 * the reference arguments, and lays the dialog's contents to their left.
 */
#include "list/FieldDialogButtons.h"

#include "platform/Platform.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace cairn {

void LayOutWithButtons(QDialog *dialog, QLayout *contents, QPushButton *&ok, QPushButton *&cancel, QPushButton *&help)
{
    ok = new QPushButton(QStringLiteral("&OK"), dialog);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    cancel = new QPushButton(QStringLiteral("&Cancel"), dialog);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    help = new QPushButton(QStringLiteral("Help"), dialog);
    help->setObjectName(QStringLiteral("cmdHelp"));
    QObject::connect(help, &QPushButton::clicked, dialog, [dialog] { ShowHelpFor(dialog); });
    auto *right = new QVBoxLayout;
    right->addWidget(ok);
    right->addWidget(cancel);
    right->addWidget(help);
    right->addStretch();
    // Giving the layout the dialog as parent installs it on the dialog; stretch 1 gives the
    // contents all spare width, and the stretch in the right column keeps the buttons at the top.
    auto *layout = new QHBoxLayout(dialog);
    layout->addLayout(contents, 1);
    layout->addLayout(right);
}

} // namespace cairn
