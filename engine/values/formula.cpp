/*
 * Turns a typed formula into its stored bytes and back, and computes its result. Encoding swaps
 * names and symbols for single bytes, then passes the result through a trial run of Calculate(),
 * the function that later computes it. Decoding and evaluation look each slot up in the caller's
 * field table anew, so a renamed field shows its present name. Symbols, separators and decimals
 * come from the shared Intl record.
 */
#include "engine/values/formula.h"

#include "engine/values/calculator.h"
#include "engine/values/intl.h"
#include "engine/values/scan.h"
#include "resources/messages/formula.h"
#include "resources/strings/common.h"

namespace vantrell {
namespace {

CodedFormula Refused(const Message& fault, std::string_view argument = {}) {
  return {.fault = &fault, .argument = std::string(argument)};
}

bool IsOperand(const FldDesc& desc) {
  return desc.InUse() && HasProperty(desc.type, kTypeOperand);
}

// The comparison is exact, and the lowest slot wins when two operands share a name. A field of
// that name whose type is no operand is passed over, so its formula is refused as naming a bad
// label.
FldNum FindOperand(const FldTable& fields, std::string_view name) {
  for (FldNum field = kNameFld; field < kFldSlots; ++field) {
    if (IsOperand(fields[field]) && fields[field].name == name) return field;
  }
  return kNone;
}

CodedFormula CheckCoded(const std::string& coded) {
  // The limit counts coded bytes: "[Price]*[Quantity]" has 18 characters but takes only 3.
  if (coded.size() > kMaxCodedFormula) return Refused(kMsgFormulaTooLong);
  const bool hasSymbol = coded.find(kNeutralCurrencySym) != coded.npos;
  // Without a currency symbol, "2.5*[Quantity]" is refused, even if another part names a currency
  // field.
  if (!hasSymbol && coded.find(Intl.decimalSep) != coded.npos) return Refused(kMsgFormulaNotWhole);
  // Each field counts as 1 here, so the check needs no item's values.
  const CalcSetup trial{.decimals = hasSymbol ? Intl.currencyDigits : 0,
                        .operand = [](FldNum) { return CalcOperand{1}; },
                        .checkOnly = true};
  return Calculate(coded, trial) ? CodedFormula{coded} : Refused(kMsgFormulaInvalid);
}

}  // namespace

CodedFormula EncodeCalcExpr(const FldTable& fields, std::string_view typed) {
  std::string coded;
  while (!typed.empty()) {
    if (scan::Take(typed, '[')) {
      const std::string_view name = scan::TakeWhile(typed, [](char c) { return c != ']'; });
      if (!scan::Take(typed, ']') || name.size() > kMaxSchemaName)
        return Refused(kMsgFormulaInvalid);
      const FldNum field = FindOperand(fields, name);
      if (field == kNone) return Refused(kMsgFormulaBadLabel, name);
      coded += FieldCode(field);
    } else if (scan::Take(typed, Intl.currencySym)) {
      coded += kNeutralCurrencySym;
    } else if (static_cast<uint8_t>(typed.front()) >= kFieldCodeBase) {
      return Refused(kMsgFormulaInvalid);
    } else {
      coded += typed.front();
      typed.remove_prefix(1);
    }
  }
  return CheckCoded(coded);
}

std::string DecodeCalcExpr(const FldTable& fields, std::string_view coded) {
  std::string typed;
  for (const char c : coded) {
    // A slot no longer in use still gets its brackets, with a placeholder for the name.
    if (const FldNum field = CodedField(c); field != kNone) {
      typed += '[' + (fields[field].InUse() ? fields[field].name : kStrNone.str()) + ']';
    } else if (c == kNeutralCurrencySym && !Intl.currencySym.empty()) {
      typed += Intl.currencySym;
    } else {
      typed += c;
    }
  }
  return typed;
}

std::vector<FldNum> CalcRefs(std::string_view coded) {
  std::vector<FldNum> refs;
  for (const char c : coded) {
    // A field named twice is listed twice.
    if (CodedField(c) != kNone) refs.push_back(CodedField(c));
  }
  return refs;
}

bool IsCurrencyCalc(std::string_view coded, const FldTable& fields) {
  return std::ranges::any_of(coded, [&](char c) {
    if (CodedField(c) != kNone) return fields[CodedField(c)].Is(FldType::kCurrency);
    // Only the first character of the locale's symbol is compared, since the test sees one
    // character at a time.
    return c == kNeutralCurrencySym || c == Intl.decimalSep || Intl.currencySym.starts_with(c);
  });
}

std::optional<int32_t> EvalFormula(std::string_view coded, const FldTable& fields,
                                   const CalcOperands& operands) {
  const auto operand = [&](FldNum field) -> std::optional<CalcOperand> {
    // The type is checked again because the field may have changed since the formula was stored;
    // the caller is asked only for a field that still is an operand.
    const std::optional<int32_t> value = IsOperand(fields[field]) ? operands(field) : std::nullopt;
    if (!value) return std::nullopt;
    return CalcOperand{*value, fields[field].Is(FldType::kCurrency)};
  };
  return Calculate(coded, {IsCurrencyCalc(coded, fields) ? Intl.currencyDigits : 0, operand});
}

std::optional<int32_t> EvalCalcExpr(std::string_view text, bool decimals) {
  return Calculate(text, {.decimals = decimals ? Intl.currencyDigits : 0});
}

}  // namespace vantrell
