#pragma once
// What the HTML export dialogs share: the page title box, the choice
// between a style of the page's own and one chosen here, the font and size
// lists, bold and italic, the colour rows, and OK, Cancel and Help. A
// kind's dialog adds its own controls and what OK does.

#include "tools/HtmlExportOptions.h"

#include <QDialog>
#include <QList>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace cairn {

class ColourButton;
class PageHost;

class HtmlExportDialog : public QDialog {
    Q_OBJECT

public:
    QLabel *lblTitle = nullptr;
    QLineEdit *txtTitle = nullptr;
    QGroupBox *fraFont = nullptr;
    QRadioButton *optSame = nullptr;
    QRadioButton *optForce = nullptr;
    QLabel *lblFontName = nullptr;
    QComboBox *cboFonts = nullptr;
    QLabel *lblSize = nullptr;
    QComboBox *cboSize = nullptr;
    QCheckBox *chkBold = nullptr;
    QCheckBox *chkItalic = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdHelp = nullptr;

    // The save dialog for the page: its path, empty when cancelled.
    QString askPagePath();
    // The chosen font ("" when none is) and size item.
    QString chosenFont() const;
    QString chosenSize() const;
    // The path given, the title and the font part as the dialog shows them.
    ExportChoice commonChoice(const QString &path) const;

protected:
    HtmlExportDialog(PageHost &host, const QString &name, int helpContext, const QString &sameCaption,
                     const QString &fontNameCaption);

    // A check box in the style area's next row.
    QCheckBox *addCheck(const QString &name, const QString &caption);
    // A colour row: its label and a colour button, in the style area.
    ColourButton *addColour(const QString &name, QLabel *&label, const QString &caption, quint32 colour);
    // Ends the layout; the controls are the ones optForce enables, in order.
    // With a body, the title and style go into general, a layout of the
    // caller's within that body, and the body stands above the buttons.
    void finish(const QList<QWidget *> &styleControls, QBoxLayout *general = nullptr, QWidget *body = nullptr);

    // Fills cboFonts from FontNames, "Arial" chosen when it is installed.
    void fillFonts();
    // With cboFonts still empty: reads the font names first, then fills it
    // and chooses the 10-point size.
    void readFontsWhenEmpty();
    void enableStyle(bool on);
    // "Use following font style": the font names read when needed, the
    // style controls enabled; "Use the same font style" disables them.
    virtual void optForce_Click();
    void optSame_Click() { enableStyle(false); }
    // The size item "2 (10 pt)".
    static constexpr int TenPointSize = 1;
    bool eventFilter(QObject *watched, QEvent *event) override;

    PageHost &m_host;

private:
    QGridLayout *m_style = nullptr;
    QList<QWidget *> m_styleControls;
};

} // namespace cairn
