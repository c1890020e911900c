/*
 * Turns the texts of a draft into values in stored form, or into the reason why a text has none.
 * ParseDraftFld chooses the parser by field type, and RecalcFld comes back to it through
 * OperandOf, so a calculation sees the same operand values as the rest of the program. A text that
 * still matches the draft's exact entry is not parsed at all. EvalDraftExpr is the one function
 * here that changes the draft.
 */
#include "detail/draft/draft_values.h"

#include <algorithm>

#include "engine/values/date_text.h"
#include "engine/values/formula.h"
#include "engine/values/number_text.h"
#include "engine/values/time_of_day.h"
#include "platform/os/text.h"
#include "resources/strings/item_window.h"
#include "resources/strings/items.h"
#include "resources/strings/value_reasons.h"

namespace vantrell {
namespace {

// Keeps only a pointer, so `reason` must outlive the result. The callers here pass named string
// constants, not temporaries.
FldValue Faulty(const String& reason) {
  return {.fault = &reason};
}

FldValue FromParsed(const ParsedNumber& parsed, const String& malformed) {
  if (parsed) return {.value = *parsed};
  return Faulty(parsed.status == ParsedNumber::kOutOfRange ? kStrReasonOutOfRange : malformed);
}

bool IsTooLong(const FldDesc& desc, const std::string& text) {
  return std::ssize(text) > desc.maxLength;
}

FldValue ParseTime(const ObjDraft& draft, const FldDesc& desc, const std::string& text) {
  if (text.empty()) return {.value = kNoTime};
  // "Start" stands for the minute kept in the draft, not the present one, so parsing the field
  // again later gives the same time.
  if (EqualsNoCase(text, kStrTimeStart) || EqualsNoCase(text, kStrTimeBegin)) {
    return {.value = draft.startMinutes};
  }
  const ParsedTime time = ParseTimeText(text);
  if (time.minutes == kNoTime || IsTooLong(desc, text)) return Faulty(kStrReasonTime);
  return {.value = time.minutes, .halfAssumed = time.halfAssumed};
}

FldValue ParseDate(const ObjDraft& draft, const FldDesc& desc, const std::string& text) {
  if (IsRecurWord(text)) {
    // A recurrence word is refused for a stored item first, then for a field without
    // kFldRecurring. Otherwise it goes on to ParseDateText like any other text.
    if (!draft.IsNew()) return Faulty(kStrReasonRecurInDetail);
    if (!desc.Has(kFldRecurring)) return Faulty(kStrReasonNotRecurring);
  }
  const std::optional<DateRec> date = ParseDateText(text, desc.Has(kFldMonthDayOnly));
  if (!date || IsTooLong(desc, text)) return Faulty(kStrReasonDate);
  return {.value = DateToDayNum(*date)};
}

std::optional<int32_t> OperandOf(const ObjDraft& draft, FldNum field) {
  const std::string text = draft.TrimmedText(field);
  // ParseDraftFld would give an empty number field the value 0. Here an empty operand has no value
  // instead, so a formula can tell a blank from a typed 0.
  if (text.empty() || IsRecurWord(text)) return std::nullopt;
  const FldValue parsed = ParseDraftFld(draft, field);
  if (parsed.fault != nullptr) return std::nullopt;
  return parsed.value;
}

}  // namespace

FldValue ParseDraftFld(const ObjDraft& draft, FldNum field) {
  // The shown text may say less than the stored value, so it is parsed only after an edit.
  if (const FldText* exact = draft.Exact(field)) return {.value = exact->value};
  const FldDesc& desc = draft.Fields()[field];
  const std::string text = draft.TrimmedText(field);
  // Times branch off before the test for empty text, because an empty time is kNoTime and not the
  // plain 0 of an empty number.
  if (desc.type == FldType::kTime) return ParseTime(draft, desc, text);
  if (text.empty()) return {};
  switch (desc.type) {
    case FldType::kNumber: return FromParsed(ParseNumber(text), kStrReasonNumber);
    case FldType::kCurrency: return FromParsed(ParseCurrency(text), kStrReasonCurrency);
    case FldType::kDate: return ParseDate(draft, desc, text);
    default: return {.value = *ParseNumber(text)};
  }
}

std::string RecalcFld(const ObjDraft& draft, FldNum field) {
  const auto formula = draft.formulas.find(field);
  if (formula == draft.formulas.end()) return kStrUnavailable.str();
  const std::optional<int32_t> result = EvalFormula(
      formula->second, draft.Fields(), [&](FldNum operand) { return OperandOf(draft, operand); });
  if (!result) return kStrUnavailable.str();
  return IsCurrencyCalc(formula->second, draft.Fields()) ? FormatCurrency(*result)
                                                         : FormatNumber(*result);
}

bool IsCalcOperand(const ObjDraft& draft, FldNum field) {
  return std::ranges::any_of(draft.formulas, [field](const auto& formula) {
    return std::ranges::count(CalcRefs(formula.second), field) > 0;
  });
}

void EvalDraftExpr(ObjDraft& draft, FldNum field) {
  const std::string text = draft.TrimmedText(field);
  // Text that still stands for an exact value is left alone, since rewriting it could break the
  // match and lose that value.
  if (text.empty() || draft.Exact(field) != nullptr) return;
  const bool isCurrency = draft.Fields()[field].Is(FldType::kCurrency);
  // An amount in parentheses is negative, which arithmetic would not see.
  const ParsedNumber amount = isCurrency ? ParseCurrency(text) : ParsedNumber();
  // Text in a number field goes straight to EvalCalcExpr. In a currency field it gets there only
  // when ParseCurrency cannot read it as a plain amount.
  const std::optional<int32_t> result = amount ? *amount : EvalCalcExpr(text, isCurrency);
  if (!result) {
    draft.texts.SetText(field, kStrBadExpression);
  } else {
    draft.texts.SetText(field, isCurrency ? FormatCurrency(*result) : std::to_string(*result));
  }
}

}  // namespace vantrell
