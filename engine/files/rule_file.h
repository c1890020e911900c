// rule.pim of the open database. Agent n has three records: its RuleRec, and the two blocks of
// its string table.
#pragma once

#include <optional>
#include <string_view>

#include "engine/files/data_store.h"
#include "engine/files/str_table.h"
#include "engine/records/rule_rec.h"

namespace vantrell {

struct Rule {
  RuleRec record;
  StrTable strings;
};

DataStore RuleStore();

// Nothing for a free slot, or for an agent that cannot be read.
[[nodiscard]] std::optional<Rule> ReadRule(int n);
// The RuleRec goes last, so that a new agent appears whole or not at all.
[[nodiscard]] bool WriteRuleRecs(int n, const Rule& rule);

// Stores a text under a reference, taking a new entry when that is kNone.
[[nodiscard]] bool SetRuleStr(StrRef& ref, StrTable& strings, std::string_view text);

}  // namespace vantrell
