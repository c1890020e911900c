// Help topics, and the mode in which a command opens its topic instead of running.
#pragma once

#include <string>

#include "platform/os/program_state.h"

namespace vantrell {

// Cleared while help must stay away, as during a spelling check.
inline bool HelpAvailable = true;
inline const StateReset helpAvailableReset = StateReset::ToStart(HelpAvailable);

bool InHelpMode();
void SetHelpMode(bool on);

// Ends help mode and opens the topic of a dialog's, a command's or a box's number; for a box that
// shows a numbered message, the topic of that message where the guide has one.
void ShowHelpTopic(int context, int message = 0);

// In help mode, opens the topic of a command and gives true; the command must then not run.
bool ExplainInstead(int command);
// The context by which help mode finds a command's topic.
int HelpContextOf(int command);

// The title of the topic that is being shown, if one is.
std::string ShownHelpTopic();
void CloseHelp();

}  // namespace vantrell
