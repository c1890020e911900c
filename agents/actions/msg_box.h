// The message boxes of Message Box actions. They wait in a queue of their own and the main window
// shows them one at a time; the actions after a message box run when the user has answered it.
#pragma once

#include "agents/actions/action_call.h"

namespace vantrell {

inline constexpr int kMaxRuleMsgBoxes = 20;

// Queues the box of the call's action with a copy of its context. kWaiting, or kSkipRest when
// kMaxRuleMsgBoxes are waiting already.
ActionResult QueueRuleMsgBox(const ActionCall& call);

int CountRuleMsgBoxes();
// Forgets the boxes that wait, with the actions after them; the one on the screen stays.
void DropRuleMsgBoxes();

}  // namespace vantrell
