// The one-line descriptions of an agent's entries, and the description of a whole agent.
#pragma once

#include <string>

#include "engine/files/str_table.h"
#include "engine/records/rule_rec.h"

namespace vantrell {

// Each is cut to size - 1 characters: the first size - 4 and "...".
std::string DescribeRuleTrig(const TrigRec& entry, int size);
// `rule` gives the entries that the action takes its category from.
std::string DescribeRuleAction(const RuleRec& rule, const ActRec& action, const StrTable& strings,
                               int size);

// "Trigger:", a tab and its description; then the conditions that are set and the actions, each
// group under its heading, one description a line. Lines are CR LF.
std::string DescribeRule(const RuleRec& rule, const StrTable& strings);

// The name of agent n as the Define Agents list shows it; empty for a free slot.
std::string RuleNameOf(int agent);

}  // namespace vantrell
