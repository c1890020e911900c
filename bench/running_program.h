// The whole program, without a display and in a home of its own, for as long as this lives.
#pragma once

#include <cstdlib>

#include "app/run.h"
#include "bench/scratch.h"
#include "bench/toolkit.h"
#include "engine/hooks.h"
#include "engine/query/sort.h"

namespace vantrell {

// Which session bus the program talks on.
enum class SessionBus {
  kNone,
  kInherited,  // This process's own, such as a PrivateBus that outlives the program.
};

class StartedProgram {
 public:
  explicit StartedProgram(SessionBus bus = SessionBus::kNone) {
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
      ::setenv(variable, home_.path().c_str(), 1);
    }
    if (bus == SessionBus::kNone) ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    Require(StartVantrell({}), "starting the program");
    ui::PumpMessages();
  }
  // Other benchmarks run the engine without the program around it.
  ~StartedProgram() {
    ShutdownShell();
    engineHooks = {};
    sortHooks = {};
  }

 private:
  const ScratchDir home_;
  const ui::Application toolkit_ = StartToolkit();
};

}  // namespace vantrell
