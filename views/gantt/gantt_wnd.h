// The window of a Gantt view: a row for each item, with a bar from its start to its end date.
#pragma once

#include "shell/child_window.h"

namespace vantrell {

bool GANTTCHARTWNDPROC(ChildSlot& child, const ChildMsg& message);

}  // namespace vantrell
