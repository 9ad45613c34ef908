#pragma once
// What the node properties dialogs of every kind share: the frame with the
// node's name and its note box, and OK, Cancel and Help. The name box selects its text
// and makes OK the default button when it gets the focus; the note box
// selects its text and lets Enter start a new line. OK refuses an empty
// name, else writes name and note box to the one node the opener chose.

#include "platform/Platform.h"

#include <QDialog>

class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

namespace cairn {

class PageHost;

class frmNodePro : public QDialog {
    Q_OBJECT

public:
    // How the controls are laid out: in the frame and button column, or
    // left for the kind's dialog to place.
    enum class Layout { Column, Placed };
    // kindWord names the kind in the empty-name message ("Note"); frame is
    // the caption of the frame around name and note box.
    frmNodePro(PageHost &host, const QString &key, const QString &kindWord, const QString &frame,
               Layout layout = Layout::Column);

    QGroupBox *fraStyle = nullptr;
    QLabel *lblLabel = nullptr;
    QLabel *lblNote = nullptr;
    QLineEdit *txtLabel = nullptr;
    QPlainTextEdit *txtNote = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdHelp = nullptr;

    // False (with the message, the focus back in the name box) for an empty name.
    bool nameAccepted();
    // Writes name and note box when the name is accepted and closes.
    virtual void cmdOK_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Under the frame, for the kind's own controls (Column layout only).
    QVBoxLayout *extraArea() const { return m_extra; }
    PageHost &host() const { return m_host; }
    const QString &key() const { return m_key; }
    // The icon of the empty-name message.
    void setEmptyNameIcon(MsgIcon icon) { m_emptyNameIcon = icon; }

private:
    PageHost &m_host;
    QString m_key;
    QString m_kindWord;
    QVBoxLayout *m_extra = nullptr;
    MsgIcon m_emptyNameIcon = MsgIcon::Warning;
};

} // namespace cairn
