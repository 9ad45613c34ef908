// Shell operations not written yet; each line goes when its code comes.
#include "shell/frmMain.h"

namespace cairn {

void frmMain::PageInsertKey() {}
void frmMain::PageDeleteKey() {}

} // namespace cairn
