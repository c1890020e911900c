// The actions of an agent, run by the fire queue.
#pragma once

#include "agents/engine/fire_queue.h"

namespace vantrell {

// Runs the agent's actions from `firstAction` (0 to 3) to the last, and logs "Fired." when it
// starts at 0. True when the agent is still active afterwards.
bool RunRuleActions(int agent, int firstAction, const RuleFireCtx& context);

}  // namespace vantrell
