// File > Export.
#include "shell/frmMain.h"

#include "pages/PageKind.h"
#include "platform/BusyPointer.h"
#include "shell/PageKinds.h"
#include "tools/ExportDialogs.h"
#include "tree/NodeModel.h"

namespace cairn {

// File > Export: the export dialog of what the selected node's kind hands
// over, with the busy pointer over the main window meanwhile.
void frmMain::mnuFileExport_Click()
{
    PageKind *page = m_pages->of(GetNodeType(SelectedKey()));
    if (!page || !page->exportable())
        return;
    const BusyPointer busy(this);
    ShowExportDialog(*this, page->exportSource());
}

} // namespace cairn
