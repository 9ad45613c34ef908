// Commands whose windows come with later parts of the program. Each stays a
// no-op until its own file defines it (and this line goes).
#include "shell/frmMain.h"

namespace cairn {

void frmMain::SetNode() {}
void frmMain::SetMenus() {}
void frmMain::ToolTips(bool, bool, bool, bool, bool) {}
void frmMain::PositionControls() {}
void frmMain::GetSettings() {}

void frmMain::mnuFileNew_Click() {}
void frmMain::mnuFileOpen_Click() {}
void frmMain::mnuFileSave_Click() {}
void frmMain::mnuFileSaveAs_Click() {}
void frmMain::mnuFileExport_Click() {}
void frmMain::mnuFileLock_Click() {}
void frmMain::mnuFileExit_Click() { close(); }
void frmMain::mnuNodeFind_Click() {}
void frmMain::mnuNodeFindNext_Click() {}
void frmMain::mnuNodeCase_Click() {}
void frmMain::mnuNodeRename_Click() {}
void frmMain::mnuNodeDelete_Click() {}
void frmMain::mnuNodeProperties_Click() {}
void frmMain::mnuNodeFolder_Click() {}
void frmMain::mnuNodeNote_Click() {}
void frmMain::mnuNodeList_Click() {}
void frmMain::mnuNodeAlbum_Click() {}
void frmMain::mnuNodeHyper_Click() {}
void frmMain::mnuNodeWizard_Click() {}
void frmMain::mnuViewMode_Click(int) {}
void frmMain::mnuToolsFind_Click() {}
void frmMain::mnuToolsFindnext_Click() {}
void frmMain::mnuToolsCase_Click() {}
void frmMain::mnuToolsPassword_Click() {}
void frmMain::mnuToolsOptions_Click() {}
void frmMain::mnuHelpContents_Click() {}
void frmMain::mnuHelpBeginner_Click() {}
void frmMain::mnuHelpSupport_Click() {}
void frmMain::mnuHelpAbout_Click() {}

} // namespace cairn
