// Shell operations not written yet; each line goes when its code comes.
#include "shell/frmMain.h"

namespace cairn {

void frmMain::ToolTips(bool, bool, bool, bool, bool) {}
void frmMain::PositionControls() {}
void frmMain::GetSettings() {}
void frmMain::mnuFileLock_Click() {}
void frmMain::mnuFileExit_Click() { close(); }
void frmMain::mnuViewMode_Click(int) {}
void frmMain::mnuToolsPassword_Click() {}
void frmMain::mnuToolsOptions_Click() {}
void frmMain::mnuHelpContents_Click() {}
void frmMain::mnuHelpBeginner_Click() {}
void frmMain::mnuHelpSupport_Click() {}
void frmMain::mnuHelpAbout_Click() {}
void frmMain::ApplyClock() {}

} // namespace cairn
