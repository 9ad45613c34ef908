#include "pages/PageKind.h"

#include "album/AlbumPage.h"
#include "list/ListPage.h"
#include "notelink/HyperPage.h"
#include "notelink/NotePage.h"
#include "icons/Icons.h"
#include "shell/frmMain.h"
#include "folder/FolderPage.h"
#include "tree/NodeCollection.h"

#include <QAction>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>

namespace cairn {

PageKind::PageKind(frmMain &main) : m_main(main) {}

PageKind::~PageKind() = default;

bool PageKind::sharedButton(QAction *button)
{
    const QString key = button->data().toString();
    if (key == u"Find")
        m_main.mnuToolsFind_Click();
    else if (key == u"FindNext")
        m_main.mnuToolsFindnext_Click();
    else if (key == u"Export")
        m_main.mnuFileExport_Click();
    else
        return false;
    return true;
}

void PageKind::enableFindNext(const TreeNode *node, QToolBar *toolbar)
{
    if (node && node->kind() == kind())
        EnableAction(frmMain::Button(toolbar, QStringLiteral("FindNext")), findPosition(*node) != 0);
}

PageKinds::PageKinds(frmMain &main)
{
    // In node kind order: 1 Folder, 2 Note, 3 List, 4 Album, 5 Hyperlink.
    m_kinds = {std::make_unique<FolderPage>(main), std::make_unique<NotePage>(main),
               std::make_unique<ListPage>(main), std::make_unique<AlbumPage>(main),
               std::make_unique<HyperPage>(main)};
    for (size_t i = 0; i < m_kinds.size(); ++i) {
        m_all[i] = m_kinds[i].get();
        Q_ASSERT(m_all[i]->kind() == long(i) + 1);
    }
}

PageKinds::~PageKinds() = default;

PageKind *PageKinds::of(long kind) const
{
    return kind >= 1 && kind <= long(m_all.size()) ? m_all[size_t(kind - 1)] : nullptr;
}

PageKind *PageKinds::of(const TreeNode &node) const { return of(node.kind()); }

QToolBar *NewPageToolbar(QWidget *parent, const QString &name, std::initializer_list<const char *> keys)
{
    // Buttons whose picture is not named after their key.
    static const QHash<QString, QString> pictures = {
        {QStringLiteral("New"), QStringLiteral("AddItem")},
        {QStringLiteral("AddItem"), QStringLiteral("Property")},
        {QStringLiteral("PreviewMode"), QStringLiteral("Preview")},
        {QStringLiteral("Edit"), QStringLiteral("Properties")},
    };
    auto *toolbar = new QToolBar(parent);
    toolbar->setObjectName(name);
    toolbar->setIconSize(QSize(16, 16));
    for (const char *k : keys) {
        const QString key = QString::fromLatin1(k);
        if (key.isEmpty() || key.startsWith(QLatin1String("Sep"))) {
            QAction *separator = toolbar->addSeparator();
            if (!key.isEmpty())
                separator->setData(key);
            continue;
        }
        QAction *button = toolbar->addAction(ButtonIcon(pictures.value(key, key)), key);
        button->setData(key);
        button->setObjectName(name + u'.' + key);
    }
    return toolbar;
}

void StackPage(QWidget *page, QToolBar *toolbar, QWidget *view)
{
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolbar);
    layout->addWidget(view);
}

void ShowModel(QTreeView *view, QAbstractItemModel *model)
{
    view->setModel(model);
    for (QObject *owner : {static_cast<QObject *>(view), static_cast<QObject *>(view->header())}) {
        const auto selections = owner->findChildren<QItemSelectionModel *>(Qt::FindDirectChildrenOnly);
        for (QItemSelectionModel *selection : selections)
            if (selection != view->selectionModel())
                delete selection;
    }
}

void EnableAction(QAction *action, bool on)
{
    if (action)
        action->setEnabled(on);
}

} // namespace cairn
