#pragma once
// File > Export's dialogs, by what a page hands over.

#include "pages/PageExport.h"

namespace cairn {

class PageHost;

// Shows modally the export dialog that takes source; nothing for none.
void ShowExportDialog(PageHost &host, const ExportSource &source);

} // namespace cairn
