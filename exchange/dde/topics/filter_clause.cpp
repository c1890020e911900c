// Reads the arguments of ViewFilter from the second on.
#include <algorithm>

#include "engine/query/filter_text.h"
#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "engine/schema/link_table.h"
#include "exchange/dde/topics/handlers.h"
#include "resources/strings/common.h"
#include "resources/strings/items.h"

namespace vantrell {
namespace {

using enum QualOp;

// In the order of their names in ReadFilterClause().
enum ClauseKind { kToItem, kToField, kToSecondItem, kOwnField };

constexpr size_t kKindPosition = 2;
constexpr size_t kNotPosition = 3;
constexpr size_t kFirstDetail = 4;

// An empty list marks a type that cannot be filtered on. The list for texts also tells
// ReadFieldTest() which types take a case argument, so another type given the same list would take
// one too.
std::vector<QualOp> OperatorsOf(FldType type) {
  switch (type) {
    case FldType::kText:
    case FldType::kTelephone:
    case FldType::kName: return {kEqualTo, kContains, kDoesNotContain};
    case FldType::kNumber:
    case FldType::kCurrency:
    case FldType::kCalculation: return {kLessThan, kGreaterThan, kEqualTo, kNotEqualTo};
    case FldType::kDate: return {kBefore, kOn, kAfter};
    case FldType::kTime: return {kBefore, kAfter, kAt};
    case FldType::kRadioGroup: return {kEqualTo, kNotEqualTo};
    case FldType::kCheckBox: return {kChecked, kNotChecked};
    default: return {};
  }
}

// A name is accepted whether or not it suits the type, so that the caller can report
// kDdeWrongOperator for a known but unsuitable one, while an unknown word gives its position. The
// loop needs the codes from kLessThan to kAt to be consecutive.
QualOp ReadOperator(DdeArgs& args, size_t position, FldType type) {
  if (type == FldType::kCheckBox) {
    if (args.Is(position, kStrYes) || args.Is(position, kStrTrue)) return kChecked;
    if (args.Is(position, kStrNo) || args.Is(position, kStrFalse)) return kNotChecked;
  }
  for (int code = static_cast<int>(kLessThan); code <= static_cast<int>(kAt); ++code) {
    const auto op = static_cast<QualOp>(code);
    if (args.Is(position, GetQualOpName(op))) return op;
  }
  args.Check(false, BadArgument(position));
  return kNoOp;
}

// Expects one of the three text operators; whatever else comes in leaves as
// kDoesNotContainMatchCase.
QualOp MatchingCase(QualOp op) {
  if (op == kEqualTo) return kEqualToMatchCase;
  return op == kContains ? kContainsMatchCase : kDoesNotContainMatchCase;
}

// The field, the operator, the value, and for a text "CS" or nothing.
void ReadFieldTest(DdeArgs& args, size_t start, ClassNum category, QualCond& clause) {
  const size_t operatorAt = start + 1;
  const size_t valueAt = start + 2;
  const size_t caseAt = start + 3;
  args.Require(operatorAt);
  clause.field = args.Field(start, category);
  const FldType type = GetFldDesc(category, clause.field).type;
  const std::vector<QualOp> allowed = OperatorsOf(type);
  args.Check(!allowed.empty(), kDdeWrongFieldType);
  clause.op = ReadOperator(args, operatorAt, type);
  args.Check(std::ranges::count(allowed, clause.op) > 0, kDdeWrongOperator);
  if (type == FldType::kCheckBox) return;

  args.Require(valueAt);
  clause.value = args.Text(valueAt, kMaxQualValue);
  if (type == FldType::kRadioGroup) {
    const FldNum button = FindRadioBtn(GetClassFlds(category), clause.field, clause.value);
    args.Check(button != kNone, BadArgument(valueAt));
    // The clause holds the button's number as one character, not the button's name.
    clause.value = {static_cast<char>(button)};
  } else if (allowed == OperatorsOf(FldType::kText)) {
    // The argument must be present even when case does not matter; it is then empty.
    args.Require(caseAt);
    if (args.Choice(caseAt, {"", "CS"}) > 0) clause.op = MatchingCase(clause.op);
  }
}

}  // namespace

QualCond ReadFilterClause(DdeArgs& args, ClassNum category) {
  const int spelling =
      args.Choice(kKindPosition, {"Connection To Item", "CTI", "Connection To Category Field",
                                  "CTCF", "Connection To Category To Item", "CTCTI", "Field", "F"});
  // Each kind has a long and a short spelling side by side: "CTCF" is word 3, and 3 / 2 gives 1,
  // kToField.
  const int kind = spelling / 2;
  QualCond clause{.negated = args.Choice(kNotPosition, {"", "Not"}) > 0};

  size_t position = kFirstDetail;
  // A connection uses two positions and moves `category` to its target, so later lookups happen
  // there. For "CTCTI" the position goes 4, 6, 8 and the item is argument 8; for "F" it stays 4,
  // with the operator at 5 and the value at 6.
  const auto followConnection = [&] {
    args.Require(position + 1);
    const LinkNum end = args.Connection(position, category);
    category = GetLinkDef(end).target;
    position += 2;
    return end;
  };
  if (kind != kOwnField) clause.link = followConnection();
  if (kind == kToSecondItem) clause.secondLink = followConnection();
  if (args.fault()) return clause;

  if (kind == kOwnField || kind == kToField) {
    ReadFieldTest(args, position, category, clause);
  } else {
    args.Require(position);
    clause.item = args.Item(position, category);
  }
  return clause;
}

}  // namespace vantrell
