#include "notelink/HyperPage.h"

#include "shell/ProgramState.h"

#include <QAction>
#include <QToolBar>
#include <QTreeView>

namespace cairn {

HyperPage::HyperPage(frmMain &main) : PageKindOf(main)
{
    picHyperLink = new QWidget;
    picHyperLink->setObjectName(QStringLiteral("picHyperLink"));
    tbHyper = NewPageToolbar(picHyperLink, QStringLiteral("tbHyper"),
                             {"New", "Delete", "Edit", "", "Find", "FindNext", "", "Export"});
    connect(tbHyper, &QToolBar::actionTriggered, this, &HyperPage::tbHyper_ButtonClick);
    m_view = new QTreeView(picHyperLink);
    m_view->setObjectName(QStringLiteral("lvLinks"));
    m_view->setRootIsDecorated(false);
    m_view->setUniformRowHeights(true);
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    StackPage(picHyperLink, tbHyper, m_view);
}

long HyperPage::kind() const { return KindHyper; }

long &HyperPage::counter() const { return programState().lngHyperCounter; }

std::unique_ptr<LinkPageModel> HyperPage::make(const NodeBody &stored)
{
    auto model = std::make_unique<LinkPageModel>(stored.hyper());
    connect(model.get(), &LinkPageModel::edited, &m_main, &frmMain::markChanged);
    return model;
}

void HyperPage::attach(LinkPageModel *model, const QString &)
{
    ShowModel(m_view, model);
}

void HyperPage::setMenus(const TreeNode *node)
{
    enableFindNext(node, tbHyper);
}

long HyperPage::findPosition(const TreeNode &) const { return programState().HyperFindIndex; }

void HyperPage::tbHyper_ButtonClick(QAction *button)
{
    if (sharedButton(button))
        return;
    // New, Delete and Edit come with the link dialog.
}

} // namespace cairn
