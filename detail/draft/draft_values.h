// What the texts of a draft stand for: their values, their faults, and what is calculated from
// them.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "detail/draft/obj_draft.h"
#include "resources/text.h"

namespace vantrell {

struct FldValue {
  int32_t value = 0;              // In stored form; kNoTime for an empty time.
  bool halfAssumed = false;       // A time without AM or PM.
  const String* fault = nullptr;  // Why the text stands for no value.
};

// For a number, currency, sequence number, date or time field.
FldValue ParseDraftFld(const ObjDraft& draft, FldNum field);

// The result of a calculation field as it is shown, or "(unavailable)".
std::string RecalcFld(const ObjDraft& draft, FldNum field);
bool IsCalcOperand(const ObjDraft& draft, FldNum field);

// Replaces arithmetic typed into a number or currency field by its result, or by "?".
void EvalDraftExpr(ObjDraft& draft, FldNum field);

}  // namespace vantrell
