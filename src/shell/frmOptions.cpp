/*
 * Builds the Options dialog from the program state and, on OK, writes every edited value back to
 * that state. The font and colour are held in m_font and m_color while the dialog is open. The
 * choosers change only these copies, so Cancel leaves the program state untouched. OK then saves
 * the options through Settings and asks the main window to re-apply auto-save, the clock and
 * tooltips.
 */
#include "shell/frmOptions.h"

#include "pages/ProgramState.h"
#include "platform/Platform.h"
#include "shell/Settings.h"
#include "shell/DocumentSession.h"
#include "shell/frmMain.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace cairn {

frmOptions::frmOptions(frmMain *main) : QDialog(main), m_main(main)
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("Options"));
    setModal(true);
    const ProgramState &st = programState();

    auto *layout = new QVBoxLayout(this);
    auto *general = new QGroupBox(QStringLiteral("General"), this);
    auto *g = new QVBoxLayout(general);
    auto *autoRow = new QHBoxLayout;
    chkAutoSave = new QCheckBox(QStringLiteral("&Auto save the document every"), general);
    updInterval = new QSpinBox(general);
    // The interval is in minutes, from 1 to 999. A stored value outside that range is clamped by
    // the spin box when it is set below.
    updInterval->setRange(1, 999);
    updInterval->setSuffix(QStringLiteral(" minutes"));
    autoRow->addWidget(chkAutoSave);
    autoRow->addWidget(updInterval);
    autoRow->addStretch();
    g->addLayout(autoRow);
    chkOpenLastFile = new QCheckBox(QStringLiteral("Open the &last document at start-up"), general);
    chkShowTooltip = new QCheckBox(QStringLiteral("&Show toolbar tooltips"), general);
    chkShowTime = new QCheckBox(QStringLiteral("Show the &time in the status bar"), general);
    chkOpenPreview = new QCheckBox(QStringLiteral("Open every album in list &mode"), general);
    for (QCheckBox *box : {chkOpenLastFile, chkShowTooltip, chkShowTime, chkOpenPreview})
        g->addWidget(box);
    layout->addWidget(general);

    auto *fontBox = new QGroupBox(QStringLiteral("Default note font"), this);
    auto *f = new QHBoxLayout(fontBox);
    lblFont = new QLabel(fontBox);
    lblFont->setObjectName(QStringLiteral("lblFont"));
    lblFont->setMinimumWidth(180);
    lblFont->setFrameShape(QFrame::StyledPanel);
    cmdFont = new QPushButton(QStringLiteral("&Font..."), fontBox);
    cmdColor = new QPushButton(QStringLiteral("&Colour..."), fontBox);
    f->addWidget(lblFont, 1);
    f->addWidget(cmdFont);
    f->addWidget(cmdColor);
    layout->addWidget(fontBox);

    auto *buttons = new QDialogButtonBox(this);
    cmdOK = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    cmdCancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cmdOK->setDefault(true);
    layout->addWidget(buttons);

    chkAutoSave->setChecked(st.AutoSave);
    updInterval->setValue(st.AutoSaveInterval);
    // The interval box is editable only while auto-save is checked. The toggled connection further
    // down keeps the two in step after this first setting.
    updInterval->setEnabled(st.AutoSave);
    chkOpenLastFile->setChecked(st.OpenLastFile);
    chkShowTooltip->setChecked(st.ShowTooltip);
    chkShowTime->setChecked(st.ShowTime);
    chkOpenPreview->setChecked(st.OpenPreview);
    m_font = QFont(st.DefaultFontName);
    // A stored size of zero or less falls back to 10 points, because QFont ignores a non-positive
    // point size.
    m_font.setPointSizeF(st.DefaultFontSize > 0 ? st.DefaultFontSize : 10);
    m_font.setBold(st.DefaultFontBold);
    m_font.setItalic(st.DefaultFontItalic);
    m_font.setUnderline(st.DefaultFontUnderline);
    m_font.setStrikeOut(st.DefaultFontStrikethru);
    m_color = st.DefaultFontColor;
    showFont();

    connect(chkAutoSave, &QCheckBox::toggled, updInterval, &QWidget::setEnabled);
    connect(cmdFont, &QPushButton::clicked, this, &frmOptions::cmdFont_Click);
    connect(cmdColor, &QPushButton::clicked, this, &frmOptions::cmdColor_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmOptions::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmOptions::showFont()
{
    lblFont->setFont(m_font);
    lblFont->setText(QStringLiteral("%1, %2").arg(m_font.family()).arg(m_font.pointSizeF()));
    // m_color keeps red in the low byte, green in the next byte and blue in bits 16 to 23. For
    // example, 0x0080FF gives red 255, green 128 and blue 0. The label then shows the chosen font
    // and colour as a sample.
    const QColor c(int(m_color & 0xff), int((m_color >> 8) & 0xff), int((m_color >> 16) & 0xff));
    QPalette pal = lblFont->palette();
    pal.setColor(QPalette::WindowText, c);
    lblFont->setPalette(pal);
}

void frmOptions::cmdFont_Click()
{
    QFont font = m_font;
    // Without a chooser service the button does nothing. The chooser edits a copy, so a cancelled
    // choice leaves m_font as it was.
    if (platform().choosers && platform().choosers->font(this, &font)) {
        m_font = font;
        showFont();
    }
}

void frmOptions::cmdColor_Click()
{
    quint32 colour = m_color;
    if (platform().choosers && platform().choosers->colour(this, &colour)) {
        // Only the low 24 bits are kept, matching the three colour bytes that showFont reads.
        m_color = colour & 0xffffff;
        showFont();
    }
}

void frmOptions::cmdOK_Click()
{
    ProgramState &st = programState();
    st.AutoSave = chkAutoSave->isChecked();
    st.AutoSaveInterval = updInterval->value();
    st.OpenLastFile = chkOpenLastFile->isChecked();
    st.ShowTooltip = chkShowTooltip->isChecked();
    st.ShowTime = chkShowTime->isChecked();
    st.OpenPreview = chkOpenPreview->isChecked();
    st.DefaultFontName = m_font.family();
    // This is the same 10-point fallback as on opening. A font sized in pixels reports a point
    // size of -1, so without it a bad size would be written.
    st.DefaultFontSize = m_font.pointSizeF() > 0 ? m_font.pointSizeF() : 10;
    st.DefaultFontBold = m_font.bold();
    st.DefaultFontItalic = m_font.italic();
    st.DefaultFontUnderline = m_font.underline();
    st.DefaultFontStrikethru = m_font.strikeOut();
    st.DefaultFontColor = m_color;
    // The options are saved at once, not on exit. With m_main null, only the program state and the
    // saved settings change.
    Settings().saveOptions(st);
    if (m_main) {
        m_main->Document().ApplyAutoSave();
        m_main->ApplyClock();
        m_main->ToolTips(st.ShowTooltip, false, false, false, false);
    }
    accept();
}

} // namespace cairn
