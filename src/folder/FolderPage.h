#pragma once
// The folder page: the children of the selected folder as large icons
// (lstviwIcon), with the pop-up menu popNode and the folder properties.

#include "pages/PageKind.h"

class QListWidget;
class QListWidgetItem;
class QMenu;

namespace cairn {

class FolderPage final : public PageKind {
    Q_OBJECT

public:
    explicit FolderPage(PageHost &host);

    long kind() const override;
    QWidget *page() const override;

    void show(TreeNode &node) override;
    void leave() override;
    void releaseAll() override { leave(); }

    void setMenus(const TreeNode *node) override;
    // Where Find Next goes on from among the icons (0: nowhere).
    long ItemsFindIndex = 0;
    long findPosition(const TreeNode &node) const override;
    long findMode() const override;
    // The icons by name.
    PageFindData findData(const TreeNode &node) const override;
    // A found icon becomes the current one, in view.
    void applyFind(const TreeNode &node, const FindOutcome &outcome) override;
    void showProperties(const QString &key) override;

    // The key of the node the folder page's selected item stands for, while
    // the folder page is shown; else empty.
    QString chosenItemKey() const override;

    QListWidget *lstviwIcon = nullptr;
    QMenu *popNode = nullptr;
    QAction *popNodeFind = nullptr;
    QAction *popNodeNext = nullptr;
    QAction *popNodeCase = nullptr;
    QAction *popNodeProperties = nullptr;

    void popNodeCase_Click();
    void popNodeProperties_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void itemChosen(QListWidgetItem *item);
    static QString keyOf(const QListWidgetItem *item);

    QObject *m_surface = nullptr; // the icon view's viewport
    bool m_shown = false;
};

} // namespace cairn
