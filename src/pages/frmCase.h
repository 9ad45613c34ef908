#pragma once
// "Change Case": converts a note's selection or a node's name in the chosen
// mode. One dialog serves the whole run: it is hidden after use and keeps
// its option and mode for the next time.

#include <QDialog>

#include <functional>

class QRadioButton;
class QPushButton;

namespace cairn {

class PageHost;

class frmCase : public QDialog {
    Q_OBJECT

public:
    explicit frmCase(PageHost &host);

    // Where OK writes the converted text: the opener's selection or name.
    using Target = std::function<void(const QString &converted)>;
    // Shows the dialog modally on text; OK hands target the converted text.
    void Show(const QString &text, Target target);

    // The options from the top: upper, lower, title, toggle and random case.
    QRadioButton *optCase[5] = {};
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdHelp = nullptr;

    // The chosen mode, 0 until an option is clicked.
    long mode() const { return m_mode; }

    void optCase_Click(int index);
    // Writes the converted text where the opener said, marks the document
    // changed and hides the dialog.
    void cmdOK_Click();

private:
    PageHost &m_host;
    long m_mode = 0;
    QString m_text;
    Target m_target;
};

} // namespace cairn
