// Define Agents: the list of the agents, where they are added, edited, copied, deleted and
// switched on and off. Its caller keeps the agents from firing while it is open.
#pragma once

namespace vantrell {

void RunDefineAgentsDlg();

}  // namespace vantrell
