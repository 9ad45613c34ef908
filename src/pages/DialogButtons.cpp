/*
 * Builds the OK, Cancel and Help buttons as children of the dialog and stacks them in a vertical
 * layout. LayOutWithButtons then puts that column to the right of the caller's contents, in a new
 * horizontal layout that it installs on the dialog. The look decides Help's caption, whether OK is
 * the default and whether Help shows a 16-pixel picture.
 */
#include "pages/DialogButtons.h"

#include "icons/NodeIcons.h"
#include "platform/Platform.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace cairn {

QVBoxLayout *NewButtonColumn(QDialog *dialog, QPushButton *&ok, QPushButton *&cancel, QPushButton *&help,
                             ButtonColumnLook look)
{
    auto button = [dialog, look](const char *name, const char *caption) {
        auto *b = new QPushButton(QString::fromUtf8(caption), dialog);
        b->setObjectName(QString::fromLatin1(name));
        // Without okDefault, auto-default is turned off, so a button that gets the focus does not
        // take Enter as the default would.
        if (!look.okDefault)
            b->setAutoDefault(false);
        return b;
    };
    ok = button("cmdOK", "&OK");
    cancel = button("cmdCancel", "&Cancel");
    help = button("cmdHelp", look.helpCaption);
    // The caption stays on as the tooltip, so the picture-only button still names itself.
    if (look.helpPicture) {
        help->setText(QString());
        help->setToolTip(QString::fromUtf8(look.helpCaption));
        help->setIcon(QIcon(QPixmap::fromImage(CommandIconImage(QStringLiteral("Help"), 16))));
        help->setFixedSize(21, 21); // the entry dialog's picture button
    }
    if (look.okDefault)
        ok->setDefault(true);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    QObject::connect(help, &QPushButton::clicked, dialog, [dialog] { ShowHelpFor(dialog); });

    auto *column = new QVBoxLayout;
    column->addWidget(ok);
    column->addWidget(cancel);
    column->addWidget(help);
    column->addStretch();
    return column;
}

void LayOutWithButtons(QDialog *dialog, QLayout *contents, QPushButton *&ok, QPushButton *&cancel,
                       QPushButton *&help, ButtonColumnLook look)
{
    QVBoxLayout *column = NewButtonColumn(dialog, ok, cancel, help, look);
    // Passing the dialog installs this layout on it. Stretch factor 1 gives the contents all spare
    // width, while the column keeps its size hint.
    auto *layout = new QHBoxLayout(dialog);
    layout->addLayout(contents, 1);
    layout->addLayout(column);
}

} // namespace cairn
