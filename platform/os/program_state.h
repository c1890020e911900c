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

// Runs every reset. Nothing of the program may be running: no window open, no database.
void ResetProgramState();

}  // namespace vantrell
