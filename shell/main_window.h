// The main window as the features see it. app/ creates it and holds its table of commands.
#pragma once

#include "platform/os/program_state.h"
#include "platform/ui/main_window.h"

namespace vantrell {

// Its SideBar() is the view bar. The Views and Agents menus get their lists by SetMenuList().
inline ui::MainWindow PimMainWnd;

// While set, agents that fire are queued but do not run: hold it with ScopedValue.
inline bool AgentsBusy = false;
// While clear, events do not reach the agents at all.
inline bool AgentsEnabled = true;

inline const StateReset mainWindowReset =
    StateReset::ToStart(PimMainWnd, AgentsBusy, AgentsEnabled);

// The product's name, with the tutorial's mark and the title of a maximised child window.
void SetMainTitle();

// Starts the count of idle minutes anew, or stops it, as the preferences say.
void RestartAutoMinimize();
void StopAutoMinimize();

}  // namespace vantrell
