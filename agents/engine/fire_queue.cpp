/*
 * Tests an agent's conditions and lets its actions run from a first-in, first-out queue, as fast
 * as the recent run times allow. FireRule fills the context, queues it and starts the loop;
 * actions that fire further agents come back through FireRule, but the running flag makes them
 * only join the queue. Firings that the guard holds back wait for the next call of RunRuleQueue.
 * Queue, flag and guard slots are file-wide state that one reset clears.
 */
#include "agents/engine/fire_queue.h"

#include <algorithm>
#include <deque>
#include <memory>

#include "agents/actions/rule_actions.h"
#include "agents/engine/item_alarms.h"
#include "agents/engine/rule_engine.h"
#include "agents/log/agent_log.h"
#include "engine/records/rule_rec.h"
#include "platform/os/clock.h"
#include "platform/os/program_state.h"
#include "platform/os/scope_exit.h"
#include "resources/strings/agents.h"
#include "shell/main_window.h"

namespace vantrell {
namespace {

constexpr int64_t kGuardWindow = 1000;  // Milliseconds.

struct Firing {
  int agent;
  std::unique_ptr<RuleFireCtx> context;
  std::optional<AlarmFiring> alarm;
};

// When a recent firing started and how long it ran.
struct GuardSlot {
  bool used = false;
  int64_t start = 0;
  int64_t duration = 0;
};

std::deque<Firing> queue;
bool queueRunning = false;
std::array<GuardSlot, kGuardFirings> guard;
const StateReset reset([] {
  queue.clear();
  queueRunning = false;
  guard = {};
});

// Whether the firings of the last second leave room for one more; frees the older slots.
bool GuardAllows(int64_t now) {
  int count = 0;
  int64_t sum = 0;
  for (GuardSlot& slot : guard) {
    if (!slot.used) continue;
    // With now at 5000, a firing begun at 4000 still counts and one begun at 3999 gives its slot
    // back.
    if (slot.start >= now - kGuardWindow) {
      ++count;
      sum += slot.duration;
    } else {
      slot = {};
    }
  }
  return count < kGuardFirings && sum <= kGuardMillis;
}

// A free slot counts as the oldest.
GuardSlot& OldestGuardSlot() {
  // False sorts before true, so a free slot wins. Once GuardAllows has agreed, at least one is
  // free and no recent firing is overwritten.
  return *std::ranges::min_element(
      guard, {}, [](const GuardSlot& slot) { return std::pair(slot.used, slot.start); });
}

}  // namespace

void FireRule(int agent, ClassNum category, ObjNum item, std::optional<AlarmFiring> alarm) {
  auto context = std::make_unique<RuleFireCtx>();
  RuleFireEntry& trigger = context->entries[0];
  trigger.valid = item != kNone;
  trigger.category = category;
  trigger.item = item;
  for (int condition = 1; condition <= kRuleConditions; ++condition) {
    if (!TestRuleCond(agent, condition, context->entries[condition])) {
      // A condition that does not hold uses the alarm up, for later runs as for this one.
      if (alarm) NoteItemAlarmRan(agent, *alarm);
      return ArmRule(agent, ArmReason::kFired);
    }
  }
  if (std::ssize(queue) >= kMaxQueuedFirings) {
    LogRuleMsg(agent, kStrLogNoTriggerMemory);
  } else {
    queue.push_back({agent, std::move(context), alarm});
    RunRuleQueue();
  }
  ArmRule(agent, ArmReason::kFired);
}

void RunRuleQueue() {
  if (queue.empty() || queueRunning || AgentsBusy) return;
  const ScopedValue running(queueRunning, true);
  int64_t now = os::TickCount();
  while (!queue.empty() && GuardAllows(now)) {
    // Moved out before its actions run: they may add to the queue or clear it, which would
    // invalidate a reference into it.
    Firing firing = std::move(queue.front());
    queue.pop_front();
    GuardSlot& slot = OldestGuardSlot();
    slot = {.used = true, .start = now};
    if (firing.alarm) NoteItemAlarmRan(firing.agent, *firing.alarm);
    RunRuleActions(firing.agent, 0, *firing.context);
    now = os::TickCount();
    slot.duration = now - slot.start;
  }
}

int QueuedRuleFirings() {
  return static_cast<int>(queue.size());
}

void DropRuleFirings(int agent) {
  // A firing whose actions are running has left the queue already and is not stopped.
  std::erase_if(queue, [agent](const Firing& firing) { return firing.agent == agent; });
}

void DropAllRuleFirings() {
  queue.clear();
}

}  // namespace vantrell
