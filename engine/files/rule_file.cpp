/*
 * Stores each agent as three numbered records in one record store, and edits the texts that an
 * agent's record refers to by entry number. ReadRule() rebuilds the string table from its two
 * blocks, and WriteRuleRecs() stores them again. SetRuleStr() changes memory only, so its result
 * lasts once the agent is written.
 */
#include "engine/files/rule_file.h"

namespace vantrell {
namespace {

enum RulePart { kRuleRecPart, kIndexBlockPart, kDataBlockPart, kRuleParts };

// Agent 2 has records 6, 7 and 8. The order of the enum is thus part of the stored format.
int RecordOf(int rule, RulePart part) {
  return rule * kRuleParts + part;
}

}  // namespace

DataStore RuleStore() {
  return {std::string(kRuleFile), kRuleFileShape};
}

std::optional<Rule> ReadRule(int n) {
  const DataStore store = RuleStore();
  const std::optional<Bytes> bytes = store.ReadRec(RecordOf(n, kRuleRecPart));
  const std::optional<RuleRec> record = bytes ? DecodeRecord<RuleRec>(*bytes) : std::nullopt;
  if (!record || !record->InUse()) return std::nullopt;

  const std::optional<Bytes> index = store.ReadRec(RecordOf(n, kIndexBlockPart));
  const std::optional<Bytes> data = store.ReadRec(RecordOf(n, kDataBlockPart));
  if (!index || !data) return std::nullopt;
  // An index record without bytes gives the agent a fresh table and is no failure.
  const std::optional<StrTable> strings =
      index->empty() ? StrTable() : StrTable::FromBlocks(*index, *data);
  if (!strings) return std::nullopt;
  return Rule{*record, *strings};
}

bool WriteRuleRecs(int n, const Rule& rule) {
  const DataStore store = RuleStore();
  return store.WriteRec(RecordOf(n, kDataBlockPart), rule.strings.DataBlock()) &&
         store.WriteRec(RecordOf(n, kIndexBlockPart), rule.strings.IndexBlock()) &&
         store.WriteRec(RecordOf(n, kRuleRecPart), EncodeRecord(rule.record));
}

std::string GetRuleStr(StrRef ref, const StrTable& strings) {
  return ref == kNone ? std::string() : strings.GetText(ref);
}

bool SetRuleStr(StrRef& ref, StrTable& strings, std::string_view text) {
  const std::optional<int> slot = ref == kNone ? strings.AddStrSlot() : ref;
  if (!slot || !strings.SetText(*slot, text)) return false;
  // Set last, so that a failed store leaves the reference as it was.
  ref = *slot;
  return true;
}

}  // namespace vantrell
