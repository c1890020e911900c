// Commands that the active child window carries out.
#pragma once

#include "resources/command.h"

namespace vantrell {

// The command bar's buttons never grey, so a command may find no window, or one of a kind that
// has no use for it; the user is then told why nothing happens.
void ForwardToActiveChild(CommandId id);

}  // namespace vantrell
