/*
 * Puts a filter into words, in detail only if it has a single condition. MakeQualDesc lets
 * GetQualKind sort out the empty and multiple ones, which get fixed texts. A test of the
 * category's own field is worded by DescribeQualCond and a connection to a named item by
 * MakeLinkCondText, and both end in MakeCondText, which adds the category's name, the brackets and
 * the Not.
 */
#include "engine/query/filter_text.h"

#include <algorithm>

#include "engine/items/obj_names.h"
#include "engine/schema/class_table.h"
#include "engine/schema/link_table.h"
#include "platform/os/format.h"
#include "resources/strings/filter_text.h"

namespace vantrell {
namespace {

bool IsDescribed(const QualCond& cond) {
  return cond.link != kNone || cond.field != kNone;
}

std::string Joined(std::string_view first, std::string_view second) {
  return std::string(first).append(kStrQualSeparator.text).append(second);
}

std::string WithClassName(ClassNum category, std::string_view text) {
  return Format("%s %s", GetClassEntry(category).name, text);
}

std::string MakeCondText(ClassNum category, bool negated, const std::string& text) {
  return WithClassName(category, "(" + (negated ? Joined(kStrNot, text) : text) + ")");
}

}  // namespace

QualKind GetQualKind(const QualRec& qual) {
  const auto count = std::ranges::count_if(qual.conds, IsDescribed);
  if (count == 0) return QualKind::kEmpty;
  const bool simple =
      count == 1 && std::ranges::find_if(qual.conds, IsDescribed)->secondLink == kNone;
  return simple ? QualKind::kSimple : QualKind::kMultiple;
}

std::string_view GetQualOpName(QualOp op) {
  switch (op) {
    case QualOp::kLessThan: return kStrOpLessThan;
    case QualOp::kGreaterThan: return kStrOpGreaterThan;
    case QualOp::kEqualTo:
    // The forms that match case share a name with those that do not, so the text does not show the
    // difference.
    case QualOp::kEqualToMatchCase: return kStrOpEqualTo;
    case QualOp::kNotEqualTo: return kStrOpNotEqualTo;
    case QualOp::kChecked: return kStrOpChecked;
    case QualOp::kNotChecked: return kStrOpNotChecked;
    case QualOp::kContains:
    case QualOp::kContainsMatchCase: return kStrOpContains;
    case QualOp::kDoesNotContain:
    case QualOp::kDoesNotContainMatchCase: return kStrOpDoesNotContain;
    case QualOp::kBefore: return kStrOpBefore;
    case QualOp::kOn: return kStrOpOn;
    case QualOp::kAfter: return kStrOpAfter;
    case QualOp::kAt: return kStrOpAt;
    default: return {};
  }
}

std::string DescribeQualCond(ClassNum category, const QualCond& cond) {
  // The field number belongs to the connection's target, so both lookups of descriptions below
  // must use that category.
  if (cond.link != kNone) category = GetLinkDef(cond.link).target;
  const FldDesc& desc = GetFldDesc(category, cond.field);
  const std::string test = Joined(desc.name, GetQualOpName(cond.op));
  // The operator already says whether the box is checked, so no value follows.
  if (desc.Is(FldType::kCheckBox)) return test;
  // A radio group's value holds the field number of the chosen button in its first character, so
  // the button's name is shown in its place.
  if (desc.Is(FldType::kRadioGroup)) return Joined(test, GetFldDesc(category, cond.value[0]).name);
  return Joined(test, cond.value);
}

std::string MakeLinkCondText(ClassNum category, LinkNum end, ObjNum item, bool negated) {
  const std::string target =
      item == kNone ? kStrNewItem.str() : GetObjDispName(GetLinkDef(end).target, item);
  return MakeCondText(category, negated, Joined(GetLinkName(end), target));
}

std::string MakeQualDesc(const QualRec& qual) {
  const QualKind kind = GetQualKind(qual);
  if (kind == QualKind::kEmpty) return WithClassName(qual.category, kStrAllItems);
  // At least one condition is described here, since the empty kind has returned.
  const QualCond& cond = *std::ranges::find_if(qual.conds, IsDescribed);
  if (kind == QualKind::kSimple && cond.link == kNone) {
    return MakeCondText(qual.category, cond.negated, DescribeQualCond(qual.category, cond));
  }
  // A single condition that tests a field across a connection fits neither form, and falls through
  // to the text for multiple filters.
  if (kind == QualKind::kSimple && cond.field == kNone) {
    return MakeLinkCondText(qual.category, cond.link, cond.item, cond.negated);
  }
  return WithClassName(qual.category, kStrMultipleFilters);
}

}  // namespace vantrell
