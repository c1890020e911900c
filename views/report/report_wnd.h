// The window of a Report view.
#pragma once

#include "shell/child_window.h"

namespace vantrell {

bool REPORTWNDPROC(ChildSlot& child, const ChildMsg& message);

}  // namespace vantrell
