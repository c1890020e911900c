/*
 * Passes change messages straight on to the function held in engineHooks.
 */
#include "engine/broadcast.h"

#include "engine/hooks.h"

namespace vantrell {

void BroadcastPimMsg(const PimMsg& message) {
  engineHooks.broadcast(message);
}

}  // namespace vantrell
