#pragma once
// The list pages: one table of entries per List node by page index
// (lvList), shown one at a time in the list view, with the list toolbar.

#include "list/ListPageModel.h"
#include "pages/PageKindOf.h"

#include <QPointer>

class QTreeView;

namespace cairn {

class frmData;

class ListPage final : public PageKindOf<ListPageModel> {
    Q_OBJECT

public:
    explicit ListPage(PageHost &host);
    ~ListPage() override;

    long kind() const override;
    QWidget *page() const override { return m_page; }
    NodeBody newBody() const override { return NodeBody(ListBody()); }
    // The node wizard's List: the columns of its fields, no entries.
    bool wizardBody(const WizardNode &choices, NodeBody *body) override;
    // The wizard's fields page.
    WizardItems *wizardItems(QWidget *parent, PageHost &host) override;

    void setMenus(const TreeNode *node) override;
    // Where Find Next goes on from (0: nowhere).
    long ListFindIndex = 0;
    long findPosition(const TreeNode &node) const override;
    long findMode() const override;
    // The entries as shown (sorted, when sorted), every field searched.
    PageFindData findData(const TreeNode &node) const override;
    // A found entry becomes the current and only selected one, in view.
    void applyFind(const TreeNode &node, const FindOutcome &outcome) override;
    void showProperties(const QString &key) override;
    void insertKey() override;
    void destroy(const TreeNode &node) override;
    void releaseAll() override;
    void deleteKey() override;

    // List page k's model, while made (the selected list's always is). It is
    // named after the page array the tag's index counts in; it gives a
    // model, not a list view.
    ListPageModel *lvList(int index) const { return element(index); }
    // The view that shows the selected list.
    QTreeView *view() const { return m_view; }
    // The list shown (nullptr when the page shows none).
    ListPageModel *shown() const { return m_shown; }

    QToolBar *tbList = nullptr;
    void tbList_ButtonClick(QAction *button);
    void lvList_ColumnClick(int column);
    void lvList_DblClick();
    // "New" while the list has a field, "Delete" while an entry is selected.
    void SetListButtons();

    // The entry dialog on the selected entry (modify) or for a new one,
    // modal or not, and the fields dialog; they come with those dialogs.
    void showEntryDialog(bool modify, bool modal);
    void showFieldsDialog();
    // The open entry dialog (nullptr when none).
    frmData *entryDialog() const;

protected:
    std::unique_ptr<ListPageModel> make(const NodeBody &stored) override;
    NodeBody bodyOf(const ListPageModel &model) const override { return NodeBody(model.body()); }
    void attach(ListPageModel *model, const QString &key) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Asks, then removes the selected entries at once.
    void deleteEntries();
    QList<qsizetype> selectedRows() const;
    // Sizes the view's columns from the widths the page keeps.
    void applyWidths();

    QWidget *m_page = nullptr;
    QTreeView *m_view = nullptr;
    // The view's viewport, kept so that events it gets while the view is
    // taken apart are told apart without asking the view.
    QObject *m_surface = nullptr;
    ListPageModel *m_shown = nullptr;
    QPointer<frmData> m_entryDialog;
    qsizetype m_clickedRow = -1; // the entry under the last double-click
    bool m_applying = false; // the program sizes the columns, not the user
};

} // namespace cairn
