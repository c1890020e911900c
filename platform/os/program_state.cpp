#include "platform/os/program_state.h"

#include <vector>

namespace vantrell {
namespace {

// Made on first use, since the resets register themselves while the program's statics are made.
std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}

}  // namespace

StateReset::StateReset(std::function<void()> reset) {
  Resets().push_back(std::move(reset));
}

void ResetProgramState() {
  for (const std::function<void()>& reset : Resets()) reset();
}

}  // namespace vantrell
