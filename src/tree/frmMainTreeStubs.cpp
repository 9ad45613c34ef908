// Node tree and document operations not written yet; each line goes when its code comes.
#include "shell/frmMain.h"

namespace cairn {

void frmMain::SetNode() {}
void frmMain::SetMenus() {}
void frmMain::mnuFileNew_Click() {}
void frmMain::mnuFileOpen_Click() {}
void frmMain::mnuFileSave_Click() {}
void frmMain::mnuFileSaveAs_Click() {}
void frmMain::mnuNodeCase_Click() {}
void frmMain::mnuNodeRename_Click() {}
void frmMain::mnuNodeDelete_Click() {}
void frmMain::mnuNodeProperties_Click() {}
void frmMain::mnuNodeFolder_Click() {}
void frmMain::mnuNodeNote_Click() {}
void frmMain::mnuNodeList_Click() {}
void frmMain::mnuNodeAlbum_Click() {}
void frmMain::mnuNodeHyper_Click() {}
bool frmMain::OpenDocument(const QString &) { return false; }
void frmMain::ApplyAutoSave() {}

} // namespace cairn
