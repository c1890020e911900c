// The agents of the open database: rule.pim, and the slots in which the engine keeps the agents
// that are armed. The editor and the engine change agents through these operations only, so that
// the slots always follow the file.
//
// Agent numbers are 0 to kMaxRules - 1. Agent n is records 3n to 3n + 2 of rule.pim (see
// engine/files/rule_file.h, which also gives ReadRule(), GetRuleStr() and SetRuleStr()).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "agents/engine/fire_queue.h"
#include "engine/files/rule_file.h"
#include "engine/records/obj_set.h"

namespace vantrell {

// What the engine keeps of one agent number.
struct RuleSlot {
  bool armed = false;      // Active, and armed; off for an inactive, deleted or absent agent.
  bool firesOnce = false;  // A copy of RuleRec::firesOnce.
  // The trigger as the engine keeps it, with its due time or armed alarm; only while armed.
  std::optional<TrigRec> trigger;
  // The Item Alarm that fired last. Whatever re-arms the agent afterwards, no alarm fires twice
  // for one item and one moment.
  std::optional<AlarmFiring> firedAlarm;
  // The last of them whose firing has run. It is kept in data.ini of the database, so that no
  // later start and no return to the database fires it again; at the opening it is the fired one.
  std::optional<AlarmFiring> ranAlarm;
};

inline bool IsRuleNum(int n) {
  return n >= 0 && n < kMaxRules;
}

// Every slot is off until LoadRules().
std::array<RuleSlot, kMaxRules>& RuleSlots();

// Nothing for a free slot or a record that cannot be read.
[[nodiscard]] std::optional<RuleRec> ReadRuleRec(int n);
// The three records, with the RuleRec last. Changes no slot: the editor goes through
// AddRule() and UpdateRule().
[[nodiscard]] bool WriteRule(int n, const Rule& rule);

// Entry 0 is the trigger, 1 and 2 the conditions. Nothing when the agent is absent.
[[nodiscard]] std::optional<TrigRec> ReadRuleTrig(int n, int entry);
// Rewrites record 3n with that entry replaced; false when the agent is absent or on a file error.
[[nodiscard]] bool WriteRuleTrig(int n, int entry, const TrigRec& trig);

struct RuleNameSearch {
  std::optional<int> found;     // The agent of exactly that name (letter case counts).
  std::optional<int> freeSlot;  // The first number without an agent.
};
// Nothing when the file cannot be read.
[[nodiscard]] std::optional<RuleNameSearch> FindRuleByName(std::string_view name);

enum class RuleStoreError { kFileError = -1, kFull = -2, kNameTaken = -3 };

struct RuleStoreResult {
  int agent = -1;  // Meaningful on success only.
  std::optional<RuleStoreError> error;

  bool ok() const { return !error; }
};

// Stores a new agent in the first free slot and arms it when it is active.
[[nodiscard]] RuleStoreResult AddRule(const Rule& rule);
// Rewrites agent n whole after editing, disarming and re-arming it. It keeps its slot, so the only
// errors are kNameTaken, when another agent bears the name, and kFileError.
[[nodiscard]] RuleStoreResult UpdateRule(int n, const Rule& rule);
// Rewrites record 3n only, when the agent's active flag has changed; arms or disarms it.
[[nodiscard]] bool UpdateRuleRec(int n, const RuleRec& record);
// Disarms the agent, drops its waiting firings and message boxes and empties its three records.
[[nodiscard]] bool DeleteRule(int n);

// What was deleted, for PurgeRuleRefs(). A single item comes as a set of one.
struct RulePurge {
  enum class Kind { kCategory = 1, kConnection = 2, kItems = 4, kField = 5, kForm = 6, kView = 9 };

  Kind kind = Kind::kCategory;
  ClassNum category = kNone;
  LinkNum link = kNone;  // A connection: either of its ends.
  FldNum field = kNone;
  FormNum form = kNone;
  ViewNum view = kNone;
  ObjSet items;
};
// Deletes every agent that refers to what was deleted, and forgets the value texts of a deleted
// field or connection in the Add Item and Edit Item actions of the agents that stay.
void PurgeRuleRefs(const RulePurge& purge);

// At database open: places the active agents on the menu and the command bar and arms them.
void LoadRules();
// At a database switch: disarms every agent and drops every waiting firing.
void UnloadRules();

// Deletes the entry and sets the reference to kNone; kNone is left alone.
void DelRuleStr(StrRef& ref, StrTable& strings);

}  // namespace vantrell
