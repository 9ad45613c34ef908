/*
 * Gathers what every page kind shares. It routes the common Find, Find Next and Export buttons to
 * the host, enables Find Next from the kind's find position, and builds page toolbars whose
 * actions carry their key in data(). Later lookups go through that key, so ToolbarButton finds a
 * button whatever its text or place. ShowModel swaps a view's model and deletes the selection
 * models left behind.
 */
#include "pages/PageKind.h"

#include "icons/Icons.h"
#include "pages/PageHost.h"
#include "tree/NodeCollection.h"
#include "tree/NodeModel.h"

#include <QAction>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>

namespace cairn {

PageKind::PageKind(PageHost &host) : m_host(host) {}

PageKind::~PageKind() = default;

bool PageKind::sharedButton(QAction *button)
{
    // Any other key returns false, so the calling kind handles its own buttons once this one
    // declines.
    const QString key = button->data().toString();
    if (key == u"Find")
        m_host.mnuToolsFind_Click();
    else if (key == u"FindNext")
        m_host.mnuToolsFindnext_Click();
    else if (key == u"Export")
        m_host.mnuFileExport_Click();
    else
        return false;
    return true;
}

void PageKind::enableFindNext(const TreeNode *node, QToolBar *toolbar)
{
    // Only a node of this kind is looked at. A find position of 0 means there is no search to
    // continue, so Find Next is disabled.
    if (node && node->kind() == kind())
        EnableAction(ToolbarButton(toolbar, QStringLiteral("FindNext")), findPosition(*node) != 0);
}

QIcon PageButtonIcon(const QString &key)
{
    // Buttons whose picture is not named after their key.
    static const QHash<QString, QString> pictures = {
        {QStringLiteral("New"), QStringLiteral("AddItem")},
        {QStringLiteral("AddItem"), QStringLiteral("Property")},
        {QStringLiteral("PreviewMode"), QStringLiteral("Preview")},
        {QStringLiteral("Edit"), QStringLiteral("Properties")},
    };
    // A key that is not in the table uses its own name as the picture.
    return ButtonIcon(pictures.value(key, key));
}

const QStringList AlbumToolbarKeys = {"New", "Delete", "DeleteAll", "PreviewMode", "Find", "FindNext", "Export"};
const QStringList NoteToolbarKeys = {"Open", "Properties", "Find", "FindNext", "Save", "Export"};
const QStringList HyperToolbarKeys = {"New", "Delete", "Edit", "", "Find", "FindNext", "", "Export"};
const QStringList ListToolbarKeys = {"New", "Delete", "Sep01", "AddItem", "Find", "FindNext"};

QToolBar *NewPageToolbar(QWidget *parent, const QString &name, const QStringList &keys)
{
    auto *toolbar = new QToolBar(parent);
    toolbar->setObjectName(name);
    toolbar->setIconSize(QSize(16, 16));
    for (const QString &key : keys) {
        // An empty key or one starting with "Sep" adds a separator. Only a named separator keeps
        // its key in data().
        if (key.isEmpty() || key.startsWith(QLatin1String("Sep"))) {
            QAction *separator = toolbar->addSeparator();
            if (!key.isEmpty())
                separator->setData(key);
            continue;
        }
        QAction *button = toolbar->addAction(PageButtonIcon(key), key);
        button->setData(key);
        // The object name is the toolbar's name, a dot and the key, for example "name.Find".
        button->setObjectName(name + u'.' + key);
    }
    return toolbar;
}

void StackPage(QWidget *page, QToolBar *toolbar, QWidget *view)
{
    auto *layout = new QVBoxLayout(page);
    // Zero margins and spacing set the toolbar directly on top of the view.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolbar);
    layout->addWidget(view);
}

void ShowModel(QTreeView *view, QAbstractItemModel *model)
{
    view->setModel(model);
    // Any selection model that is a direct child of the view or its header, other than the current
    // one, is deleted, so repeated model swaps do not pile up old selection models.
    for (QObject *owner : {static_cast<QObject *>(view), static_cast<QObject *>(view->header())}) {
        const auto selections = owner->findChildren<QItemSelectionModel *>(Qt::FindDirectChildrenOnly);
        for (QItemSelectionModel *selection : selections)
            if (selection != view->selectionModel())
                delete selection;
    }
}

QAction *ToolbarButton(const QToolBar *toolbar, const QString &key)
{
    // A null toolbar or an unknown key yields nullptr, which EnableAction ignores, so callers can
    // chain the two without checks.
    if (!toolbar)
        return nullptr;
    const QList<QAction *> actions = toolbar->actions();
    for (QAction *action : actions) {
        if (action->data().toString() == key)
            return action;
    }
    return nullptr;
}

void EnableAction(QAction *action, bool on)
{
    if (action)
        action->setEnabled(on);
}

} // namespace cairn
