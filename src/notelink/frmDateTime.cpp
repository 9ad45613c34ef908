/*
 * Lists the moment the dialog was built in every format DateTimeRows gives, using the system
 * locale's date names, and records the row the user picks. OK takes the current row only while it
 * is also selected. A double-click takes the clicked row directly. Both accept, and chosen() reads
 * the text afterwards.
 */
#include "notelink/frmDateTime.h"

#include "notelink/NoteText.h"
#include "pages/DialogButtons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace cairn {

frmDateTime::frmDateTime(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDateTime"));
    setWindowTitle(QStringLiteral("Insert Date & Time"));
    auto *label = new QLabel(QStringLiteral("Available formats:"), this);
    lstDateTime = new QListWidget(this);
    lstDateTime->setObjectName(QStringLiteral("lstDateTime"));
    lstDateTime->setSelectionMode(QAbstractItemView::SingleSelection);
    label->setBuddy(lstDateTime);

    // No button is the default one, so Enter chooses nothing.
    QVBoxLayout *buttons = NewButtonColumn(this, cmdOK, cmdCancel, cmdHelp);
    connect(cmdOK, &QPushButton::clicked, this, &frmDateTime::cmdOK_Click);
    // A double-click, not activation: Enter would activate the row.
    connect(lstDateTime, &QListWidget::itemDoubleClicked, this, &frmDateTime::lstDateTime_DblClick);

    auto *list = new QVBoxLayout;
    list->addWidget(label);
    list->addWidget(lstDateTime);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(list, 1);
    layout->addLayout(buttons);
    resize(380, 330);

    // Filled only here, so a dialog that is reused shows the moment it was built unless FillDates
    // is called again.
    FillDates(QDateTime::currentDateTime());
}

void frmDateTime::FillDates(const QDateTime &moment)
{
    lstDateTime->clear();
    lstDateTime->addItems(DateTimeRows(moment, DateNamesOf(QLocale::system())));
    lstDateTime->setCurrentRow(0);
}

void frmDateTime::cmdOK_Click()
{
    const QListWidgetItem *item = lstDateTime->currentItem();
    // In single selection a Ctrl+click can clear the selection while a current row remains; OK
    // then does nothing.
    if (!item || !item->isSelected())
        return;
    m_chosen = item->text();
    accept();
}

void frmDateTime::lstDateTime_DblClick(QListWidgetItem *item)
{
    if (!item)
        return;
    // The clicked row is made current before it is taken.
    lstDateTime->setCurrentItem(item);
    m_chosen = item->text();
    accept();
}

} // namespace cairn
