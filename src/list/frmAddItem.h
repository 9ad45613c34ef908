#pragma once
// "Fields": the fields of one list page, added, removed, edited and put in
// a new order on a copy; OK rebuilds the page so that every value stays
// with its field.

#include "list/FieldRows.h"

#include <QDialog>
#include <QPointer>

class QAction;
class QLabel;
class QPushButton;
class QToolBar;

namespace cairn {

class PageHost;
class FieldListView;
class ListPage;
class ListPageModel;

class frmAddItem final : public QDialog {
    Q_OBJECT

public:
    frmAddItem(PageHost &host, ListPage &lists, ListPageModel *page);

    QLabel *Label1 = nullptr;
    QToolBar *tbButtons = nullptr;
    FieldListView *lvItems = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdHelp = nullptr;

    void SetButtons();
    void tbButtons_ButtonClick(QAction *button);
    void cmdOK_Click();

protected:
    void keyReleaseEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Opens the field properties on a new row or on the current one.
    void showProperties(bool edit);
    void deleteField();
    void moveField(int by);
    QAction *button(const char *key) const;

    PageHost &m_host;
    ListPage &m_lists;
    QPointer<ListPageModel> m_page;
};

} // namespace cairn
