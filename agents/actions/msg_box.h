// The message boxes of Message Box actions. They wait in a queue of their own and the main window
// shows them one at a time; the actions after a message box run when the user has answered it.
#pragma once

#include <optional>

#include "agents/actions/action_call.h"

namespace vantrell {

inline constexpr int kMaxRuleMsgBoxes = 20;

// Queues the box of the call's action with a copy of its context. kWaiting, or kSkipRest when
// kMaxRuleMsgBoxes are waiting already.
ActionResult QueueRuleMsgBox(const ActionCall& call);

int CountRuleMsgBoxes();
// Forgets the boxes that wait, with the actions after them, of one agent or of all. The one on
// the screen stays, but the actions after it do not run.
void DropRuleMsgBoxes(std::optional<int> agent = std::nullopt);

}  // namespace vantrell
