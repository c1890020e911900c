// Calendar, Log and Other Preferences. Nothing changes before Save.
#pragma once

#include "engine/settings/prefs.h"
#include "shell/dialogs.h"

namespace vantrell {

void CUSTOMCALDLG(Dialog& dlg);
void SELECTLOGDLG(Dialog& dlg);
void CUSTOMMISCDLG(Dialog& dlg);

// Makes these the preferences, and stores them if they differ from the old.
void AdoptPrefs(const PrefRec& prefs);

}  // namespace vantrell
