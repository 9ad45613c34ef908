// The node wizard's three item lists: the fields of a new List, the
// pictures of a new Album and the links of a new Hyperlink, each with its
// toolbar. Rows are added and edited through the dialogs the pages use,
// handed the wizard's list; the shared flags say the same whichever button
// ran last.

#include "wizard/frmWizard.h"

#include "notelink/LinkRules.h"
#include "notelink/frmAddLink.h"
#include "pages/PageKind.h"
#include "pages/ProgramState.h"
#include "pages/WizardItems.h"
#include "wizard/WizardContents.h"
#include "wizard/WizardLists.h"

#include <QAction>
#include <QKeyEvent>
#include <QToolBar>
#include <QTreeWidget>

#include <functional>

namespace cairn {

namespace {

QString keyOf(const QAction *button) { return button ? button->data().toString() : QString(); }

// Focus and keys of the three lists: the focus brings their toolbar up to
// date; Ctrl+A selects every link, and nothing in the other two lists.
class ListEvents final : public QObject {
public:
    ListEvents(QObject *parent, std::function<void(QObject *)> focused, QTreeWidget *selectsAll)
        : QObject(parent), m_focused(std::move(focused)), m_selectsAll(selectsAll)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn) {
            m_focused(watched);
        } else if (event->type() == QEvent::KeyPress &&
                   static_cast<QKeyEvent *>(event)->matches(QKeySequence::SelectAll)) {
            if (watched == m_selectsAll)
                m_selectsAll->selectAll();
            return true;
        }
        return false;
    }

private:
    std::function<void(QObject *)> m_focused;
    QTreeWidget *m_selectsAll;
};

void enable(QToolBar *toolbar, const char *key, bool on) { EnableAction(ToolbarButton(toolbar, QString::fromLatin1(key)), on); }

} // namespace

void frmWizard::setUpLists()
{
    LinkListView::setUp(*lvLinks);
    m_links = std::make_unique<LinkListView>(*lvLinks);

    connect(tbHyper, &QToolBar::actionTriggered, this, &frmWizard::tbHyper_ButtonClick);
    connect(lvLinks, &QTreeWidget::itemDoubleClicked, this, &frmWizard::lvLinks_DblClick);
    // A click, a key or Ctrl+A changes what is selected.
    connect(lvLinks, &QTreeWidget::itemSelectionChanged, this, &frmWizard::SetLinkButtons);
    auto *events = new ListEvents(
        this,
        [this](QObject *) {
            SetLinkButtons();
        },
        lvLinks);
    for (QTreeWidget *list : {lvLinks})
        list->installEventFilter(events);

    for (QToolBar *toolbar : {tbHyper}) {
        enable(toolbar, "New", true);
        enable(toolbar, "Delete", false);
        enable(toolbar, "Edit", false);
    }
}

// --- Links ---

void frmWizard::SetLinkButtons()
{
    const LinkCommands c = LinkCommandRule(m_links->count(), SelectedRowCount(*lvLinks));
    enable(tbHyper, "Delete", c.deleteOn);
    enable(tbHyper, "Edit", c.editOn);
}

void frmWizard::tbHyper_ButtonClick(QAction *button)
{
    const QString key = keyOf(button);
    programState().FromWizard = true;
    if (key == u"New")
        showLink(false);
    else if (key == u"Edit")
        showLink(true);
    else if (key == u"Delete")
        RemoveSelectedRows(*lvLinks, false);
    SetLinkButtons();
}

void frmWizard::lvLinks_DblClick()
{
    showLink(true);
    SetLinkButtons();
}

void frmWizard::showLink(bool edit)
{
    auto &st = programState();
    const int row = SelectedCurrentRow(*lvLinks);
    if (edit && row < 0)
        return;
    st.FromWizard = true;
    st.WizardEditMode = edit;
    st.LinkEditIndex = edit ? row + 1 : 0;
    frmAddLink dialog(m_host, m_links.get(), this);
    dialog.exec();
}

// --- Finish ---

void frmWizard::collectContents(WizardNode &choices)
{
    // Every list is handed over; the kind reads its own.
    choices.window = this;
    if (const WizardItems *items = itemsOf(KindIndex()))
        items->fill(choices);
    choices.links = WizardHyperBody(m_links->rows()).links;
}

} // namespace cairn
