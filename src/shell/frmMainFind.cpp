// The find commands of the main window: Find A Node and Find Next Node over
// the node names, Find and Find Next on the page of the selected node. The
// dialog and the rules are the find part's; each kind searches its own page.
#include "shell/frmMain.h"

#include "pages/ProgramState.h"
#include "platform/Platform.h"
#include "shell/DocumentSession.h"
#include "shell/PageKinds.h"
#include "tools/FindRules.h"
#include "tools/frmFind.h"

#include <QTreeWidget>

#include <exception>

namespace cairn {

void frmMain::FocusTree() { tvNodes->setFocus(); }

void frmMain::mnuNodeFind_Click()
{
    programState().FindMode = FindNodes;
    frmFind::of(*this).Show();
}

void frmMain::mnuToolsFind_Click()
{
    auto &st = programState();
    st.FindInProgress = true;
    const TreeNode *node = m_nodes.find(SelectedKey());
    PageKind *page = node ? m_pages->of(*node) : nullptr;
    if (!page || page->findMode() == 0)
        return;
    st.FindMode = page->findMode();
    page->beforeFind();
    frmFind::of(*this).Show();
}

void frmMain::mnuNodeFindNext_Click()
{
    try {
        auto &st = programState();
        const QString text = frmFind::of(*this).searchText();
        const long found = NextNodeName(text, st.NodeFindPos, m_nodes.Count(),
                                        [this](long i) -> const QString & { return m_nodes.at(int(i))->Text(); });
        if (found) {
            st.NodeFindPos = NodePositionAfter(found);
            SelectNode(m_nodes.at(int(found))->Key());
            SetNode();
        } else {
            MsgBox(this, NotFoundText(FindNodes), MsgButtons::Ok, MsgIcon::Information, NotFoundTitle);
            st.NodeFindPos = 0;
            SetMenus();
        }
    } catch (const std::exception &e) {
        ReportFailure(this, QStringLiteral("mnuNodeFindNext_Click()"), e);
    }
}

void frmMain::mnuToolsFindnext_Click()
{
    try {
        programState().FindInProgress = true;
        const TreeNode *node = m_nodes.find(SelectedKey());
        PageKind *page = node ? m_pages->of(*node) : nullptr;
        if (!page || page->findMode() == 0)
            return;
        SearchPage(*this, *page, *node, frmFind::of(*this).searchText(), page->findPosition(*node));
        SetMenus();
    } catch (const std::exception &e) {
        ReportFailure(this, QStringLiteral("mnuToolsFindNext()"), e);
    }
}

} // namespace cairn
