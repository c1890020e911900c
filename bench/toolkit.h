// The window toolkit, without a display, for a benchmark that runs a dialog.
#pragma once

#include <cstdlib>

#include "platform/ui/application.h"
#include "resources/pictures/shell.h"
#include "resources/strings/common.h"

namespace vantrell {

inline ui::Application StartToolkit() {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::setenv("QT_LOGGING_RULES", "default.warning=false", 1);
  return ui::Application(kStrProductName, kIconProgram);
}

}  // namespace vantrell
