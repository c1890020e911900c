// The status bar: a message, the date, the time, the agents' indicator and the view's own text.
// The first pane shows the menu help, or else the timed message, or else the hint. Each text is
// cut to 80 characters, between whole characters of a carried run too.
#pragma once

#include <string_view>

#include "engine/broadcast.h"
#include "shell/dialogs.h"

namespace vantrell {

void CreateStatusBar();
void DestroyStatusBar();
void ShowStatusBarAtStart();
void ToggleStatusBar();
void PIMSTATUSAREAWNDPROC(const PimMsg& message);

// Shown for six seconds, and kept in the history.
void SetStatusMsg(std::string_view text);

// An empty text clears each of these.
void SetStatusViewText(std::string_view text);
void SetStatusMenuHelp(std::string_view text);
void SetStatusHint(std::string_view text);
void SetHelpModeText(std::string_view text);  // Covers the whole bar.

// "Agent" is shown from the one until two seconds after the other.
void ShowAgentBusy();
void EndAgentBusy();

void STATUSLOGDLG(Dialog& dlg);

}  // namespace vantrell
