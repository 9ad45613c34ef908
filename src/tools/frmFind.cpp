#include "tools/frmFind.h"

#include "icons/Icons.h"
#include "pages/PageHost.h"
#include "pages/PageKind.h"
#include "pages/ProgramState.h"
#include "platform/Platform.h"
#include "platform/Twips.h"
#include "tools/FindRules.h"
#include "tree/NodeCollection.h"
#include "tree/NodeModel.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace cairn {

frmFind &frmFind::of(PageHost &host)
{
    const auto dialogs = host.DialogParent()->findChildren<frmFind *>(Qt::FindDirectChildrenOnly);
    for (frmFind *dialog : dialogs)
        if (!dialog->m_discarded)
            return *dialog;
    return *new frmFind(host);
}

frmFind::frmFind(PageHost &host) : QDialog(host.DialogParent()), m_host(host)
{
    setObjectName(QStringLiteral("frmFind"));
    setWindowTitle(QStringLiteral("Find..."));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);

    Frame1 = new QGroupBox(QStringLiteral("&Search For..."), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    cboFind = new QComboBox(Frame1);
    cboFind->setObjectName(QStringLiteral("cboFind"));
    cboFind->setEditable(true);
    // The text is what the user typed, never completed or turned into an
    // entry by Enter: only a search adds to the history.
    cboFind->setCompleter(nullptr);
    cboFind->setInsertPolicy(QComboBox::NoInsert);
    cboFind->lineEdit()->installEventFilter(this);
    cmdHelp = new QPushButton(this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    cmdHelp->setIcon(ButtonIcon(QStringLiteral("Help")));
    cmdHelp->setToolTip(QStringLiteral("Help"));
    cmdHelp->setAutoDefault(false);
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);

    // Fixed places in twips, widened or heightened alike where this
    // platform's font needs more room for a caption.
    double sx = 1, sy = 1;
    for (QPushButton *button : {cmdOK, cmdCancel}) {
        const QSize hint = button->sizeHint();
        sx = std::max(sx, hint.width() * double(TwipsPerPixel) / 1215);
        sy = std::max(sy, hint.height() * double(TwipsPerPixel) / 330);
    }
    const int captionWidth = Frame1->fontMetrics().horizontalAdvance(QStringLiteral("Search For...")) + 24;
    sx = std::max(sx, captionWidth * double(TwipsPerPixel) / 3660);
    const int comboHeight = cboFind->sizeHint().height();
    sy = std::max(sy, (comboHeight + 8) * double(TwipsPerPixel) / (1065 - 480));
    auto x = [sx](int twips) { return int(std::lround(twips * sx / TwipsPerPixel)); };
    auto y = [sy](int twips) { return int(std::lround(twips * sy / TwipsPerPixel)); };
    Frame1->setGeometry(x(30), y(30), x(3660), y(1065));
    cboFind->setGeometry(x(135), y(480), x(3375), comboHeight);
    cmdHelp->setGeometry(x(45), y(1200), x(315), y(315));
    cmdHelp->setIconSize(QSize(16, 16));
    cmdOK->setGeometry(x(1110), y(1230), x(1215), y(330));
    cmdCancel->setGeometry(x(2430), y(1230), x(1215), y(330));
    setFixedSize(x(3720), y(1635));

    setTabOrder(cboFind, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    setTabOrder(cmdCancel, cmdHelp);

    connect(cboFind, &QComboBox::editTextChanged, this, &frmFind::cboFind_Change);
    connect(cmdOK, &QPushButton::clicked, this, &frmFind::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdHelp, &QPushButton::clicked, this, &frmFind::cmdHelp_Click);
    cboFind_Change();
}

QString frmFind::searchText() const { return cboFind->currentText(); }

void frmFind::Show() { exec(); }

void frmFind::cboFind_Change() { cmdOK->setEnabled(!cboFind->currentText().isEmpty()); }

void frmFind::showEvent(QShowEvent *event)
{
    cmdHelp->hide();
    switch (programState().FindMode) {
    case FindNodes:
        SetHelpContextId(this, 40);
        cmdHelp->show();
        break;
    case FindNote:
        SetHelpContextId(this, 30);
        cmdHelp->show();
        break;
    case FindList: case FindLinks: case FindAlbum: case FindItems:
        SetHelpContextId(this, 0);
        break;
    default:
        break;
    }
    QDialog::showEvent(event);
    cboFind->setFocus();
}

void frmFind::closeEvent(QCloseEvent *event)
{
    // Only the close box sends this (OK and Cancel hide the dialog): the
    // dialog goes with its text and history, the next opening starts anew.
    m_discarded = true;
    QDialog::closeEvent(event);
    deleteLater();
}

bool frmFind::eventFilter(QObject *watched, QEvent *event)
{
    // The whole text is selected when the box gets the focus, after the
    // focus change is done, so a click does not undo it.
    if (watched == cboFind->lineEdit() && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, cboFind->lineEdit(), &QLineEdit::selectAll);
    return QDialog::eventFilter(watched, event);
}

void frmFind::cmdHelp_Click()
{
    SetHelpContextId(this, programState().FindMode == FindNodes ? 40 : 30);
    ShowHelpFor(this);
}

void frmFind::cmdOK_Click()
{
    auto &st = programState();
    st.FindInProgress = true;
    const QString text = searchText();
    accept(); // hidden before the search, so the main window takes the focus and the messages
    const long mode = EffectiveFindMode(st.FindMode);
    if (st.FindMode == FindNodes) {
        findNode(text);
    } else if (const TreeNode *node = m_host.Nodes().find(m_host.SelectedKey())) {
        // The kind whose page the mode searches.
        for (long kind = KindFolder; kind <= KindHyper; ++kind) {
            PageKind *page = m_host.KindOf(kind);
            if (page && page->findMode() == mode) {
                SearchPage(m_host, *page, *node, text, 0);
                break;
            }
        }
    }

    QStringList history;
    for (int i = 0; i < cboFind->count(); ++i)
        history << cboFind->itemText(i);
    if (AddToHistory(history, text)) {
        // Rebuilding the list moves the box's text to an entry: it is put
        // back as typed.
        const QSignalBlocker blocker(cboFind);
        cboFind->clear();
        cboFind->addItems(history);
        cboFind->setEditText(text);
    }
    m_host.SetMenus();
}

void frmFind::findNode(const QString &text)
{
    NodeCollection &nodes = m_host.Nodes();
    const long found = FindNodeName(text, nodes.Count(), [&nodes](long i) -> const QString & {
        return nodes.at(int(i))->Text();
    });
    programState().NodeFindPos = NodePositionAfter(found);
    if (found)
        m_host.SelectNode(nodes.at(int(found))->Key());
    else
        MsgBox(m_host.DialogParent(), NotFoundText(FindNodes), MsgButtons::Ok, MsgIcon::Information, NotFoundTitle);
    // The tree takes the focus, which ends the find: its focus handler
    // refreshes the page again from now on.
    m_host.FocusTree();
    programState().FindInProgress = false;
    m_host.SetNode();
}

long SearchPage(PageHost &host, PageKind &kind, const TreeNode &node, const QString &text, long after)
{
    const PageFindData page = kind.findData(node);
    FindOutcome outcome;
    outcome.text = text;
    outcome.found = FindOnPage(page, text, after);
    outcome.position = PositionAfter(page, outcome.found);
    kind.applyFind(node, outcome);
    if (!outcome.found)
        MsgBox(host.DialogParent(), NotFoundText(kind.findMode()), MsgButtons::Ok, MsgIcon::Information, NotFoundTitle);
    return outcome.found;
}

} // namespace cairn
