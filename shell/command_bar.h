// The command bar: nine fixed buttons and one for each agent that has a place on it.
#pragma once

namespace vantrell {

inline constexpr int kAgentBarPositions = 25;

// Lays the bar out anew; the agents call it when their buttons change.
void BuildCmdBar();
void ShowCmdBarAtStart();
void ToggleCmdBar();

}  // namespace vantrell
