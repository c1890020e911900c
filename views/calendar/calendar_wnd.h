// The window of a Calendar view: one day, one week or one month of its items.
#pragma once

#include "shell/child_window.h"

namespace vantrell {

inline constexpr ui::ControlId kCalGridId = 10;  // The pane of the rows of day mode.

bool CALENDARWNDPROC(ChildSlot& child, const ChildMsg& message);

}  // namespace vantrell
