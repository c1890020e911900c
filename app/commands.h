// The table of commands.
#pragma once

#include "resources/command.h"

namespace vantrell {

// Runs a command from a menu, a key or the command bar; in help mode, opens its topic instead.
void PIMCOMMAND(CommandId id);

}  // namespace vantrell
