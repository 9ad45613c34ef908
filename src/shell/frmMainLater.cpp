// Commands whose windows come with the find, export, case and wizard parts
// of the program; each stays a no-op until its own file defines it.
#include "shell/frmMain.h"

namespace cairn {

void frmMain::mnuFileExport_Click() {}
void frmMain::mnuNodeFind_Click() {}
void frmMain::mnuNodeFindNext_Click() {}
void frmMain::mnuNodeWizard_Click() {}
void frmMain::mnuToolsFind_Click() {}
void frmMain::mnuToolsFindnext_Click() {}

} // namespace cairn
