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

class frmAddLink final : public QDialog {
    Q_OBJECT

public:
    // The list is decided here, once: the wizard's (wizardLinks, which may
    // be missing) while FromWizard or WizardEditMode is set, else the page
    // of the selected node when that node is a Hyperlink. The dialog stands
    // over parent (the main window when none is given).
    explicit frmAddLink(PageHost &host, LinkList *wizardLinks = nullptr, QWidget *parent = nullptr);
    // Over another dialog's list of page rows: editIndex 0 adds a link,
    // n edits row n (1-based). The rows are written as a page's rows are,
    // but Saved, LinkEditIndex and the menus are left alone.
    frmAddLink(PageHost &host, LinkList &rows, long editIndex);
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
    // Opens on row `edited` of the list, on an empty row when that is -1
    // while editing, else for a new link; then sizes the dialog.
    void open(int edited, bool editing);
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
    bool m_wizard = false;
    // Set over another dialog's list, with the row it edits.
    bool m_detached = false;
    long m_editIndex = 0;
    bool m_refreshing = false;
};

} // namespace cairn
