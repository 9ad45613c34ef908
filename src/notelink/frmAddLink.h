#pragma once
// The link dialog: adds a link to a hyperlink page (or to the node wizard's
// list of links), several files at once among them, or edits one.

#include "notelink/LinkDialogState.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace cairn {

class PageHost;

// Which list the dialog writes: the links of the selected node when it is a
// Hyperlink (which marks the document changed and sets the menus), the node
// wizard's list (e-mail rows hold the bare address), or another dialog's
// list of page rows (written as the page's, the document left alone).
enum class LinkTarget { SelectedPage, WizardList, PageRows };

class frmAddLink final : public QDialog {
    Q_OBJECT

public:
    // list is the list a WizardList or PageRows target writes (nullptr for
    // SelectedPage); editIndex 0 adds a link, n edits row n (1-based), or the
    // list's current row on the page and in the wizard. The dialog stands
    // over parent (the main window when none is given).
    frmAddLink(PageHost &host, QWidget *parent, LinkList *list, LinkTarget target, long editIndex = 0);
    ~frmAddLink() override;

    const LinkDialogState &state() const { return m_state; }

    QLabel *lblExplain = nullptr;
    QLabel *lblPath = nullptr;
    QComboBox *cboKind = nullptr;
    QLabel *lbleg = nullptr;
    QLineEdit *txtPath = nullptr;
    QPushButton *cmdBrowse = nullptr;
    QLabel *lblTitle = nullptr;
    QLineEdit *txtTitle = nullptr;
    QCheckBox *chkUseFullPath = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdHelp = nullptr;

    void cmdBrowse_Click();
    void cmdOK_Click();

protected:
    void showEvent(QShowEvent *event) override;
    // A box that gets the focus selects its whole text, by mouse as by key.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    // Opens on the edited row, on an empty row when there is none to edit,
    // else for a new link; then sizes the dialog.
    void open();
    // Shows the state in the controls.
    void refresh();
    // The e-mail check when the focus leaves the path box: false (with the
    // message shown and the focus back in the path box) when refused.
    bool checkEmail();
    void focusChanged(QWidget *old, QWidget *now);

    PageHost &m_host;
    LinkDialogState m_state;
    LinkList *m_list = nullptr;
    std::unique_ptr<LinkList> m_pageList;
    LinkTarget m_target;
    long m_editIndex;
    bool m_refreshing = false;
};

} // namespace cairn
