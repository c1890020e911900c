// Save View Preferences: which changes of a view count, and whether they are saved unasked.
#pragma once

#include "shell/dialogs.h"

namespace vantrell {

void VIEWSAVEPREFDLG(Dialog& dlg);

}  // namespace vantrell
