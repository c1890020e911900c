#include "agents/engine/item_alarms.h"

#include "agents/engine/fired_alarms.h"
#include "agents/engine/moments.h"
#include "agents/log/agent_log.h"
#include "agents/store/rule_store.h"
#include "engine/items/obj_fields.h"
#include "engine/items/obj_file.h"
#include "engine/query/filter.h"
#include "engine/schema/class_table.h"
#include "resources/strings/agents.h"

namespace vantrell {
namespace {

// What an Item Alarm looks at.
struct AlarmScope {
  ClassNum category = kNone;
  QualRec filter;
  FldNum dateField = kNone;
  FldNum timeField = kNone;

  // The item's date and time as one count of minutes; an empty time is the minute before its
  // day. Nothing for an item whose date cannot be read.
  std::optional<int64_t> MomentOf(ObjNum item) const {
    const std::optional<int> day = GetObjFldShort(category, item, dateField);
    if (!day || *day == kNoDate) return std::nullopt;
    const MinOfDay time = GetObjFldShort(category, item, timeField).value_or(kNoTime);
    return RuleMoment{static_cast<DayNum>(*day), time}.Count();
  }
};

std::optional<AlarmScope> ScopeOf(int agent, const TrigRec& trigger, bool logged) {
  const auto& alarm = std::get<ItemAlarmTrig>(trigger.data);
  const std::optional<ClassNum> category = GetRuleTrigClass(trigger);
  const std::optional<QualRec> filter = GetRuleTrigQual(trigger);
  if (!category || !filter) return std::nullopt;
  const bool fieldsFit = IsFldNum(alarm.dateField) && IsFldNum(alarm.timeField) &&
                         GetFldDesc(*category, alarm.dateField).type == FldType::kDate &&
                         GetFldDesc(*category, alarm.timeField).type == FldType::kTime;
  if (!fieldsFit) {
    if (logged) LogRuleMsg(agent, kStrLogAlarmFields);
    return std::nullopt;
  }
  return AlarmScope{*category, *filter, alarm.dateField, alarm.timeField};
}

RuleMoment MomentAt(int64_t count) {
  if (count < 0) return {};
  return {static_cast<DayNum>(count / kMinutesPerDay),
          static_cast<MinOfDay>(count % kMinutesPerDay)};
}

void SetArmed(ItemAlarmTrig& alarm, int64_t count, ObjNum item) {
  const RuleMoment moment = MomentAt(count);
  alarm.armedDay = moment.day;
  alarm.armedMinute = moment.minute;
  alarm.armedItem = item;
}

// No item: the alarm stays armed with the moment after every valid one, as a search starts, so
// that it is never due and the next search starts from its own present.
void SetNeverDue(ItemAlarmTrig& alarm) {
  int day = kNeverDay + 1;
  int minute = kMinutesPerDay + 1 - alarm.leadMinutes;
  while (minute < 0) {
    --day;
    minute += kMinutesPerDay;
  }
  alarm.armedDay = static_cast<DayNum>(day);
  alarm.armedMinute = minute;
  alarm.armedItem = kNone;
}

// An alarm fires once for an item and a moment: a re-arming in the minute in which it fired (an
// edit of any item, say) must not find it again.
bool FiredAlready(int agent, int64_t moment, ObjNum item) {
  const std::optional<AlarmFiring>& fired = RuleSlots()[agent].firedAlarm;
  return fired && moment == fired->moment && item <= fired->item;
}

bool SameArming(const ItemAlarmTrig& a, const ItemAlarmTrig& b) {
  return a.armedItem == b.armedItem && a.armedDay == b.armedDay && a.armedMinute == b.armedMinute;
}

// The armed alarm survives the end of the program in rule.pim, whenever any part of it changes.
void WriteBackArming(int agent, const TrigRec& trigger, const ItemAlarmTrig& before) {
  if (SameArming(std::get<ItemAlarmTrig>(trigger.data), before)) return;
  if (!WriteRuleTrig(agent, 0, trigger)) LogRuleMsg(agent, kStrLogTriggerError);
}

}  // namespace

void FindNextItemAlarm(int agent, TrigRec& trigger, ArmReason reason) {
  // A new agent in the number of one that is gone remembers nothing of it.
  if (reason == ArmReason::kAdded) ForgetFiredAlarms(agent);
  auto& alarm = std::get<ItemAlarmTrig>(trigger.data);
  const ItemAlarmTrig stored = alarm;
  const ObjNum fired = reason == ArmReason::kFired ? alarm.armedItem : kNone;
  const int64_t now = NowMoment().Count();
  const int64_t armed = RuleMoment{alarm.armedDay, alarm.armedMinute}.Count();
  const bool catchUp = reason == ArmReason::kDatabaseOpened || reason == ArmReason::kFired;
  // Missed alarms fire from the one that was armed last.
  const int64_t start = catchUp && alarm.ifMissed && armed <= now ? armed : now;
  const int64_t from = start + alarm.leadMinutes;

  std::optional<int64_t> best;
  ObjNum bestItem = kNone;
  const std::optional<AlarmScope> scope = ScopeOf(agent, trigger, true);
  // Items that cannot be read have no alarm: the opening has told the user of their category, and
  // the set that cannot be built for them is no shortage of memory.
  if (scope && ObjFile::CanRead(scope->category)) {
    const std::optional<ObjSet> items = BuildQualSet(scope->filter);
    if (!items) LogRuleMsg(agent, kStrLogNoTriggerMemory);
    for (const ObjNum item : items ? items->Items() : std::vector<ObjNum>()) {
      const std::optional<int64_t> moment = scope->MomentOf(item);
      // An alarm at the start moment has fired already for the items up to the fired one.
      if (!moment || *moment < from || (*moment == from && item <= fired)) continue;
      if (FiredAlready(agent, *moment, item)) continue;
      if (best && *moment >= *best) continue;
      best = moment;
      bestItem = item;
    }
  }
  if (best) {
    SetArmed(alarm, *best - alarm.leadMinutes, bestItem);
  } else {
    SetNeverDue(alarm);
  }
  WriteBackArming(agent, trigger, stored);
}

void UpdItemAlarm(int agent, Change change, ObjRef item) {
  const std::optional<TrigRec>& trigger = RuleSlots()[agent].trigger;
  if (!trigger) return;
  const std::optional<AlarmScope> scope = ScopeOf(agent, *trigger, false);
  if (!scope || scope->category != item.category) return;
  if (item.item == std::get<ItemAlarmTrig>(trigger->data).armedItem) {
    if (change == Change::kDeleted) return ArmRule(agent, ArmReason::kFired);
    if (change == Change::kChanged) ArmRule(agent, ArmReason::kItemsChanged);
  } else if (change == Change::kDeleted) {
    return;
  }
  TrigRec* const copy = RuleSlots()[agent].trigger ? &*RuleSlots()[agent].trigger : nullptr;
  if (!copy || !TestQual(scope->filter, item.item)) return;
  auto& alarm = std::get<ItemAlarmTrig>(copy->data);
  if (alarm.armedItem == kNone) return ArmRule(agent, ArmReason::kItemsChanged);

  const std::optional<int64_t> moment = scope->MomentOf(item.item);
  const int64_t from = NowMoment().Count() + alarm.leadMinutes;
  const MinOfDay armedMinute = alarm.armedMinute >= 0 && alarm.armedMinute <= kMinutesPerDay
                                   ? alarm.armedMinute
                                   : kMinutesPerDay;
  const int64_t armed = RuleMoment{alarm.armedDay, armedMinute}.Count() + alarm.leadMinutes;
  if (!moment || *moment < from || *moment > armed) return;
  if (*moment == armed && item.item >= alarm.armedItem) return;
  if (FiredAlready(agent, *moment, item.item)) return;
  const ItemAlarmTrig before = alarm;
  SetArmed(alarm, *moment - alarm.leadMinutes, item.item);
  WriteBackArming(agent, *copy, before);
}

AlarmFiring NoteItemAlarmFired(int agent, const ItemAlarmTrig& alarm) {
  const int64_t alarmAt = RuleMoment{alarm.armedDay, alarm.armedMinute}.Count();
  const AlarmFiring firing{alarmAt + alarm.leadMinutes, alarm.armedItem};
  RuleSlots()[agent].firedAlarm = firing;
  return firing;
}

// Written at once, before the firing's actions run: a program that is killed after them has
// fired it all the same.
void NoteItemAlarmRan(int agent, const AlarmFiring& alarm) {
  if (!IsRuleNum(agent)) return;
  RuleSlots()[agent].ranAlarm = alarm;
  (void)SaveFiredAlarms();
}

void RecheckItemAlarm(int agent, ClassNum category, const ObjSet* deleted) {
  const std::optional<TrigRec>& trigger = RuleSlots()[agent].trigger;
  if (!trigger || GetRuleTrigClass(*trigger) != category) return;
  if (!deleted) return ArmRule(agent, ArmReason::kItemsChanged);
  if (deleted->Has(std::get<ItemAlarmTrig>(trigger->data).armedItem)) {
    ArmRule(agent, ArmReason::kFired);
  }
}

}  // namespace vantrell
