// rule.pim of the open database. Agent n has three records: its RuleRec, and the two blocks of
// its string table.
#pragma once

#include <optional>
#include <string>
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

// The text of an entry; empty for kNone or an entry that is not there.
std::string GetRuleStr(StrRef ref, const StrTable& strings);
// Stores a text under a reference, taking a new entry when that is kNone; false when none can be
// had. An empty text is stored as its terminating zero.
[[nodiscard]] bool SetRuleStr(StrRef& ref, StrTable& strings, std::string_view text);

}  // namespace vantrell
