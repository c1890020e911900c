// The fire queue: every firing of an agent, whatever its trigger, waits here until its actions
// run. Actions change items and so fire further agents, so the queue is guarded: no more than
// kGuardFirings firings start within any second, and it pauses when the firings of the last
// second took more than kGuardMillis together. Agents that fire each other in a circle therefore
// slow down instead of freezing the program. Time is os::TickCount().
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/records/obj_set.h"
#include "engine/records/qual_rec.h"
#include "engine/types.h"

namespace vantrell {

// What the trigger (entry 0) or a condition (entries 1 and 2) found. An action takes the entry
// that its source names.
struct RuleFireEntry {
  bool valid = false;  // It selects items.
  ClassNum category = kNone;
  ObjNum item = kNone;  // One item, or kNone when the entry stands for `items` or for none.
  QualRec filter;       // That selected the items.
  ObjSet items;
};

struct RuleFireCtx {
  std::array<RuleFireEntry, 3> entries;
};

inline constexpr int kGuardFirings = 20;
inline constexpr int kGuardMillis = 200;
// Firings that may wait at once; beyond this a firing is logged and lost.
inline constexpr int kMaxQueuedFirings = 8000;

// An Item Alarm's firing: the item's own moment, in minutes, and the item.
struct AlarmFiring {
  int64_t moment = 0;
  ObjNum item = kNone;

  bool operator==(const AlarmFiring&) const = default;
};

// Tests the agent's conditions, queues the firing when they hold, runs the queue and re-arms the
// agent. The firing carries the trigger's category and item (kNone for either when it has none),
// and an Item Alarm's firing its alarm, which the agent remembers once its actions start.
void FireRule(int agent, ClassNum category, ObjNum item,
              std::optional<AlarmFiring> alarm = std::nullopt);
// Runs waiting firings, as far as the guard lets it. Does nothing inside a running queue (the
// outer loop picks the new firings up) or while AgentsBusy is set.
void RunRuleQueue();

int QueuedRuleFirings();
// Forgets the waiting firings of one agent, or of all of them.
void DropRuleFirings(int agent);
void DropAllRuleFirings();

}  // namespace vantrell
