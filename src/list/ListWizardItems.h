#pragma once
// The node wizard's fields page of a new List: its field rows in the field
// list under the toolbar "tbButtons" (AddNew, Delete, Property, Up, Down).
// Rows are added and edited through "Field Properties", handed this list.

#include "pages/WizardItems.h"

#include <QWidget>

class QAction;
class QToolBar;

namespace cairn {

class FieldListView;
class PageHost;

class ListWizardItems final : public QWidget, public WizardItems {
    Q_OBJECT

public:
    ListWizardItems(QWidget *parent, PageHost &host);

    QWidget *widget() override { return this; }
    void refresh() override;
    int count() const override;
    void fill(WizardNode &node) const override;

    QToolBar *tbButtons = nullptr;
    FieldListView *lvItems = nullptr;

    void tbButtons_ButtonClick(QAction *button);
    void lvItems_DblClick();

private:
    // The field dialog over the wizard, on a new row or the selected one.
    void showField(bool edit);
    // Moves the selected field one place up (-1) or down (1).
    void moveField(int by);

    PageHost &m_host;
};

} // namespace cairn
