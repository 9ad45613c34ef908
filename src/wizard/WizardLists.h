#pragma once
// The node wizard's item lists as the item dialogs see them, and the row
// operations the three lists share. A list is a report view of rows, several
// of which may be selected; "the selected row" is the current row while it
// is selected.

#include "album/PictureList.h"
#include "notelink/LinkDialogState.h"

class QTreeWidget;

namespace cairn {

// The current row while it is selected, else -1.
int SelectedCurrentRow(const QTreeWidget &view);
int SelectedRowCount(const QTreeWidget &view);
// Removes every selected row, the last first. The row that then stands
// where the current row stood becomes current, not selected (select is
// false) or as the only selected row. Nothing is selected: nothing changes.
void RemoveSelectedRows(QTreeWidget &view, bool select);

// The links page's list: title, target as typed (an e-mail address bare)
// and the kind, shown by its picture.
class LinkListView final : public LinkList {
public:
    explicit LinkListView(QTreeWidget &view) : m_view(view) {}
    // The columns "Link Name" and "Link Path", several rows selectable.
    static void setUp(QTreeWidget &view);

    int count() const override;
    LinkRow row(int index) const override;
    QList<LinkRow> rows() const;
    int current() const override { return SelectedCurrentRow(m_view); }
    void remove(int index) override;
    void insert(int at, const QList<LinkRow> &rows) override;
    void selectOnly(int index) override;

private:
    QTreeWidget &m_view;
};

// The pictures page's list: title and full path.
class PictureListView final : public PictureList {
public:
    explicit PictureListView(QTreeWidget &view) : m_view(view) {}
    // The columns "Image title" and "Image path", several rows selectable.
    static void setUp(QTreeWidget &view);

    int count() const override;
    AlbumPicture row(int index) const override;
    QList<AlbumPicture> rows() const;
    int current() const override { return SelectedCurrentRow(m_view); }
    void remove(int index) override;
    void insert(int at, const QList<AlbumPicture> &rows) override;
    void selectOnly(int index) override;

private:
    QTreeWidget &m_view;
};

// Makes the row current and the only one selected, and scrolls it into view.
void SelectOnlyRow(QTreeWidget &view, int index);

} // namespace cairn
