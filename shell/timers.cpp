#include "shell/timers.h"

#include <algorithm>
#include <vector>

#include "platform/os/program_state.h"
#include "platform/ui/application.h"

namespace vantrell {
namespace {

struct Entry {
  VTimer* timer;
  int serial;  // Tells a waiting tick from one of a timer that was started anew.
};

// Never destroyed, because timers with static storage stop themselves at exit.
std::vector<Entry>& Table() {
  static auto* const table = new std::vector<Entry>;
  return *table;
}

const StateReset reset([] {
  for (const Entry& entry : Table()) entry.timer->reload = 0;
  Table().clear();
});

void Deliver(int serial) {
  const auto entry = std::ranges::find(Table(), serial, &Entry::serial);
  if (entry == Table().end()) return;
  const ui::Action onTick = entry->timer->onTick;  // The action may restart its own timer.
  onTick();
}

}  // namespace

VTimer::~VTimer() {
  KillVTimer(*this);
}

void AddVTimer(VTimer& timer, int milliseconds, ui::Action onTick) {
  static int lastSerial = 0;
  KillVTimer(timer);
  timer.reload = std::max(milliseconds / kVTimerTick, 1);
  timer.countdown = timer.reload;
  timer.onTick = std::move(onTick);
  Table().push_back({&timer, ++lastSerial});
}

void KillVTimer(VTimer& timer) {
  std::erase_if(Table(), [&](const Entry& entry) { return entry.timer == &timer; });
  timer.reload = 0;
}

void DriveVTimers() {
  for (const auto& [timer, serial] : Table()) {
    if (--timer->countdown > 0) continue;
    timer->countdown = timer->reload;
    ui::Post([serial = serial] { Deliver(serial); });
  }
}

}  // namespace vantrell
