// What this run of the program is called, and what kind of database it has open.
#pragma once

#include <string>

#include "platform/os/program_state.h"
#include "resources/strings/common.h"

namespace vantrell {

// Names our section of win.ini and the configuration ini; "/NAME=" on the command line sets it.
inline std::string AppSection = kStrProductName.str();

// Start-up found no database to open, so nothing may be written into DataDir.
inline bool NoDatabase = false;

// The tutorial database is open, and today is always 3 January 2000.
inline bool TutorialMode = false;

inline const StateReset runStateReset = StateReset::ToStart(AppSection, NoDatabase, TutorialMode);

}  // namespace vantrell
