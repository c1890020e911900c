// Every input starts from the program's state at start-up, so that an input that breaks a target
// late in a run breaks it alone too.
#pragma once

#include <cstdio>
#include <cstdlib>

#include "platform/os/program_state.h"

namespace vantrell {

inline void StartFresh() {
  if (ResetProgramState()) return;
  std::fprintf(stderr, "the last input left %s open\n", ProgramStateInUse().c_str());
  std::abort();
}

}  // namespace vantrell
