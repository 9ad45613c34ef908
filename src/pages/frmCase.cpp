/*
 * Builds the Change Case dialog: five radio options, each mapped through ModeOfOption to a case
 * mode, beside an OK, Cancel and Help column. Show keeps the text and the target, runs the dialog
 * modally and then drops the target. OK converts the text with ChangeCase, hands it to the target
 * and marks the document changed.
 */
#include "pages/frmCase.h"

#include "pages/CaseChange.h"
#include "pages/DialogButtons.h"
#include "pages/PageHost.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace cairn {

namespace {

// Entry i is the mode of optCase[i], so its order must match the captions.
const long ModeOfOption[5] = {CaseUpper, CaseLower, CaseTitle, CaseToggle, CaseRandom};

} // namespace

frmCase::frmCase(PageHost &host) : QDialog(host.DialogParent()), m_host(host)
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
    // The first option is checked while m_mode stays 0; cmdOK_Click reads 0 as upper case, which
    // agrees with that checked option.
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

void frmCase::Show(const QString &text, Target target)
{
    m_text = text;
    m_target = std::move(target);
    exec();
    // Cleared so the dialog holds no opener's target between runs.
    m_target = nullptr;
}

void frmCase::cmdOK_Click()
{
    if (m_mode == 0)
        m_mode = CaseUpper;
    if (m_target)
        m_target(ChangeCase(m_text, m_mode, ProgramDraw));
    // Marks the document changed even when no target was given.
    m_host.markChanged();
    accept(); // hides the dialog; it is kept for the next time
}

} // namespace cairn
