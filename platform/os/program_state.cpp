/*
 * Keeps two lists of functions that static objects fill as they are constructed: resets, and
 * checks that name what is open. ResetProgramState() asks every check before it runs the first
 * reset.
 */
#include "platform/os/program_state.h"

#include <vector>

namespace vantrell {
namespace {

// Made on first use, since the resets register themselves while the program's statics are made.
std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}

std::vector<std::function<std::string()>>& InUse() {
  static std::vector<std::function<std::string()>> inUse;
  return inUse;
}

}  // namespace

StateReset::StateReset(std::function<void()> reset) {
  Resets().push_back(std::move(reset));
}

StateInUse::StateInUse(std::function<std::string()> open) {
  InUse().push_back(std::move(open));
}

std::string ProgramStateInUse() {
  std::string open;
  for (const std::function<std::string()>& check : InUse()) {
    const std::string thing = check();
    if (thing.empty()) continue;
    if (!open.empty()) open += ", ";
    open += thing;
  }
  return open;
}

bool ResetProgramState() {
  if (!ProgramStateInUse().empty()) return false;
  // Resets run in the order they were registered, which across source files is not fixed, so none
  // may rely on another having run.
  for (const std::function<void()>& reset : Resets()) reset();
  return true;
}

}  // namespace vantrell
