/*
 * Builds the controls the HTML export dialogs share and reads them back. The constructor makes the
 * title box and the font frame with the same-style choice checked. A subclass adds its rows with
 * addCheck and addColour and then must call finish, which stores the controls the forced choice
 * toggles, disables them and lays the dialog out with its buttons. The first forced choice reads
 * the installed font names, and commonChoice copies what the controls show into an ExportChoice.
 */
#include "tools/HtmlExportDialog.h"

#include "icons/Icons.h"
#include "pages/ColourButton.h"
#include "pages/DialogButtons.h"
#include "pages/FontList.h"
#include "pages/PageHost.h"
#include "pages/ProgramState.h"
#include "pages/frmReadFont.h"
#include "platform/Platform.h"
#include "tools/HtmlExportOptions.h"
#include "tree/NodeCollection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace cairn {

HtmlExportDialog::HtmlExportDialog(PageHost &host, const QString &name, int helpContext,
                                   const QString &sameCaption, const QString &fontNameCaption)
    : QDialog(host.DialogParent()), m_host(host)
{
    setObjectName(name);
    setWindowTitle(QStringLiteral("HTML Properties"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    SetHelpContextId(this, helpContext);

    lblTitle = new QLabel(QStringLiteral("&Title of HTML file:"), this);
    txtTitle = new QLineEdit(this);
    txtTitle->setObjectName(QStringLiteral("txtTitle"));
    lblTitle->setBuddy(txtTitle);
    txtTitle->installEventFilter(this);
    // The title starts as the text of the tree node selected in the host; with no node for that
    // key it stays empty.
    if (const TreeNode *node = host.Nodes().find(host.SelectedKey()))
        txtTitle->setText(node->Text());

    fraFont = new QGroupBox(QStringLiteral("&Font Style"), this);
    optSame = new QRadioButton(sameCaption, fraFont);
    optSame->setObjectName(QStringLiteral("optSame"));
    // Checked before the toggled handlers are connected, so no handler runs during construction;
    // finish disables the style controls to match.
    optSame->setChecked(true);
    optForce = new QRadioButton(QStringLiteral("Use &following font style:"), fraFont);
    optForce->setObjectName(QStringLiteral("optForce"));
    lblFontName = new QLabel(fontNameCaption, fraFont);
    cboFonts = new QComboBox(fraFont);
    cboFonts->setObjectName(QStringLiteral("cboFonts"));
    cboFonts->setMinimumWidth(180);
    lblFontName->setBuddy(cboFonts);
    lblSize = new QLabel(QStringLiteral("Si&ze:"), fraFont);
    cboSize = new QComboBox(fraFont);
    cboSize->setObjectName(QStringLiteral("cboSize"));
    cboSize->addItems(HtmlSizeItems());
    // No size is chosen at first, so chosenSize gives an empty item, which HtmlSizeOfItem turns
    // into its fallback.
    cboSize->setCurrentIndex(-1);
    lblSize->setBuddy(cboSize);

    // toggled fires on both buttons of the pair, once off and once on; only the button being
    // turned on acts.
    connect(optForce, &QRadioButton::toggled, this, [this](bool on) { if (on) optForce_Click(); });
    connect(optSame, &QRadioButton::toggled, this, [this](bool on) { if (on) optSame_Click(); });

    auto *frame = new QVBoxLayout(fraFont);
    frame->addWidget(optSame);
    frame->addWidget(optForce);
    m_style = new QGridLayout;
    m_style->setContentsMargins(20, 0, 0, 0);
    m_style->addWidget(lblFontName, 0, 0);
    m_style->addWidget(cboFonts, 0, 1);
    m_style->addWidget(lblSize, 1, 0);
    m_style->addWidget(cboSize, 1, 1);
    m_style->setColumnStretch(1, 1);
    frame->addLayout(m_style);
    chkBold = addCheck(QStringLiteral("chkBold"), QStringLiteral("&Bold"));
    chkItalic = addCheck(QStringLiteral("chkItalic"), QStringLiteral("&Italic"));
}

QCheckBox *HtmlExportDialog::addCheck(const QString &name, const QString &caption)
{
    auto *check = new QCheckBox(caption, fraFont);
    check->setObjectName(name);
    // rowCount() is the next free row, so each call appends below the earlier rows, and the box
    // spans both columns.
    m_style->addWidget(check, m_style->rowCount(), 0, 1, 2);
    return check;
}

ColourButton *HtmlExportDialog::addColour(const QString &name, QLabel *&label, const QString &caption,
                                          quint32 colour)
{
    label = new QLabel(caption, fraFont);
    auto *button = new ColourButton(colour, fraFont);
    button->setObjectName(name);
    button->setFixedWidth(60);
    const int row = m_style->rowCount();
    m_style->addWidget(label, row, 0);
    m_style->addWidget(button, row, 1, Qt::AlignLeft);
    return button;
}

void HtmlExportDialog::finish(const QList<QWidget *> &styleControls, QBoxLayout *general, QWidget *body)
{
    m_styleControls = styleControls;
    enableStyle(false);
    auto *contents = new QVBoxLayout;
    // With a body, the title and font frame join the caller's general layout, the title put ahead
    // of what it already holds; without one they fill contents directly.
    QBoxLayout *top = body ? general : contents;
    top->insertWidget(0, lblTitle);
    top->insertWidget(1, txtTitle);
    top->addWidget(fraFont);
    top->addStretch();
    if (body)
        contents->addWidget(body);
    LayOutWithButtons(this, contents, cmdOK, cmdCancel, cmdHelp);
    cmdHelp->setText(QString());
    cmdHelp->setIcon(ButtonIcon(QStringLiteral("Help")));
    cmdHelp->setToolTip(QStringLiteral("Help"));
    // At least 420 pixels wide, otherwise the layout's hint: a hint of 380 by 300 gives a fixed
    // size of 420 by 300.
    setFixedSize(sizeHint().expandedTo(QSize(420, 0)));
}

QString HtmlExportDialog::askPagePath()
{
    return platform().files->saveFile(this, QStringLiteral("Export..."), QStringLiteral("HTML File (*.html)|*.html"),
                                      QString(), true);
}

ExportChoice HtmlExportDialog::commonChoice(const QString &path) const
{
    ExportChoice c;
    c.path = path;
    c.title = txtTitle->text();
    // Read from the widgets at call time; font and sizeItem are empty when their lists have no
    // current item, whichever radio button is checked.
    c.forced = optForce->isChecked();
    c.font = chosenFont();
    c.sizeItem = chosenSize();
    c.bold = chkBold->isChecked();
    c.italic = chkItalic->isChecked();
    return c;
}

void HtmlExportDialog::optForce_Click()
{
    readFontsWhenEmpty();
    enableStyle(true);
}

QString HtmlExportDialog::chosenFont() const { return cboFonts->currentIndex() < 0 ? QString() : cboFonts->currentText(); }

QString HtmlExportDialog::chosenSize() const { return cboSize->currentIndex() < 0 ? QString() : cboSize->currentText(); }

void HtmlExportDialog::fillFonts() { FillFontList(cboFonts); }

void HtmlExportDialog::readFontsWhenEmpty()
{
    // Only the first forced choice reads fonts; if filling leaves the list empty, the next one
    // reads again.
    if (cboFonts->count() > 0)
        return;
    frmReadFont reader(this);
    reader.exec();
    fillFonts();
    cboSize->setCurrentIndex(TenPointSize);
}

void HtmlExportDialog::enableStyle(bool on)
{
    // Acts only on the controls given to finish; before finish the list is empty and nothing
    // changes.
    for (QWidget *control : std::as_const(m_styleControls))
        control->setEnabled(on);
}

bool HtmlExportDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtTitle && event->type() == QEvent::FocusIn)
        // After the click that gave the focus has placed the cursor.
        QTimer::singleShot(0, txtTitle, &QLineEdit::selectAll);
    return QDialog::eventFilter(watched, event);
}

} // namespace cairn
