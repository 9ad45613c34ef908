/*
 * Runs the add or edit link dialog, with every user change going first into m_state and then shown
 * again by refresh(). The constructor builds the controls, settles which list the dialog writes,
 * and opens the state on a row to edit or for a new link. m_refreshing keeps refresh()'s own
 * setText calls from feeding back into the state. The e-mail check runs when the focus leaves the
 * path box, or from OK while the focus is still there. OK then asks the state for any other
 * problem and writes the links through WriteLinks only when there is none.
 */
#include "notelink/frmAddLink.h"

#include "icons/Icons.h"
#include "notelink/HyperPage.h"
#include "notelink/LinkRules.h"
#include "pages/PageHost.h"
#include "platform/Platform.h"
#include "tree/NodeCollection.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace cairn {

namespace {
constexpr int HelpContext = 90;
}

// The dialog's parent falls back to the host's dialog parent when none is given. build() must run
// before anything else touches the controls, and open() must run only after m_list points at the
// list it will read.
frmAddLink::frmAddLink(PageHost &host, QWidget *parent, LinkList *list, LinkTarget target, long editIndex)
    : QDialog(parent ? parent : host.DialogParent()), m_host(host), m_list(list), m_target(target), m_editIndex(editIndex)
{
    build();
    // For the selected page the dialog fetches its own list of the page's links and owns it in
    // m_pageList for its whole life. The list argument is replaced by that list.
    if (m_target == LinkTarget::SelectedPage) {
        m_pageList = HyperPage::of(host).selectedPageLinks();
        m_list = m_pageList.get();
    }
    open();
}

void frmAddLink::build()
{
    setObjectName(QStringLiteral("frmAddLink"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    SetHelpContextId(this, HelpContext);

    lblExplain = new QLabel(QStringLiteral("Enter A file, directory, email address or web address to following box."), this);
    lblExplain->setWordWrap(true);
    lblPath = new QLabel(QStringLiteral("&Path"), this);
    cboKind = new QComboBox(this);
    cboKind->setObjectName(QStringLiteral("cboKind"));
    cboKind->addItems(LinkKinds());
    // No kind shows as chosen until refresh() sets the position the state reports.
    cboKind->setCurrentIndex(-1);
    lblPath->setBuddy(cboKind);
    lbleg = new QLabel(this);
    lbleg->setObjectName(QStringLiteral("lbleg"));
    txtPath = new QLineEdit(this);
    txtPath->setObjectName(QStringLiteral("txtPath"));
    cmdBrowse = new QPushButton(QStringLiteral("&Browse..."), this);
    cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    lblTitle = new QLabel(QStringLiteral("&Title"), this);
    txtTitle = new QLineEdit(this);
    txtTitle->setObjectName(QStringLiteral("txtTitle"));
    lblTitle->setBuddy(txtTitle);
    // A disabled title box is painted like a button face, not left white.
    QPalette grey = txtTitle->palette();
    grey.setColor(QPalette::Disabled, QPalette::Base, grey.color(QPalette::Active, QPalette::Button));
    txtTitle->setPalette(grey);
    chkUseFullPath = new QCheckBox(QStringLiteral("&Use full path for titles"), this);
    chkUseFullPath->setObjectName(QStringLiteral("chkUseFullPath"));
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdHelp = new QPushButton(this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    cmdHelp->setIcon(ButtonIcon(QStringLiteral("Help")));
    cmdHelp->setToolTip(QStringLiteral("Help"));
    // Clicking these leaves the focus where it is: OK runs the e-mail check
    // itself when the focus is in the path box, and Cancel never runs it.
    for (QPushButton *button : {cmdOK, cmdCancel, cmdHelp})
        button->setFocusPolicy(Qt::TabFocus);

    auto *grid = new QGridLayout(this);
    grid->addWidget(lblExplain, 0, 0, 1, 3);
    grid->addWidget(lblPath, 1, 0);
    grid->addWidget(lbleg, 1, 1, 1, 2);
    grid->addWidget(cboKind, 2, 0);
    grid->addWidget(txtPath, 2, 1, 1, 2);
    grid->addWidget(cmdBrowse, 3, 2, Qt::AlignRight);
    grid->addWidget(lblTitle, 3, 0);
    grid->addWidget(txtTitle, 4, 0, 1, 3);
    grid->addWidget(chkUseFullPath, 5, 0, 1, 3);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdHelp);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    grid->addLayout(buttons, 6, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    setTabOrder(cboKind, txtPath);
    setTabOrder(txtPath, cmdBrowse);
    setTabOrder(cmdBrowse, txtTitle);
    setTabOrder(txtTitle, chkUseFullPath);
    setTabOrder(chkUseFullPath, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    setTabOrder(cmdCancel, cmdHelp);

    // activated fires only on a user's choice, not on refresh()'s setCurrentIndex, so choosing a
    // kind cannot loop back through the state.
    connect(cboKind, &QComboBox::activated, this, [this](int position) {
        m_state.chooseKind(position);
        refresh();
    });
    // Both boxes are watched for focus so their text is selected on entry. textEdited fires only
    // for typing and pasting; when OneLineText returns something different, the box is set to it,
    // and that raises textChanged, which stores the result.
    for (QLineEdit *box : {txtPath, txtTitle}) {
        box->installEventFilter(this);
        connect(box, &QLineEdit::textEdited, this, [box](const QString &text) {
            const QString line = OneLineText(text);
            if (line != text)
                box->setText(line);
        });
    }
    // textChanged also fires for refresh()'s own setText calls. m_refreshing skips those, so the
    // state is not written with the value it has just supplied.
    connect(txtPath, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (m_refreshing)
            return;
        m_state.setPath(text);
        refresh();
    });
    connect(txtTitle, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (m_refreshing)
            return;
        m_state.setTitle(text);
        refresh();
    });
    // The check box only records its value in the state; it does not call refresh().
    connect(chkUseFullPath, &QCheckBox::toggled, this, [this](bool on) { m_state.setUseFullPath(on); });
    connect(cmdBrowse, &QPushButton::clicked, this, &frmAddLink::cmdBrowse_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmAddLink::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdHelp, &QPushButton::clicked, this, [this] { ShowHelpFor(this); });
    // The application-wide signal catches the path box losing the focus to any widget, by mouse or
    // key. The destructor disconnects it.
    connect(qApp, &QApplication::focusChanged, this, &frmAddLink::focusChanged);
}

void frmAddLink::open()
{
    const bool wizard = m_target == LinkTarget::WizardList;
    int edited = -1;
    // An editIndex of 0 means adding, so no row is looked up.
    if (m_list && m_editIndex != 0) {
        // The page and the wizard edit their list's current row, when it has one.
        if (m_target != LinkTarget::PageRows)
            edited = m_list->current();
        // Without a current row, or for PageRows, editIndex is taken as 1-based: 3 on a list of 5
        // edits row index 2, and 6 is out of range, leaving edited at -1.
        if (edited < 0 && m_editIndex >= 1 && m_editIndex <= m_list->count())
            edited = int(m_editIndex - 1);
    }
    // A nonzero editIndex that matched no row still opens in edit mode, on an empty file link,
    // rather than switching to adding.
    if (edited >= 0)
        m_state.openToEdit(m_list->row(edited), wizard);
    else if (m_editIndex != 0)
        m_state.openToEdit(LinkRow{QString(), QString(), LinkKindFile}, wizard);
    else
        m_state.openToAdd();
    refresh();
    cboKind->setFocus();

    // Sized to its contents in the system font, then fixed.
    adjustSize();
    // The 312 by 200 floor keeps the fixed size from going smaller than that when the contents ask
    // for less.
    setFixedSize(sizeHint().expandedTo(QSize(312, 200)));
}

frmAddLink::~frmAddLink()
{
    // The focus moves while the window's widgets go; this is no dialog by then.
    disconnect(qApp, &QApplication::focusChanged, this, &frmAddLink::focusChanged);
}

void frmAddLink::showEvent(QShowEvent *event)
{
    // The dialog is centred in the free area of its parent's screen before Qt shows it.
    if (QScreen *screen = parentWidget()->screen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

bool frmAddLink::eventFilter(QObject *watched, QEvent *event)
{
    // Only the two text boxes are handled here, and every event still goes on to the base filter,
    // so the box takes the focus as usual.
    if (event->type() == QEvent::FocusIn && (watched == txtPath || watched == txtTitle)) {
        // After the click that gave the focus has placed the cursor.
        auto *box = static_cast<QLineEdit *>(watched);
        QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
    }
    return QDialog::eventFilter(watched, event);
}

void frmAddLink::refresh()
{
    // m_refreshing is held for the whole update. Each box is set only when it differs from the
    // state, so typing is not disturbed: setText would move the cursor to the end after every
    // keystroke.
    m_refreshing = true;
    setWindowTitle(m_state.caption());
    if (cboKind->currentIndex() != m_state.kindPosition())
        cboKind->setCurrentIndex(m_state.kindPosition());
    lbleg->setText(m_state.hint());
    if (txtPath->text() != m_state.path())
        txtPath->setText(m_state.path());
    if (txtTitle->text() != m_state.title())
        txtTitle->setText(m_state.title());
    txtTitle->setEnabled(m_state.titleEnabled());
    chkUseFullPath->setEnabled(m_state.useFullPathEnabled());
    cmdBrowse->setEnabled(m_state.browseEnabled());
    cmdOK->setEnabled(m_state.okEnabled());
    m_refreshing = false;
}

void frmAddLink::cmdBrowse_Click()
{
    // Several chosen files go into the state at once. Only for a single file does the focus move
    // to the title with its text selected; with several, the focus stays where it was.
    if (m_state.kind() == LinkKindFile) {
        const QStringList files =
            platform().files->openFiles(this, QStringLiteral("Select a file"), QStringLiteral("All Files (*.*)|*.*"), QString());
        // An empty list (nothing chosen) leaves the state as it was.
        if (files.isEmpty())
            return;
        m_state.chooseFiles(files);
        refresh();
        if (!m_state.severalFiles()) {
            txtTitle->setFocus(Qt::OtherFocusReason);
            txtTitle->selectAll();
        }
    } else if (m_state.kind() == LinkKindFolder) {
        // An empty folder name likewise leaves the state unchanged.
        const QString folder = platform().files->folder(this, QStringLiteral("Select a folder"), QString());
        if (folder.isEmpty())
            return;
        m_state.chooseFolder(folder);
        refresh();
        txtTitle->setFocus(Qt::OtherFocusReason);
        txtTitle->selectAll();
    }
}

bool frmAddLink::checkEmail()
{
    if (!m_state.emailRefused())
        return true;
    MsgBox(this, WrongEmailText(), MsgButtons::Ok, MsgIcon::Warning, WrongEmailTitle);
    // The focus goes back to the path box with its text selected. The queued check in focusChanged
    // then finds the focus in the path box and does not show the message again.
    txtPath->setFocus(Qt::OtherFocusReason);
    txtPath->selectAll();
    return false;
}

void frmAddLink::focusChanged(QWidget *old, QWidget *now)
{
    // Leaving the path box for any control but the kind list and Cancel.
    if (old != txtPath || !now || now->window() != this || now == cboKind || now == cmdCancel)
        return;
    // Checked once the focus has settled: the message box moves the focus
    // itself, and the path box must get it back after that.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // isVisible skips the check once the dialog has closed in the meantime. The focus test
            // skips it when the focus has come back to the path box.
            if (isVisible() && QApplication::focusWidget() != txtPath)
                checkEmail();
        },
        Qt::QueuedConnection);
}

void frmAddLink::cmdOK_Click()
{
    // OK from the keyboard (Enter, Alt+O) or a click leaves the focus in the
    // path box, so the check runs here before anything is stored.
    if (QApplication::focusWidget() == txtPath && !checkEmail())
        return;
    // Any other problem comes from the state as a message to show. An empty string lets OK go
    // ahead.
    const QString problem = m_state.okProblem();
    if (!problem.isEmpty()) {
        MsgBox(this, problem, MsgButtons::Ok, MsgIcon::Warning, ProductName);
        return;
    }
    // Without a list nothing is written, but the dialog still accepts. The wizard flag shapes the
    // rows the state hands over, and editIndex is the same one the dialog opened with.
    if (m_list)
        WriteLinks(*m_list, m_editIndex, m_state.links(m_target == LinkTarget::WizardList), m_state.severalFiles());
    if (m_target == LinkTarget::SelectedPage)
        m_host.SetMenus(); // the page's rows mark it edited, which clears Saved
    accept();
}

} // namespace cairn
