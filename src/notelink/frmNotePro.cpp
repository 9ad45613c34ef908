/*
 * Adds a Change Font button below the common node property controls. The button passes the node's
 * key and this dialog to the note page, which does the restyling.
 */
#include "notelink/frmNotePro.h"

#include "notelink/NotePage.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace cairn {

frmNotePro::frmNotePro(PageHost &host, NotePage &notes, const QString &key)
    : frmNodePro(host, key, QStringLiteral("Note"), QStringLiteral("Note &Properties")), m_notes(notes)
{
    setObjectName(QStringLiteral("frmNotePro"));
    setWindowTitle(QStringLiteral("Note Properties"));
    cmdFont = new QPushButton(QStringLiteral("Change &Font..."), this);
    cmdFont->setObjectName(QStringLiteral("cmdFont"));
    // Not auto-default, so having the focus never makes it the button that Enter presses.
    cmdFont->setAutoDefault(false);
    connect(cmdFont, &QPushButton::clicked, this, &frmNotePro::cmdFont_Click);
    auto *row = new QHBoxLayout;
    row->addWidget(cmdFont);
    row->addStretch();
    extraArea()->addLayout(row);
    resize(420, 300);
}

void frmNotePro::cmdFont_Click() { m_notes.ChangeFont(key(), this); }

} // namespace cairn
