// The state that the program keeps from one call to the next (tables, caches, hooks, settings), and
// one reset that returns all of it to where a start of the program finds it, so that one process
// can run the program again and again; the tests do, one run a test. Each file that keeps state
// registers the reset of that state beside it, so a program holds the resets of what it links:
//
//   std::vector<Path> takenLocks;
//   const StateReset reset([] { takenLocks.clear(); });
//
//   inline bool AuditMode = false;
//   inline const StateReset auditModeReset = StateReset::ToStart(AuditMode);
#pragma once

#include <functional>
#include <string>
#include <tuple>

namespace vantrell {

class StateReset {
 public:
  // Only for objects with static storage, which are made before main() runs.
  explicit StateReset(std::function<void()> reset);
  StateReset(const StateReset&) = delete;
  StateReset& operator=(const StateReset&) = delete;

  // Sets the variables back to the values that they have when this is made.
  template <typename... T>
  static StateReset ToStart(T&... variables) {
    return StateReset([&... variables = variables, starts = std::tuple(variables...)] {
      std::tie(variables...) = starts;
    });
  }
};

// Something that a reset would pull away from under whoever uses it, such as an open database or
// window. `open` names it while it is open ("a database"), and gives nothing once it is closed.
class StateInUse {
 public:
  // Only for objects with static storage, as a StateReset.
  explicit StateInUse(std::function<std::string()> open);
  StateInUse(const StateInUse&) = delete;
  StateInUse& operator=(const StateInUse&) = delete;
};

// What is still open, as "a database, a window"; nothing when the state may be reset.
std::string ProgramStateInUse();

// Runs every reset. Nothing of the program may be running: while a database or a window is still
// open it refuses, resets nothing and gives false.
[[nodiscard]] bool ResetProgramState();

}  // namespace vantrell
