// The About box, System Information and Run Utility Program.
#pragma once

#include "shell/dialogs.h"

namespace vantrell {

void PIMABOUTDLG(Dialog& dlg);
void SYSTEMINFODLG(Dialog& dlg);
void RUNPROGRAMDLG(Dialog& dlg);

}  // namespace vantrell
