// Virtual timers: all periodic work counts the ticks of one system timer of a second.
#pragma once

#include "platform/ui/event.h"

namespace vantrell {

inline constexpr int kVTimerTick = 1000;

// Kept by whoever wants the ticks; a timer that is destroyed stops.
struct VTimer {
  VTimer() = default;
  VTimer(const VTimer&) = delete;
  ~VTimer();

  bool Running() const { return reload != 0; }

  int reload = 0;
  int countdown = 0;
  ui::Action onTick;
};

// Starts, or starts again. The period is rounded down to whole ticks, of which it has at least one.
void AddVTimer(VTimer& timer, int milliseconds, ui::Action onTick);
// A tick that is waiting is dropped too.
void KillVTimer(VTimer& timer);

// Counts one tick; the main window's system timer calls it.
void DriveVTimers();

}  // namespace vantrell
