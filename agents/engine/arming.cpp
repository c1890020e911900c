#include "agents/actions/msg_box.h"
#include "agents/engine/fired_alarms.h"
#include "agents/engine/item_alarms.h"
#include "agents/engine/moments.h"
#include "agents/engine/rule_places.h"
#include "agents/log/agent_log.h"
#include "agents/store/rule_store.h"
#include "engine/values/time_of_exit.h"
#include "resources/strings/agents.h"
#include "shell/command_bar.h"

namespace vantrell {
namespace {

// Where a timer that missed its moments while the program was closed counts from. The time of
// exit is a wall time: after a journey west, or with the clock set back, it lies ahead, and the
// timer counts from now, so that it neither passes over its next moment nor fires twice.
RuleMoment TimerBase(const TimerTrig& timer, ArmReason reason) {
  const RuleMoment now = NowMoment();
  if (reason == ArmReason::kDatabaseOpened && timer.ifMissed) {
    if (const std::optional<TimeOfExit> exit = ReadTimeOfExit()) {
      return std::min(RuleMoment{exit->day, exit->time}, now);
    }
  }
  return now;
}

// False when the timer can never fire again.
bool ArmTimer(int agent, TimerTrig& timer, ArmReason reason) {
  switch (ArmRuleTimer(timer, TimerBase(timer, reason))) {
    case TimerArming::kArmed: return true;
    case TimerArming::kNever: return false;
    case TimerArming::kNoMonthlyDay: LogRuleMsg(agent, kStrLogCannotSetTimer); return false;
    case TimerArming::kUnknownFrequency: LogRuleMsg(agent, kStrLogUnknownTimer); return true;
  }
  return true;
}

}  // namespace

void ArmRule(int agent, ArmReason reason) {
  if (!IsRuleNum(agent) || !RuleSlots()[agent].armed) return;
  RuleSlot& slot = RuleSlots()[agent];
  // Always from the file: an item alarm continues from the alarm that was stored last.
  slot.trigger = ReadRuleTrig(agent, 0);
  if (!slot.trigger) {
    LogRuleMsg(agent, kStrLogTriggerError);
    slot.armed = false;
    return;
  }
  TrigRec& trigger = *slot.trigger;
  switch (trigger.Type()) {
    case TrigType::kTimer:
      if (!ArmTimer(agent, std::get<TimerTrig>(trigger.data), reason)) {
        (void)SetRuleActive(agent, false);
      }
      break;
    case TrigType::kItemAlarm: FindNextItemAlarm(agent, trigger, reason); break;
    case TrigType::kMenuPick:
      RemoveRuleMenuItem(agent);
      if (!AddRuleMenuItem(agent)) LogRuleMsg(agent, kStrLogMenuFull);
      break;
    case TrigType::kCommandBarPick: {
      const int position = std::get<CommandBarPickTrig>(trigger.data).position;
      if (!IsBarPositionTaken(position)) {
        TakeBarPosition(position);
        BuildCmdBar();
      }
      break;
    }
    default: break;
  }
}

void DisarmRule(int agent, bool repaint) {
  if (!IsRuleNum(agent)) return;
  RuleSlot& slot = RuleSlots()[agent];
  // The bar is built from the armed slots, so the slot is off before it is rebuilt.
  const std::optional<TrigRec> trigger = std::move(slot.trigger);
  slot.trigger.reset();
  slot.armed = false;
  if (!trigger) return;
  if (trigger->Type() == TrigType::kMenuPick) RemoveRuleMenuItem(agent);
  if (const auto* pick = std::get_if<CommandBarPickTrig>(&trigger->data)) {
    FreeBarPosition(pick->position);
    if (repaint) BuildCmdBar();
  }
}

bool SetRuleActive(int agent, bool active) {
  if (!IsRuleNum(agent)) return false;
  if (RuleSlots()[agent].armed == active) return true;
  std::optional<RuleRec> record = ReadRuleRec(agent);
  if (!record) return false;
  if (active) {
    const TrigRec& trigger = record->trigger;
    const auto* pick = std::get_if<CommandBarPickTrig>(&trigger.data);
    const bool menuFull = trigger.Type() == TrigType::kMenuPick && AgentMenuFull();
    if ((pick && IsBarPositionTaken(pick->position)) || menuFull) {
      LogRuleMsg(agent, kStrLogCmdBarOrMenuTaken);
      return false;
    }
  }
  record->active = active;
  return UpdateRuleRec(agent, *record);
}

void LoadRules() {
  ClearRuleMenu();
  ClearBarPositions();
  for (RuleSlot& slot : RuleSlots()) slot = {};
  LoadFiredAlarms();
  for (int agent = 0; agent < kMaxRules; ++agent) {
    const std::optional<RuleRec> record = ReadRuleRec(agent);
    if (!record) continue;
    RuleSlot& slot = RuleSlots()[agent];
    slot.firesOnce = record->firesOnce;
    slot.armed = record->active;
    if (slot.armed) ArmRule(agent, ArmReason::kDatabaseOpened);
  }
  BuildCmdBar();
}

void UnloadRules() {
  // A firing that waits has not run, so the alarms remembered as fired are those that did; they
  // are saved again in case a write after one of them failed.
  DropAllRuleFirings();
  (void)SaveFiredAlarms();
  DropRuleMsgBoxes();
  ClearRuleMenu();
  for (RuleSlot& slot : RuleSlots()) slot = {};
  ClearBarPositions();
  BuildCmdBar();
}

}  // namespace vantrell
