// What reaches the agents from the rest of the program: the change broadcast, the clock and DDE.
#include "agents/engine/item_alarms.h"
#include "agents/engine/moments.h"
#include "agents/log/agent_log.h"
#include "agents/store/rule_store.h"
#include "engine/query/filter.h"
#include "engine/schema/link_table.h"
#include "platform/os/text.h"
#include "resources/messages/agents.h"
#include "resources/strings/agents.h"
#include "shell/main_window.h"
#include "shell/messages.h"

namespace vantrell {
namespace {

// The armed agents whose trigger is of this type, in slot order. The slots may change while the
// caller fires them, so each is looked at again when its turn comes.
template <typename Trig, typename Visit>
void ForArmed(Visit visit) {
  for (int agent = 0; agent < kMaxRules; ++agent) {
    // The visitor receives the slot's own trigger, not a copy. Whatever it needs from the trigger
    // should be read before it fires the agent, since firing may reload or clear the slot.
    RuleSlot& slot = RuleSlots()[agent];
    if (!slot.armed || !slot.trigger) continue;
    if (std::holds_alternative<Trig>(slot.trigger->data)) visit(agent, *slot.trigger);
  }
}

// The class is compared first because the filter is given only the item number, which says nothing
// about its class. A class or filter that cannot be found counts as no match, without a log entry.
bool IsTriggerItem(const TrigRec& trigger, ObjRef item) {
  const std::optional<ClassNum> category = GetRuleTrigClass(trigger);
  if (!category || *category != item.category) return false;
  const std::optional<QualRec> filter = GetRuleTrigQual(trigger);
  return filter && TestQual(*filter, item.item);
}

void OnItemChanged(const PIM_ITEMCHANGED& message) {
  const ObjRef item{message.category, message.item};
  ForArmed<SaveItemTrig>([&](int agent, const TrigRec& trigger) {
    const auto& save = std::get<SaveItemTrig>(trigger.data);
    // Other kinds of change fire no save trigger, but they still reach the item alarms below.
    const bool wanted = (message.change == Change::kAdded && save.onAdd) ||
                        (message.change == Change::kChanged && save.onEdit);
    if (wanted && IsTriggerItem(trigger, item)) FireRule(agent, item.category, item.item);
  });
  ForArmed<ItemAlarmTrig>(
      [&](int agent, const TrigRec&) { UpdItemAlarm(agent, message.change, item); });
}

void OnLinkAssigned(const PIM_LINKASSIGNED& message) {
  if (!IsLinkNum(message.end)) return;
  const LinkDef& link = GetLinkDef(message.end);
  // The item that was assigned belongs to the source class of this link end.
  const ObjRef item{link.source, message.item};
  // The onAdd and onEdit settings are not consulted: a new link fires the agent with either.
  ForArmed<SaveItemTrig>([&](int agent, const TrigRec& trigger) {
    if (IsTriggerItem(trigger, item)) FireRule(agent, item.category, item.item);
  });
  ForArmed<ItemAlarmTrig>([&](int agent, const TrigRec& trigger) {
    const std::optional<ClassNum> category = GetRuleTrigClass(trigger);
    // A link touches items on both sides, so alarms on either class are looked at again.
    if (category && (*category == link.source || *category == link.target)) {
      RecheckItemAlarm(agent, *category, nullptr);
    }
  });
}

// Several items were saved at once: the agent fires for each of them that it watches, once the
// user has agreed to that.
void FireForEach(int agent, const TrigRec& trigger, ClassNum category, const ObjSet& items,
                 const Question& question) {
  // An agent whose class cannot be found also differs from the category and is passed over
  // silently.
  if (GetRuleTrigClass(trigger) != category) return;
  const std::optional<QualRec> filter = GetRuleTrigQual(trigger);
  const std::optional<ObjSet> passing = filter ? BuildQualSet(*filter, items) : std::nullopt;
  if (!passing) return LogRuleMsg(agent, kStrLogNoTriggerMemory);
  // The intersection keeps the result within the saved items. The list is taken before the first
  // firing, so what the firings change does not alter the round.
  const std::vector<ObjNum> chosen = (*passing & items).Items();
  if (chosen.empty()) return;
  // A single item fires without a question. The record is read only for the agent's name, and a
  // failed read still asks, with a substitute name.
  if (chosen.size() > 1) {
    const std::optional<RuleRec> record = ReadRuleRec(agent);
    if (!AskYesNo(question, record ? record->name : kStrUnknownAgent.str())) return;
  }
  for (const ObjNum item : chosen) {
    if (!RuleSlots()[agent].armed) break;  // It may switch itself off after a firing.
    FireRule(agent, category, item);
  }
}

void OnItemsSaved(ClassNum category, const ObjSet& items, bool added) {
  ForArmed<SaveItemTrig>([&](int agent, const TrigRec& trigger) {
    const auto& save = std::get<SaveItemTrig>(trigger.data);
    // The flag that counts depends on the kind of save: onAdd for new items, onEdit for changed
    // ones.
    if (added ? !save.onAdd : !save.onEdit) return;
    FireForEach(agent, trigger, category, items,
                added ? kAskFireForEachAdded : kAskFireForEachEdited);
  });
  ForArmed<ItemAlarmTrig>(
      [&](int agent, const TrigRec&) { RecheckItemAlarm(agent, category, nullptr); });
}

void OnItemsDeleted(ClassNum category, const ObjSet& items) {
  // Only a deletion passes its set along; saves and links pass null.
  ForArmed<ItemAlarmTrig>(
      [&](int agent, const TrigRec&) { RecheckItemAlarm(agent, category, &items); });
}

// A timer that is due fires; false when the pass must end here (a one-time timer was switched
// off and the queue ran).
bool CheckTimer(int agent, TrigRec& trigger, RuleMoment now) {
  auto& timer = std::get<TimerTrig>(trigger.data);
  // A moment equal to now is already due.
  if (RuleMoment{timer.dueDay, timer.dueMinute} > now) return true;
  // Cleared before the firing so that the same moment cannot fire again; the timer stays out of
  // reach until it is armed anew.
  timer.dueDay = kNeverDay;
  // Read before FireRule, which may replace the trigger that timer refers to.
  const bool once = timer.frequency == TimerTrig::Frequency::kOneTime;
  FireRule(agent, kNone, kNone);
  // If the firing has already switched the agent off, nothing is left to do and the pass goes on
  // to the next slot.
  if (!once || !RuleSlots()[agent].armed) return true;
  (void)SetRuleActive(agent, false);
  // The caller returns on false and so misses its own run of the queue; it has to happen here.
  RunRuleQueue();
  return false;
}

void CheckItemAlarm(int agent, RuleMoment now) {
  // Each firing arms the next alarm, which may be due as well. Each must come after the last,
  // even when the file would not take the new one.
  std::optional<std::pair<RuleMoment, ObjNum>> last;
  for (;;) {
    // Slot, trigger and alarm are fetched anew in each round, because the firing before may have
    // switched the agent off or loaded another trigger.
    RuleSlot& slot = RuleSlots()[agent];
    if (!slot.armed || !slot.trigger) return;
    auto* alarm = std::get_if<ItemAlarmTrig>(&slot.trigger->data);
    if (!alarm || alarm->armedItem == kNone) return;
    const RuleMoment due{alarm->armedDay, alarm->armedMinute};
    if (due > now) return;
    const ObjNum item = alarm->armedItem;
    // Pairs compare by moment first and then by item. After item 7 at day 10, minute 540, item 9
    // at the same minute may still fire, while item 7 again or item 3 ends the loop. This is what
    // guarantees that the loop ends.
    if (last && std::pair(due, item) <= *last) return;
    last = {due, item};
    // The alarm is noted while it still carries its armed day, so this comes before the day is
    // cleared.
    const AlarmFiring firing = NoteItemAlarmFired(agent, *alarm);
    alarm->armedDay = kNeverDay;
    const std::optional<ClassNum> category = GetRuleTrigClass(*slot.trigger);
    // An alarm whose class cannot be found still fires, with kNone as its class.
    FireRule(agent, category.value_or(kNone), item, firing);
  }
}

}  // namespace

// Messages of a type not named here are ignored.
void DispatchRuleEvent(const PimMsg& message) {
  if (!AgentsEnabled) return;
  std::visit(
      [](const auto& event) {
        using Event = std::decay_t<decltype(event)>;
        // The choice is made at compile time, since the event types do not share the same fields
        // and each branch compiles only for its own.
        if constexpr (std::is_same_v<Event, PIM_ITEMCHANGED>) {
          OnItemChanged(event);
        } else if constexpr (std::is_same_v<Event, PIM_LINKASSIGNED>) {
          OnLinkAssigned(event);
        } else if constexpr (std::is_same_v<Event, PIM_ITEMSADDED>) {
          OnItemsSaved(event.category, event.items, true);
        } else if constexpr (std::is_same_v<Event, PIM_ITEMSCHANGED>) {
          OnItemsSaved(event.category, event.items, false);
        } else if constexpr (std::is_same_v<Event, PIM_ITEMSDELETED>) {
          OnItemsDeleted(event.category, event.items);
        }
      },
      message);
}

// With kNoDate no timer or alarm is checked, but firings that wait in the queue still run.
void CheckRuleTimes(DayNum today) {
  if (!AgentsEnabled) return;
  if (today != kNoDate) {
    // The day is the caller's and only the minute comes from the clock. The whole pass uses this
    // one moment, however long the firings take.
    const RuleMoment now{today, NowMoment().minute};
    for (int agent = 0; agent < kMaxRules; ++agent) {
      RuleSlot& slot = RuleSlots()[agent];
      if (!slot.armed || !slot.trigger) continue;
      if (slot.trigger->Type() == TrigType::kTimer) {
        // CheckTimer has run the queue by then; the slots after this one wait for the next call.
        if (!CheckTimer(agent, *slot.trigger, now)) return;
      } else if (slot.trigger->Type() == TrigType::kItemAlarm) {
        CheckItemAlarm(agent, now);
      }
    }
  }
  RunRuleQueue();
}

// True when at least one armed agent waits for this text. Case is ignored, and each agent that
// matches fires, not just the first.
bool FireDdeRules(const std::string& message) {
  if (!AgentsEnabled) return false;
  bool fired = false;
  ForArmed<ReceiveDdeTrig>([&](int agent, const TrigRec& trigger) {
    if (!EqualsNoCase(std::get<ReceiveDdeTrig>(trigger.data).message, message)) return;
    fired = true;
    FireRule(agent, kNone, kNone);
  });
  return fired;
}

// The names are the message texts the armed agents wait for, in slot order; two agents with the
// same text give it twice.
std::vector<std::string> ListDdeRuleNames() {
  std::vector<std::string> names;
  ForArmed<ReceiveDdeTrig>([&](int, const TrigRec& trigger) {
    names.push_back(std::get<ReceiveDdeTrig>(trigger.data).message);
  });
  return names;
}

bool ItemHasRuleAlarm(ObjRef item) {
  bool watched = false;
  ForArmed<ItemAlarmTrig>([&](int agent, const TrigRec& trigger) {
    // ForArmed cannot be left early, so once a match is found the remaining agents are skipped
    // here.
    if (watched || GetRuleTrigClass(trigger) != item.category) return;
    const std::optional<QualRec> filter = GetRuleTrigQual(trigger);
    // An agent without a usable filter is logged and does not keep the others from being asked.
    if (!filter) return LogRuleMsg(agent, kStrLogAlarmFilter);
    watched = TestQual(*filter, item.item);
  });
  return watched;
}

}  // namespace vantrell
