#include "pages/DialogButtons.h"

#include "platform/Platform.h"

#include <QDialog>
#include <QPushButton>
#include <QVBoxLayout>

namespace cairn {

QVBoxLayout *NewButtonColumn(QDialog *dialog, QPushButton *&ok, QPushButton *&cancel, QPushButton *&help)
{
    auto button = [dialog](const char *name, const char *caption) {
        auto *b = new QPushButton(QString::fromUtf8(caption), dialog);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        return b;
    };
    ok = button("cmdOK", "&OK");
    cancel = button("cmdCancel", "&Cancel");
    help = button("cmdHelp", "&Help");
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    QObject::connect(help, &QPushButton::clicked, dialog, [dialog] { ShowHelpFor(dialog); });
    auto *column = new QVBoxLayout;
    column->addWidget(ok);
    column->addWidget(cancel);
    column->addWidget(help);
    column->addStretch();
    return column;
}

} // namespace cairn
