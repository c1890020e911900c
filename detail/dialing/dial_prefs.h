// Phone, Toll Call and Modem Setting Preferences. Nothing changes before Save.
#pragma once

#include "shell/dialogs.h"

namespace vantrell {

void CUSTOMPHONEDLG(Dialog& dlg);
void MODIFYEXCHANGEDLG(Dialog& dlg);
void CUSTOMDIALDLG(Dialog& dlg);

}  // namespace vantrell
