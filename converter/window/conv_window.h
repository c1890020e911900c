// Ostrevane's main window.
#pragma once

namespace vantrell::converter {

// Shows the window until the user closes it. False when another converter, or Vantrell, runs.
bool RunConverter();

}  // namespace vantrell::converter
