#include "notelink/frmNotePro.h"

#include "notelink/NotePage.h"
#include "shell/frmMain.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace cairn {

frmNotePro::frmNotePro(frmMain *main, const QString &key)
    : frmNodePro(main, key, QStringLiteral("Note"), QStringLiteral("Note &Properties"))
{
    setObjectName(QStringLiteral("frmNotePro"));
    setWindowTitle(QStringLiteral("Note Properties"));
    cmdFont = new QPushButton(QStringLiteral("Change &Font..."), this);
    cmdFont->setObjectName(QStringLiteral("cmdFont"));
    cmdFont->setAutoDefault(false);
    connect(cmdFont, &QPushButton::clicked, this, &frmNotePro::cmdFont_Click);
    auto *row = new QHBoxLayout;
    row->addWidget(cmdFont);
    row->addStretch();
    extraArea()->addLayout(row);
    resize(420, 300);
}

void frmNotePro::cmdFont_Click() { main().Notes().ChangeFont(key(), this); }

} // namespace cairn
