// The controls that several panels share: where a trigger or condition finds its items, which
// entry an action takes its items from, and times of day.
#pragma once

#include <functional>

#include "agents/dialogs/panel_checks.h"
#include "agents/dialogs/panels.h"
#include "resources/dialogs/agent_dialogs.h"

namespace vantrell {

// The View / Category choice with its lists and the filter. `changed` runs whenever the
// category that the choice stands for may have changed.
void ShowItemSource(PanelState& state, bool preferView, std::function<void()> changed = {});
// The category of the chosen view or the chosen category; kNone when there is none.
ClassNum ItemSourceClass(const PanelState& state);
// Stores the choice into the entry with the panel filter; false after message 183.
bool StoreItemSource(PanelState& state, TrigRec& entry);

// The category of a trigger or condition; kNone for none or for all.
ClassNum EntryClass(const TrigRec& entry);
// Whether an action may take its items from the entry.
bool IsUsableSource(const TrigRec& entry);
const TrigRec& SourceEntry(const RuleRec& rule, ActSource source);

// The Trigger / Condition 1 / Condition 2 buttons and the category they lead to. `changed` runs
// when another is chosen. Gives the source that is checked.
void ShowActionSource(PanelState& state, std::function<void()> changed = {});
ActSource CheckedSource(const PanelState& state);
ClassNum ActionSourceClass(const PanelState& state);

// The three controls of a time of day.
struct TimeControls {
  int hour, minute, half;
};
inline constexpr TimeControls kStartTime{res::agent_entry::kHour, res::agent_entry::kMinute,
                                         res::agent_entry::kHalf};
inline constexpr TimeControls kEndTime{res::agent_entry::kEndHour, res::agent_entry::kEndMinute,
                                       res::agent_entry::kEndHalf};
void ShowTime(const Dialog& dlg, const TimeControls& controls, MinOfDay time);
TimeFields ReadTime(const Dialog& dlg, const TimeControls& controls);
void EnableTime(const Dialog& dlg, const TimeControls& controls, bool enabled);

// Shows the refusal and puts the focus on its control, or beeps; gives false.
bool RefusePanel(const Dialog& dlg, const PanelRefusal& refusal);

}  // namespace vantrell
