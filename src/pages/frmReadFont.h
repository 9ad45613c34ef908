#pragma once
// "Please wait...": fills FontNames with the installed screen fonts, 100 ms
// after it is shown, with a progress bar and an estimate of the seconds
// left, then closes itself. Shown modally by whoever needs the names; the
// font lists are filled from them.

#include "platform/BusyPointer.h"

#include <QDialog>
#include <QTimer>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QProgressBar;

namespace cairn {

// Fills an empty font list from FontNames, sorted, with "Arial" chosen when
// it is installed and no name chosen otherwise.
void FillFontList(QComboBox *fonts);

class frmReadFont : public QDialog {
    Q_OBJECT

public:
    explicit frmReadFont(QWidget *parent);

    QLabel *lblInfo = nullptr;
    QLabel *lblRemain = nullptr;
    QProgressBar *pbRead = nullptr;
    QTimer tmrReadFont;

    void tmrReadFont_Timer();
    void reject() override;

    // Where the names come from and the time in seconds; tests replace them.
    static std::function<QStringList()> fontSource;
    static std::function<double()> clock;

private:
    std::optional<BusyPointer> m_busy;
};

} // namespace cairn
