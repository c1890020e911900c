// Opening the document that a Data File field names.
#pragma once

#include "platform/os/path.h"

namespace vantrell {

// Starts a program file; opens a document with the program that the section [extensions] of
// win.ini names for it, or else with the desktop's own. A relative path starts from the
// database's directory. Failures are reported.
void ViewDataFile(const Path& file);

}  // namespace vantrell
