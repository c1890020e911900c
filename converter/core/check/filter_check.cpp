// The check of a filter, and of the auto assignment rules.
#include "converter/core/check/checker.h"
#include "converter/core/pred/settings.h"

namespace vantrell::converter {
namespace {

std::vector<QualOp> OperatorsFor(FldType type) {
  using enum QualOp;
  switch (type == kLetterType ? FldType::kDataFile : type) {
    case FldType::kText:
    case FldType::kTelephone:
    case FldType::kName:
    case FldType::kDataFile:
      return {kEqualTo,          kContains,          kDoesNotContain,
              kEqualToMatchCase, kContainsMatchCase, kDoesNotContainMatchCase};
    case FldType::kNumber:
    case FldType::kCurrency:
    case FldType::kCalculation:
    case FldType::kSequence: return {kLessThan, kGreaterThan, kEqualTo, kNotEqualTo};
    case FldType::kDate: return {kBefore, kOn, kAfter};
    case FldType::kRadioGroup: return {kEqualTo, kNotEqualTo};
    case FldType::kCheckBox: return {kChecked, kNotChecked};
    case FldType::kTime: return {kBefore, kAfter, kAt};
    default: return {};
  }
}

// The category at which an end arrives; kNone unless it is live and starts at `from`.
ClassNum FollowLink(const PredSchema& schema, ClassNum from, LinkNum end) {
  const PredLinkDef& def = schema.Link(end);
  return def.IsLive() && def.source == from ? def.target : kNone;
}

// A category without a file of names, as a merged one is, tells nothing of its items.
bool MayBeItem(const Checker& check, ClassNum category, ObjNum item) {
  if (check.liveItems.contains(category)) return check.IsLiveItem(category, item);
  return item >= 0 && item < check.schema.Capacity(category);
}

bool IsSoundCond(const Checker& check, ClassNum category, const QualCond& cond) {
  if (cond.link == kNone && cond.field == kNone) return true;
  if (cond.link != kNone) category = FollowLink(check.schema, category, cond.link);
  if (cond.field != kNone) {
    const PredFldDesc& desc = check.schema.Class(category).Field(cond.field);
    return IsLive(desc.name) && std::ranges::count(OperatorsFor(desc.type), cond.op) > 0;
  }
  if (cond.secondLink != kNone) category = FollowLink(check.schema, category, cond.secondLink);
  return MayBeItem(check, category, cond.item);
}

}  // namespace

bool CheckPredFilter(const Checker& check, QualRec& filter) {
  if (!check.schema.Class(filter.category).IsLive()) return false;
  for (Connector& connector : filter.connectors) {
    if (connector != Connector::kOr) connector = Connector::kAnd;
  }
  for (QualCond& cond : filter.conds) {
    if (!IsSoundCond(check, filter.category, cond)) cond = {};
  }
  return true;
}

bool CheckRuleFile(Checker& check) {
  return check.CheckTable<PredAutoRule>(kAutoRuleFile, [&](PredAutoRule& rule, int) {
    if (!IsLive(rule.name)) return;
    const ClassNum target = FollowLink(check.schema, rule.filter.category, rule.link);
    if (!check.IsLiveItem(target, rule.item) || !CheckPredFilter(check, rule.filter)) {
      rule.name = kDeletedName;
    }
  });
}

}  // namespace vantrell::converter
