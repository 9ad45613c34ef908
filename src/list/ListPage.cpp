#include "list/ListPage.h"

#include "shell/ProgramState.h"

#include <QAction>
#include <QHeaderView>
#include <QToolBar>
#include <QTreeView>

#include <cmath>

namespace cairn {

namespace {
constexpr int TwipsPerPixel = 15;
}

ListPage::ListPage(frmMain &main) : PageKindOf(main)
{
    m_page = new QWidget;
    m_page->setObjectName(QStringLiteral("picList"));
    tbList = NewPageToolbar(m_page, QStringLiteral("tbList"), {"New", "Delete", "Sep01", "AddItem", "Find", "FindNext"});
    connect(tbList, &QToolBar::actionTriggered, this, &ListPage::tbList_ButtonClick);
    m_view = new QTreeView(m_page);
    m_view->setObjectName(QStringLiteral("lvList"));
    m_view->setRootIsDecorated(false);
    m_view->setUniformRowHeights(true);
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->header()->setStretchLastSection(false);
    connect(m_view->header(), &QHeaderView::sectionResized, this, [this](int column, int, int size) {
        if (!m_applying && m_shown)
            m_shown->setColumnTwips(column, size * TwipsPerPixel);
    });
    StackPage(m_page, tbList, m_view);
}

long ListPage::kind() const { return KindList; }

long &ListPage::counter() const { return programState().lngListCounter; }

std::unique_ptr<ListPageModel> ListPage::make(const NodeBody &stored)
{
    auto model = std::make_unique<ListPageModel>(stored.list());
    connect(model.get(), &ListPageModel::edited, &m_main, &frmMain::markChanged);
    connect(model.get(), &QAbstractItemModel::modelReset, this, [this, shown = model.get()] {
        if (m_shown == shown)
            applyWidths();
    });
    return model;
}

void ListPage::attach(ListPageModel *model, const QString &)
{
    m_shown = model;
    ShowModel(m_view, model);
    applyWidths();
}

void ListPage::applyWidths()
{
    if (!m_shown)
        return;
    m_applying = true;
    m_view->setHeaderHidden(m_shown->fieldCount() == 0);
    for (int c = 0; c < m_shown->fieldCount(); ++c)
        m_view->header()->resizeSection(c, int(std::lround(m_shown->columnTwips(c) / double(TwipsPerPixel))));
    m_applying = false;
}

void ListPage::setMenus(const TreeNode *node)
{
    enableFindNext(node, tbList);
}

long ListPage::findPosition(const TreeNode &) const { return programState().ListFindIndex; }

void ListPage::tbList_ButtonClick(QAction *button)
{
    if (sharedButton(button))
        return;
    // New, Delete and AddItem come with the list entry and field dialogs.
}

} // namespace cairn
