// The command bar: nine fixed buttons and one for each agent that has a place on it.
#pragma once

#include "platform/ui/geometry.h"

namespace vantrell {

inline constexpr int kAgentBarPositions = 25;

// Lays the bar out anew; the agents call it when their buttons change.
void BuildCmdBar();
void ShowCmdBarAtStart();
void ToggleCmdBar();
// The button that gives a command, in the bar's pixels; empty when there is none.
ui::Rect FindCmdBarButton(int command);

}  // namespace vantrell
