// The command bar: nine fixed buttons and one for each agent that has a place on it.
#pragma once

#include "platform/ui/event.h"

namespace vantrell {

inline constexpr int kAgentBarPositions = 25;

// Lays the bar out anew; the agents call it when their buttons change.
void BuildCmdBar();
void ShowCmdBarAtStart();
void ToggleCmdBar();
// A press on the bar that no button took.
void PressCmdBar(int command, ui::MouseButton button);

}  // namespace vantrell
