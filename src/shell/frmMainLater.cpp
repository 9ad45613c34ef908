// Commands whose windows come with the export and wizard parts
// of the program; each stays a no-op until its own file defines it.
#include "shell/frmMain.h"

namespace cairn {

void frmMain::mnuFileExport_Click() {}
void frmMain::mnuNodeWizard_Click() {}

} // namespace cairn
