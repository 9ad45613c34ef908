#pragma once
// "Link properties": the links of the selected hyperlink page as a list of
// title and path, where links are removed, moved up and down, added and
// edited; OK writes the list back over the page, Cancel forgets it. Each
// row keeps its link's kind, and the link dialog writes into this list
// while the dialog is open, so nothing reaches the page before OK.

#include <QDialog>

#include <memory>

class QAction;
class QLabel;
class QPushButton;
class QToolBar;
class QTreeView;

namespace cairn {

class PageHost;
class LinkList;
class LinkPageModel;
struct LinkRow;

class frmRemoveLink final : public QDialog {
    Q_OBJECT

public:
    // Loads the links of the selected node's page; over a node that is not
    // a Hyperlink the list starts empty and OK writes nothing.
    explicit frmRemoveLink(PageHost &host);
    ~frmRemoveLink() override;

    QLabel *lblExplain = nullptr;
    QTreeView *lvLinks = nullptr;
    QToolBar *tbButtons = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdHelp = nullptr;

    // The dialog's rows, in their order, with their kinds.
    const QList<LinkRow> &rows() const;
    // The current row, -1 when none.
    int currentRow() const;
    void setCurrentRow(int row);

    void tbButtons_ButtonClick(QAction *button);
    void cmdOK_Click();
    void SetButtons();

protected:
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    // The link dialog over this dialog's rows: 0 adds, n edits row n.
    void showLinkDialog(long editIndex);
    void removeCurrent();
    // Moves the current row by one place up (-1) or down (1).
    void moveCurrent(int step);

    PageHost &m_host;
    QString m_key; // the Hyperlink node whose page was loaded, else empty
    LinkPageModel *m_rows = nullptr;
    std::unique_ptr<LinkList> m_list;
};

} // namespace cairn
