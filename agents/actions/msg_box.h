// The message boxes of Message Box actions. They wait in a queue of their own and the main window
// shows them one at a time; the actions after a message box run when the user has answered it.
#pragma once

#include <optional>

#include "agents/actions/action_call.h"
#include "shell/messages.h"

namespace vantrell {

inline constexpr int kMaxRuleMsgBoxes = 20;

// Queues the box of the call's action with a copy of its context. kWaiting, or kSkipRest when
// kMaxRuleMsgBoxes are waiting already.
ActionResult QueueRuleMsgBox(const ActionCall& call);

// While one lives, a box that the actions of the agent would show (a failure, say) waits in the
// same queue, and none is shown before the work under way has ended: a DDE caller that fired the
// agent is answered first. Questions are asked at once.
class HeldRuleBoxes {
 public:
  explicit HeldRuleBoxes(int agent);
  HeldRuleBoxes(const HeldRuleBoxes&) = delete;
  ~HeldRuleBoxes();

 private:
  DeferredBoxes deferred_;
};

int CountRuleMsgBoxes();
// Forgets the boxes that wait, with the actions after them, of one agent or of all. The one on
// the screen stays, but the actions after it do not run.
void DropRuleMsgBoxes(std::optional<int> agent = std::nullopt);

}  // namespace vantrell
