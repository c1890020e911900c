// The formulas of calculated fields. A user types "[Price]*[Quantity]"; the coded form that is
// stored has one byte, 96 + slot, for each field, and "$" for the locale's currency symbol.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/records/fld_desc.h"
#include "resources/text.h"

namespace vantrell {

inline constexpr size_t kMaxCodedFormula = 20;

struct CodedFormula {
  std::string coded;
  const Message* fault = nullptr;  // Why the formula is refused,
  std::string argument;            // and what fills that message's "%s".
};

CodedFormula EncodeCalcExpr(const FldTable& fields, std::string_view typed);
std::string DecodeCalcExpr(const FldTable& fields, std::string_view coded);

// The slots that a formula names, in its order.
std::vector<FldNum> CalcRefs(std::string_view coded);
// True when it names a currency field or holds a currency symbol or a decimal separator.
bool IsCurrencyCalc(std::string_view coded, const FldTable& fields);

// A field's value in stored form (minor units, day number, minutes); nothing when it has none.
using CalcOperands = std::function<std::optional<int32_t>(FldNum)>;

// In minor units when IsCurrencyCalc(), else a whole number. Nothing for an empty or faulty
// formula, a missing operand, a division by zero or a result that does not fit.
std::optional<int32_t> EvalFormula(std::string_view coded, const FldTable& fields,
                                   const CalcOperands& operands);

// Arithmetic without fields, as typed into a Number or (with `decimals`) a Currency field.
// Nothing in the same cases.
std::optional<int32_t> EvalCalcExpr(std::string_view text, bool decimals);

}  // namespace vantrell
