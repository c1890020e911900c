/*
 * Keeps the stored agents and the engine's slots in step. Changes to a whole agent go through
 * AddRule(), UpdateRule() and DeleteRule(), which check the name or number, write or empty the
 * records and arm or disarm the slot. The plain read and write functions touch the file only, so a
 * caller that uses them directly leaves the slot as it was.
 */
#include "agents/store/rule_store.h"

#include "agents/actions/msg_box.h"
#include "agents/engine/fire_queue.h"
#include "agents/engine/fired_alarms.h"
#include "agents/engine/rule_engine.h"
#include "platform/os/program_state.h"
#include "shell/command_bar.h"

namespace vantrell {
namespace {

constexpr int kRecsPerRule = 3;

// Agent 4 starts at record 12, which holds its RuleRec; 13 and 14 complete its set.
int RuleRecOf(int n) {
  return n * kRecsPerRule;
}

bool IsCmdBarPick(const RuleRec& record) {
  return record.trigger.Type() == TrigType::kCommandBarPick;
}

[[nodiscard]] bool WriteRuleRec(int n, const RuleRec& record) {
  return RuleStore().WriteRec(RuleRecOf(n), EncodeRecord(record));
}

// Marks the slot as the stored flags say, and arms an active agent.
void FollowActiveFlag(int n, const RuleRec& record, ArmReason reason) {
  RuleSlot& slot = RuleSlots()[n];
  slot.armed = record.active;
  slot.firesOnce = record.firesOnce;
  if (record.active) {
    ArmRule(n, reason);
  } else {
    // A slot holds a trigger only while its agent is armed.
    slot.trigger.reset();
  }
}

// What UpdateRule() and UpdateRuleRec() share: `write` stores the new records.
[[nodiscard]] bool ReplaceRule(int n, const RuleRec& record, const auto& write) {
  // Read before the write replaces it: the old trigger type and active flag decide what happens to
  // the command bar.
  const std::optional<RuleRec> old = ReadRuleRec(n);
  const bool wasBarPick = old && IsCmdBarPick(*old);
  DisarmRule(n, wasBarPick && !IsCmdBarPick(record));
  if (!write()) return false;
  if (record.active) {
    // An active agent is armed again from the new record. The other branch is for a command bar
    // agent that has just been switched off: it keeps its type but the bar must be rebuilt.
    FollowActiveFlag(n, record, ArmReason::kChanged);
  } else if (wasBarPick && IsCmdBarPick(record) && old->active) {
    BuildCmdBar();
  }
  return true;
}

}  // namespace

std::array<RuleSlot, kMaxRules>& RuleSlots() {
  // Built on the first call, so the slots exist even if another file's static initialization asks
  // for them.
  static std::array<RuleSlot, kMaxRules> slots;
  return slots;
}

namespace {

const StateReset reset([] { RuleSlots() = {}; });

}  // namespace

std::optional<RuleRec> ReadRuleRec(int n) {
  if (!IsRuleNum(n)) return std::nullopt;
  const std::optional<Bytes> bytes = RuleStore().ReadRec(RuleRecOf(n));
  // A failed read and a free slot look the same to the caller. FindRuleByName() has to tell them
  // apart and so reads the store itself.
  if (!bytes || bytes->empty()) return std::nullopt;
  std::optional<RuleRec> record = DecodeRecord<RuleRec>(*bytes);
  if (!record || !record->InUse()) return std::nullopt;
  return record;
}

bool WriteRule(int n, const Rule& rule) {
  return IsRuleNum(n) && WriteRuleRecs(n, rule);
}

std::optional<TrigRec> ReadRuleTrig(int n, int entry) {
  std::optional<RuleRec> record = ReadRuleRec(n);
  if (!record || entry < 0 || entry > kRuleConditions) return std::nullopt;
  // Entry 2 is conditions[1]; the range test above keeps the index valid.
  return entry == 0 ? record->trigger : record->conditions[entry - 1];
}

bool WriteRuleTrig(int n, int entry, const TrigRec& trig) {
  std::optional<RuleRec> record = ReadRuleRec(n);
  if (!record || entry < 0 || entry > kRuleConditions) return false;
  (entry == 0 ? record->trigger : record->conditions[entry - 1]) = trig;
  return WriteRuleRec(n, *record);
}

std::optional<RuleNameSearch> FindRuleByName(std::string_view name) {
  const DataStore store = RuleStore();
  RuleNameSearch search;
  // Does not stop at a match. A record that is empty, undecodable or not in use counts as free; a
  // failed read ends the search with nothing, so that AddRule() does not mistake it for a free
  // slot.
  for (int n = 0; n < kMaxRules; ++n) {
    const std::optional<Bytes> bytes = store.ReadRec(RuleRecOf(n));
    if (!bytes) return std::nullopt;
    const std::optional<RuleRec> record =
        bytes->empty() ? std::nullopt : DecodeRecord<RuleRec>(*bytes);
    if (!record || !record->InUse()) {
      if (!search.freeSlot) search.freeSlot = n;
    } else if (!search.found && record->name == name) {
      search.found = n;
    }
  }
  return search;
}

RuleStoreResult AddRule(const Rule& rule) {
  const std::optional<RuleNameSearch> search = FindRuleByName(rule.record.name);
  if (!search) return {.error = RuleStoreError::kFileError};
  // Tested before the room, so a taken name is reported as such even when the store is full.
  if (search->found) return {.error = RuleStoreError::kNameTaken};
  if (!search->freeSlot) return {.error = RuleStoreError::kFull};
  const int n = *search->freeSlot;
  if (!WriteRule(n, rule)) return {.error = RuleStoreError::kFileError};
  // Follows the write, so an agent that could not be stored is never armed.
  FollowActiveFlag(n, rule.record, ArmReason::kAdded);
  return {.agent = n};
}

RuleStoreResult UpdateRule(int n, const Rule& rule) {
  const std::optional<RuleNameSearch> search = FindRuleByName(rule.record.name);
  if (!search || !IsRuleNum(n)) return {.error = RuleStoreError::kFileError};
  // Finding the agent's own name is no conflict: it may be saved unchanged.
  if (search->found && *search->found != n) return {.error = RuleStoreError::kNameTaken};
  if (!ReplaceRule(n, rule.record, [&] { return WriteRule(n, rule); })) {
    return {.error = RuleStoreError::kFileError};
  }
  return {.agent = n};
}

bool UpdateRuleRec(int n, const RuleRec& record) {
  return IsRuleNum(n) && ReplaceRule(n, record, [&] { return WriteRuleRec(n, record); });
}

bool DeleteRule(int n) {
  if (!IsRuleNum(n)) return false;
  // The engine lets go of the agent before its records are emptied.
  DisarmRule(n, true);
  DropRuleFirings(n);
  DropRuleMsgBoxes(n);  // Its number may soon belong to another agent.
  ForgetFiredAlarms(n);
  const int first = RuleRecOf(n);
  const int records[]{first, first + 1, first + 2};
  return RuleStore().DeleteRecSet(records);
}

void DelRuleStr(StrRef& ref, StrTable& strings) {
  if (ref == kNone) return;
  strings.DeleteStrEntry(ref);
  ref = kNone;
}

}  // namespace vantrell
