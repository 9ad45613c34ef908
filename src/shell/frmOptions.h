#pragma once
// Tools > Options...: auto-save and its interval, opening the last document,
// tooltips, the clock, album list mode and the default note font and colour.
// OK writes the settings at once and applies them to the main window.

#include <QDialog>
#include <QFont>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace cairn {

class frmMain;

class frmOptions : public QDialog {
    Q_OBJECT
public:
    explicit frmOptions(frmMain *main);

    QCheckBox *chkAutoSave = nullptr;
    QSpinBox *updInterval = nullptr;
    QCheckBox *chkOpenLastFile = nullptr;
    QCheckBox *chkShowTooltip = nullptr;
    QCheckBox *chkShowTime = nullptr;
    QCheckBox *chkOpenPreview = nullptr;
    QLabel *lblFont = nullptr;
    QPushButton *cmdFont = nullptr;
    QPushButton *cmdColor = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;

    // The font and colour chosen so far (written on OK).
    QFont chosenFont() const { return m_font; }
    quint32 chosenColor() const { return m_color; }

public Q_SLOTS:
    void cmdFont_Click();
    void cmdColor_Click();
    void cmdOK_Click();

private:
    void showFont();
    frmMain *m_main;
    QFont m_font;
    quint32 m_color = 0;
};

} // namespace cairn
