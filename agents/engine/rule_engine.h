// The agent engine: arms the agents of the slots, watches the program for their triggers and
// fires them through the fire queue. Menu Pick agents have places on the Agents menu, Command Bar
// Pick agents on the command bar. Nothing fires while AgentsEnabled is clear.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "agents/engine/fire_queue.h"
#include "engine/broadcast.h"
#include "engine/records/trig_rec.h"
#include "platform/ui/main_window.h"

namespace vantrell {

enum class ArmReason {
  kAdded = 1,
  kChanged = 2,
  kDatabaseOpened = 3,
  kItemsChanged = 4,
  kFired = 5,  // Or its armed item was deleted.
};

inline constexpr int kAgentMenuPlaces = 16;

// Arms an agent whose slot is marked armed: computes a timer's next moment, finds the next item
// alarm, or takes a place on the menu or the command bar. Nothing for a slot that is off.
void ArmRule(int agent, ArmReason reason);
// Undoes the arming and marks the slot off; with `repaint` the command bar is laid out at once.
void DisarmRule(int agent, bool repaint);
// Stores the active flag and arms or disarms. False when activation was refused (its command-bar
// position is taken, or the Agents menu is full) or the file failed.
[[nodiscard]] bool SetRuleActive(int agent, bool active);

// The change broadcast: Save Item and Item Alarm agents.
void DispatchRuleEvent(const PimMsg& message);
// The time check, every two seconds: timers and item alarms that are due fire. `today` is the
// program's day; kNoDate finds nothing due (a new day).
void CheckRuleTimes(DayNum today);

// Whether condition 1 or 2 of the agent holds; fills its firing entry. Empty conditions hold.
[[nodiscard]] bool TestRuleCond(int agent, int condition, RuleFireEntry& entry);

// Whether a Field Summary's value reads as an amount of money; nothing when the field's formula
// cannot be read.
std::optional<bool> IsCurrencySummary(ClassNum category, FldNum field);

// The entry's category: its own, or its view's. Nothing when it has none or the view is unknown.
std::optional<ClassNum> GetRuleTrigClass(const TrigRec& entry);
// The entry's filter: its own, or its view's. Nothing when the view cannot be read.
std::optional<QualRec> GetRuleTrigQual(const TrigRec& entry);

// Menu Pick and Command Bar Pick: command kCmdFirstAgent + agent.
void RunRuleMenuPick(int agent);
void EnableRuleMenuItems();  // The Agents menu is about to drop down.
std::string RuleMenuHelp(int agent);
bool AgentMenuFull();
bool AgentOnMenu(int agent);
// The armed agent that holds a command-bar position, and its button.
std::optional<int> RuleAtBarPosition(int position);
std::optional<ui::ToolButton> RuleBarButton(int position);

// FireTrigger from DDE: fires every armed Receive DDE agent of this message (letter case does not
// count); false when none did.
bool FireDdeRules(const std::string& message);
std::vector<std::string> ListDdeRuleNames();

// Whether an armed Item Alarm agent watches the item; the calendar marks such items.
bool ItemHasRuleAlarm(ObjRef item);

}  // namespace vantrell
