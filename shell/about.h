// The About box, System Information and Run Utility Program.
#pragma once

#include "shell/dialogs.h"

namespace vantrell {

void PIMABOUTDLG(Dialog& dlg);
void SYSTEMINFODLG(Dialog& dlg);
// Run Utility Program, and the utility chosen in it.
void RunUtilityCmd();

}  // namespace vantrell
