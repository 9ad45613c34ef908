/*
 * Builds a font dialog from a font and a 24-bit colour, with red in the low byte. The colour lives
 * only in m_colour, masked to 24 bits. The other choices live in the controls, and chosenFont
 * reads them back into a fresh QFont. Every control's change signal, and each colour picked with
 * the Colour button, calls showSample, which redraws the sample label in the current font and
 * colour. A caller reads chosenFont and chosenColour once the dialog closes.
 */
#include "platform/FontColourDialog.h"

#include "platform/FontSizes.h"
#include "platform/Platform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace cairn {

namespace {

// Style choices by index: bit 0 italic, bit 1 bold.
enum { StyleItalic = 1, StyleBold = 2 };

// Red is taken from bits 0-7, green from 8-15 and blue from 16-23, so 0x0000ff gives pure red and
// 0xff0000 gives pure blue.
QColor ColourOf(quint32 c) { return QColor(int(c & 0xff), int((c >> 8) & 0xff), int((c >> 16) & 0xff)); }

} // namespace

FontColourDialog::FontColourDialog(QWidget *parent, const QFont &font, quint32 colour)
    : QDialog(parent), m_colour(colour & 0xffffff)
{
    setObjectName(QStringLiteral("FontColourDialog"));
    setWindowTitle(QStringLiteral("Font"));

    cboFamily = new QComboBox(this);
    cboFamily->setObjectName(QStringLiteral("cboFamily"));
    // The family box is editable with NoInsert, so a typed or loaded family that is not installed
    // stays as the box's text without being added to the list.
    cboFamily->setEditable(true);
    cboFamily->setInsertPolicy(QComboBox::NoInsert);
    cboFamily->addItems(QFontDatabase::families());
    cboFamily->setEditText(font.family());
    cboStyle = new QComboBox(this);
    cboStyle->setObjectName(QStringLiteral("cboStyle"));
    cboStyle->addItems({QStringLiteral("Regular"), QStringLiteral("Italic"), QStringLiteral("Bold"),
                        QStringLiteral("Bold Italic")});
    // The index is built from the two style bits and matches the item order: italic and bold give
    // 1|2 = 3, "Bold Italic".
    cboStyle->setCurrentIndex((font.italic() ? StyleItalic : 0) | (font.bold() ? StyleBold : 0));
    spnSize = new QDoubleSpinBox(this);
    spnSize->setObjectName(QStringLiteral("spnSize"));
    spnSize->setDecimals(1);
    spnSize->setRange(FontSizeMin, FontSizeMax);
    spnSize->setSingleStep(0.5);
    // A font sized in pixels reports a point size of -1, so 12 is used instead. The spin box's
    // range clamps any size outside FontSizeMin to FontSizeMax.
    spnSize->setValue(font.pointSizeF() > 0 ? font.pointSizeF() : 12);
    chkStrikeout = new QCheckBox(QStringLiteral("Stri&keout"), this);
    chkStrikeout->setObjectName(QStringLiteral("chkStrikeout"));
    chkStrikeout->setChecked(font.strikeOut());
    chkUnderline = new QCheckBox(QStringLiteral("&Underline"), this);
    chkUnderline->setObjectName(QStringLiteral("chkUnderline"));
    chkUnderline->setChecked(font.underline());
    cmdColour = new QPushButton(QStringLiteral("&Colour..."), this);
    cmdColour->setObjectName(QStringLiteral("cmdColour"));
    // Without this, the Colour button could take Enter from the default OK button while it has the
    // focus.
    cmdColour->setAutoDefault(false);
    lblSample = new QLabel(QStringLiteral("AaBbYyZz"), this);
    lblSample->setObjectName(QStringLiteral("lblSample"));
    lblSample->setAlignment(Qt::AlignCenter);
    lblSample->setMinimumSize(220, 60);
    lblSample->setFrameShape(QFrame::StyledPanel);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("&Font:"), cboFamily);
    form->addRow(QStringLiteral("Font st&yle:"), cboStyle);
    form->addRow(QStringLiteral("&Size:"), spnSize);
    auto *effects = new QHBoxLayout;
    effects->addWidget(chkStrikeout);
    effects->addWidget(chkUnderline);
    effects->addWidget(cmdColour);
    form->addRow(QStringLiteral("Effects:"), effects);
    form->addRow(QStringLiteral("Sample:"), lblSample);

    auto *buttons = new QDialogButtonBox(this);
    cmdOK = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdColour, &QPushButton::clicked, this, &FontColourDialog::cmdColour_Click);

    // The controls are connected only after their starting values are set, so building the dialog
    // draws no samples on the way; the single call at the end draws the first one.
    connect(cboFamily, &QComboBox::editTextChanged, this, &FontColourDialog::showSample);
    connect(cboStyle, &QComboBox::currentIndexChanged, this, &FontColourDialog::showSample);
    connect(spnSize, &QDoubleSpinBox::valueChanged, this, &FontColourDialog::showSample);
    connect(chkStrikeout, &QCheckBox::toggled, this, &FontColourDialog::showSample);
    connect(chkUnderline, &QCheckBox::toggled, this, &FontColourDialog::showSample);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    showSample();
}

QFont FontColourDialog::chosenFont() const
{
    QFont font;
    // An empty or blank family leaves the default QFont's family in place.
    const QString family = cboFamily->currentText().trimmed();
    if (!family.isEmpty())
        font.setFamily(family);
    font.setPointSizeF(spnSize->value());
    font.setItalic(cboStyle->currentIndex() & StyleItalic);
    font.setBold(cboStyle->currentIndex() & StyleBold);
    font.setStrikeOut(chkStrikeout->isChecked());
    font.setUnderline(chkUnderline->isChecked());
    return font;
}

void FontColourDialog::cmdColour_Click()
{
    quint32 colour = m_colour;
    // With no chooser service the button does nothing. The chooser works on a copy, so a cancelled
    // choice leaves m_colour unchanged.
    if (platform().choosers && platform().choosers->colour(this, &colour)) {
        m_colour = colour & 0xffffff;
        showSample();
    }
}

void FontColourDialog::showSample()
{
    lblSample->setFont(chosenFont());
    // WindowText is the palette role a QLabel draws its text with, so only the sample's text takes
    // the colour.
    QPalette palette = lblSample->palette();
    palette.setColor(QPalette::WindowText, ColourOf(m_colour));
    lblSample->setPalette(palette);
}

} // namespace cairn
