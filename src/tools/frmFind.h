#pragma once
// "Find...": searches the node names or the page of the selected node for
// the text in its box, shows what it found and keeps the position for Find
// Next. One dialog serves the main window: OK and Cancel hide it, so its
// text and history carry over; its close box discards it.

#include <QDialog>

class QComboBox;
class QGroupBox;
class QPushButton;

namespace cairn {

class PageHost;
class PageKind;
class TreeNode;

class frmFind final : public QDialog {
    Q_OBJECT

public:
    // The main window's find dialog, made hidden when first asked for.
    static frmFind &of(PageHost &host);
    explicit frmFind(PageHost &host);

    QGroupBox *Frame1 = nullptr;
    QComboBox *cboFind = nullptr; // the search text and, in its list, the history
    QPushButton *cmdHelp = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;

    // What Find and Find Next search for.
    QString searchText() const;
    // Shows the dialog modally for FindMode; returns when it hides.
    void Show();

    void cboFind_Change();
    void cmdHelp_Click();
    // Searches the place of FindMode, records the text in the history and
    // refreshes the menus; the dialog hides first.
    void cmdOK_Click();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void findNode(const QString &text);

    PageHost &m_host;
    bool m_discarded = false; // closed by its close box: gone once the events run
};

// Searches the page of node, which kind shows, for text after the kind's
// position `after`, hands the outcome to the kind and says so when nothing
// was found. Returns what was found (0: nothing).
long SearchPage(PageHost &host, PageKind &kind, const TreeNode &node, const QString &text, long after);

} // namespace cairn
