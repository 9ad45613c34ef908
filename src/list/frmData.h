#pragma once
// The entry dialog: adds an entry to a list page or modifies one of its
// entries through the entry editor. It stays bound to the page, the mode
// and the entry it was opened with, whatever the tree or the list selects
// meanwhile, and closes without writing when these go or the fields change.
// A window of its own above the main window, which stays usable.

#include "list/ListPageModel.h"

#include <QDialog>
#include <QPointer>

class QPushButton;
class QToolButton;

namespace cairn {

class ListPage;
class PageHost;
class ucDate;

class frmData final : public QDialog {
    Q_OBJECT

public:
    // row: the entry to modify; -1 adds one.
    frmData(PageHost &host, ListPage &lists, const QString &key, ListPageModel &list, qsizetype row);
    ~frmData() override;

    const QString &key() const { return m_key; }
    bool modifying() const { return m_row >= 0; }
    // The entry being modified (-1 when adding), as it moves in the list.
    qsizetype row() const { return m_row; }

    ucDate *datMain = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
    QToolButton *cmdHelp = nullptr;

    void cmdOK_Click();
    // The list's contents were dropped unedited and are made again as
    // read: the dialog goes on with them, its entry where it was.
    void listMade(ListPageModel &list);
    // Whether a row holds a change since the dialog opened.
    bool edited() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void bind(ListPageModel *list);
    // The list changed: follows the entry opened to its row, or closes
    // when it or the fields are gone.
    void followEntry();
    bool sameFields(const ListPageModel &list) const;
    void moveFocusOn();

    PageHost &m_host;
    ListPage &m_lists;
    QString m_key;
    QPointer<ListPageModel> m_list;
    qsizetype m_row;
    quint64 m_entryId = 0;               // the identity of the entry modified
    QList<ListColumn> m_columns;         // the fields the rows were built from
    QMetaObject::Connection m_activationWatch;
    bool m_centred = false;
    bool m_pickPending = false;
};

} // namespace cairn
