// The window of a Book view.
#pragma once

#include "shell/child_window.h"

namespace vantrell {

bool BOOKWNDPROC(ChildSlot& child, const ChildMsg& message);

}  // namespace vantrell
