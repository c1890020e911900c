// The memory of Item Alarm firings that outlives the run: for each agent the last alarm whose
// firing has run, in [SavedState] FiredAlarms of the database's data.ini. A start in the minute
// of a firing, or a return to the database, then fires none of them again.
//
// The value is one entry an agent, separated by commas: the agent's number, the item's own
// moment in minutes since the first day, and the item, separated by colons ("3:66372155:12").
// It holds at most one entry for each agent number; entries that do not read are passed over.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "agents/engine/fire_queue.h"
#include "engine/files/rule_file.h"

namespace vantrell {

using FiredAlarms = std::array<std::optional<AlarmFiring>, kMaxRules>;

std::string FormatFiredAlarms(const FiredAlarms& fired);
FiredAlarms ParseFiredAlarms(std::string_view text);

// At database open, before the agents are armed: into the slots, as fired and as run.
void LoadFiredAlarms();
// The agent's number is free, or taken by a new agent: it remembers no firing.
void ForgetFiredAlarms(int agent);
// The slots' run alarms into data.ini, when they differ from what it holds; false when the file
// could not be written, which a later call makes up for.
bool SaveFiredAlarms();

}  // namespace vantrell
