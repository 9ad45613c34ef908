#pragma once
// A font dialog with the text's colour: the family (any name, installed or
// not, so a note written elsewhere keeps its font), the style, the size in
// half points, strikeout, underline, the colour (chosen through the colour
// layer) and a sample.

#include <QDialog>
#include <QFont>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;

namespace cairn {

class FontColourDialog : public QDialog {
    Q_OBJECT

public:
    FontColourDialog(QWidget *parent, const QFont &font, quint32 colour);

    // The font and colour as the dialog shows them now.
    QFont chosenFont() const;
    quint32 chosenColour() const { return m_colour; }

    QComboBox *cboFamily = nullptr;
    QComboBox *cboStyle = nullptr;
    QDoubleSpinBox *spnSize = nullptr;
    QCheckBox *chkStrikeout = nullptr;
    QCheckBox *chkUnderline = nullptr;
    QPushButton *cmdColour = nullptr;
    QLabel *lblSample = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;

    void cmdColour_Click();

private:
    void showSample();
    quint32 m_colour;
};

} // namespace cairn
