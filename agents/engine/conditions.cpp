// The conditions of an agent, and what a trigger or condition entry looks at.
#include "agents/engine/moments.h"
#include "agents/engine/rule_engine.h"
#include "agents/log/agent_log.h"
#include "agents/store/rule_store.h"
#include "engine/items/obj_fields.h"
#include "engine/query/filter.h"
#include "engine/schema/attr_texts.h"
#include "engine/schema/class_table.h"
#include "engine/values/date.h"
#include "engine/values/formula.h"
#include "engine/values/number_text.h"
#include "resources/strings/agents.h"
#include "views/store/view_directory.h"

namespace vantrell {
namespace {

// The measured value is on the left and the limit stored in the condition on the right. Less and
// more are strict: against a stored 5, a count of 4 is less, while 5 is neither less nor more and
// holds only for kExactly.
bool Compares(TrigCompare compare, auto value, auto stored) {
  switch (compare) {
    case TrigCompare::kLessThan: return value < stored;
    case TrigCompare::kMoreThan: return value > stored;
    case TrigCompare::kExactly: return value == stored;
  }
  return false;
}

// Fills the entry with the items of the condition's filter; false when they cannot be had.
bool SelectItems(const TrigRec& condition, RuleFireEntry& entry) {
  const std::optional<ClassNum> category = GetRuleTrigClass(condition);
  const std::optional<QualRec> filter = GetRuleTrigQual(condition);
  if (!category || !filter) return false;
  const std::optional<ObjSet> items = BuildQualSet(*filter);
  if (!items) return false;
  // Written only once class, filter and set are all there, so a failure leaves the caller's entry
  // as it was.
  entry = {.valid = true, .category = *category, .item = kNone, .filter = *filter, .items = *items};
  return true;
}

// The entry is filled before the count is compared and stays filled when the comparison fails, so
// the result decides, not entry.valid.
bool HoldsItemCount(int agent, const TrigRec& condition, RuleFireEntry& entry) {
  if (!SelectItems(condition, entry)) {
    LogRuleMsg(agent, kStrLogAlarmFilter);
    return false;
  }
  const auto& count = std::get<ItemCountTrig>(condition.data);
  return Compares(count.compare, entry.items.Count(), count.count);
}

bool HoldsFieldSummary(int agent, const TrigRec& condition, RuleFireEntry& entry) {
  if (!SelectItems(condition, entry)) {
    LogRuleMsg(agent, kStrLogSummaryFilter);
    return false;
  }
  const auto& summary = std::get<FieldSummaryTrig>(condition.data);
  // Whatever is not an average is summed.
  const Total kind =
      summary.summary == FieldSummaryTrig::Summary::kAverage ? Total::kAverage : Total::kSum;
  const std::optional<FldTotal> total = SumObjFld(entry.category, summary.field, entry.items, kind);
  const std::optional<bool> currency = IsCurrencySummary(entry.category, summary.field);
  // The limit is stored as text and must be read the way the field is. An unknown currency state
  // falls through to the plain number here, but the check below rejects it before the value is
  // used.
  const ParsedNumber value =
      currency && *currency ? ParseCurrency(summary.value) : ParseNumber(summary.value);
  if (!total || !currency || !value) {
    LogRuleMsg(agent, kStrLogSummaryValue);
    return false;
  }
  return Compares(summary.compare, total->value, *value);
}

// Day and time must both fit, judged from a single reading of the clock. Both ends belong to the
// range: from 540 to 600, minute 600 still holds and 601 does not. The entry is not involved.
bool HoldsTimeInterval(const TimeIntervalTrig& interval) {
  const RuleMoment now = NowMoment();
  const bool onDay = interval.isDateRange
                         ? now.day >= interval.firstDay && now.day <= interval.lastDay
                         : interval.days[Weekday(now.day)];
  const bool atTime =
      interval.allTimes || (now.minute >= interval.startTime && now.minute <= interval.endTime);
  return onDay && atTime;
}

}  // namespace

// Empty means that the formula of a calculated field could not be read, which callers must keep
// apart from a plain false.
std::optional<bool> IsCurrencySummary(ClassNum category, FldNum field) {
  const FldDesc& desc = GetFldDesc(category, field);
  if (desc.type == FldType::kCurrency) return true;
  if (desc.type != FldType::kCalculation) return false;
  const std::optional<std::string> formula = ReadClassRes(category, field);
  if (!formula) return std::nullopt;
  return IsCurrencyCalc(*formula, GetClassFlds(category));
}

// A view, when the entry names one, takes precedence over the entry's own class. A view that is
// not in the directory gives no class rather than falling back.
std::optional<ClassNum> GetRuleTrigClass(const TrigRec& entry) {
  if (entry.view == kNone) {
    if (entry.category == kNone) return std::nullopt;
    return entry.category;
  }
  const ViewDirEntry* view = FindViewDirEntry(entry.view);
  if (!view) return std::nullopt;
  return view->category();
}

// Follows the same precedence as GetRuleTrigClass, so class and filter come from the same source.
std::optional<QualRec> GetRuleTrigQual(const TrigRec& entry) {
  if (entry.view == kNone) return entry.filter;
  const ViewDirEntry* view = FindViewDirEntry(entry.view);
  if (!view) return std::nullopt;
  return view->filter;
}

// The condition is read from the store on each test, by its index; index 0 is the trigger that
// ArmRule loads.
bool TestRuleCond(int agent, int condition, RuleFireEntry& entry) {
  const std::optional<TrigRec> trig = ReadRuleTrig(agent, condition);
  if (!trig) {
    LogRuleMsg(agent, kStrLogNoTriggerMemory);
    return false;
  }
  switch (trig->Type()) {
    // An empty condition does not hold the agent back.
    case TrigType::kEmpty: return true;
    case TrigType::kItemCount: return HoldsItemCount(agent, *trig, entry);
    case TrigType::kFieldSummary: return HoldsFieldSummary(agent, *trig, entry);
    case TrigType::kTimeInterval: return HoldsTimeInterval(std::get<TimeIntervalTrig>(trig->data));
    // The remaining types describe events, which have no state to test, so as a condition they
    // fail.
    default: return false;
  }
}

}  // namespace vantrell
