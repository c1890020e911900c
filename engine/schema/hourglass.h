// Shows the hourglass while a category is worked on.
#pragma once

#include "engine/hooks.h"
#include "platform/os/scope_exit.h"

namespace vantrell {

[[nodiscard]] inline auto ShowEngineHourglass() {
  engineHooks.showHourglass(true);
  return ScopeExit([] { engineHooks.showHourglass(false); });
}

}  // namespace vantrell
