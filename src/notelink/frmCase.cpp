/*
 * Runs Change Case: five radio buttons map through ModeOfOption to case modes, and OK converts the
 * text that the opener left in the program state. When the state marks no note selection, the
 * result renames a tree node. That node is taken from the folder page's selected item whenever any
 * property label is set. Otherwise, on a note page, the result replaces the note's selection.
 * accept() only hides the dialog, so m_mode carries over to its next use.
 */
#include "notelink/frmCase.h"

#include "pages/DialogButtons.h"
#include "notelink/NotePage.h"
#include "notelink/NoteText.h"
#include "pages/ProgramState.h"
#include "shell/frmMain.h"
#include "folder/FolderPage.h"
#include "tree/NodeModel.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

namespace cairn {

namespace {

// Indexed by option position, top to bottom: index 2 gives CaseTitle.
const long ModeOfOption[5] = {CaseUpper, CaseLower, CaseTitle, CaseToggle, CaseRandom};

} // namespace

frmCase::frmCase(frmMain *main) : QDialog(main), m_main(main)
{
    setObjectName(QStringLiteral("frmCase"));
    setWindowTitle(QStringLiteral("Change Case"));
    const char *captions[5] = {"&UPPER CASE", "&lower case", "&Title Case", "tO&GGLE cASE", "&rAndOm CaSE"};
    auto *options = new QVBoxLayout;
    for (int i = 0; i < 5; ++i) {
        optCase[i] = new QRadioButton(QString::fromUtf8(captions[i]), this);
        optCase[i]->setObjectName(QStringLiteral("optCase%1").arg(i));
        connect(optCase[i], &QRadioButton::clicked, this, [this, i] { optCase_Click(i); });
        options->addWidget(optCase[i]);
    }
    optCase[0]->setChecked(true);

    QVBoxLayout *buttons = NewButtonColumn(this, cmdOK, cmdCancel, cmdHelp);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmCase::cmdOK_Click);

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(options, 1);
    layout->addLayout(buttons);
}

void frmCase::optCase_Click(int index)
{
    if (index >= 0 && index < 5)
        m_mode = ModeOfOption[index];
}

void frmCase::cmdOK_Click()
{
    auto &st = programState();
    // m_mode stays 0 until an option is clicked, even though the first option starts checked, so 0
    // is read as upper case.
    if (m_mode == 0)
        m_mode = CaseUpper;
    const QString converted = ChangeCase(st.CaseText, m_mode, ProgramDraw);
    if (!st.CaseSelText) {
        // Any non-empty property label means the name came from the folder page's item rather than
        // the selected tree node.
        const bool fromItem = !(st.PropFolderLabel.isEmpty() && st.PropNoteLabel.isEmpty()
                                && st.PropListLabel.isEmpty() && st.PropAlbumLabel.isEmpty()
                                && st.PropHyperLabel.isEmpty());
        QString key = m_main->SelectedKey();
        QListWidgetItem *item = nullptr;
        if (fromItem) {
            // The folder page's item and the node it stands for.
            key = m_main->Folders().selectedItemKey();
            item = m_main->Folders().lstviwIcon->currentItem();
        }
        // A key that is not in the node collection renames nothing.
        QTreeWidgetItem *node = m_main->Nodes().contains(key) ? m_main->NodeItem(key) : nullptr;
        // An empty conversion leaves both the node and the list item as they were.
        if (node && !converted.isEmpty()) {
            node->setText(0, converted);
            if (item)
                item->setText(converted);
        }
    } else if (st.lngNodeKind == KindNote) {
        m_main->Notes().OverwriteSelection(converted);
    }
    m_main->markChanged();
    accept(); // hides the dialog; it is kept for the next time
}

} // namespace cairn
