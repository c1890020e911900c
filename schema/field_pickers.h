// Asking the user for a field, of a category or of one that it is connected to.
#pragma once

#include <optional>
#include <vector>

#include "engine/records/fld_desc.h"

namespace vantrell {

// Entries that are offered beside the fields.
inline constexpr FldNum kPickCategory = -10;
inline constexpr FldNum kPickDate = -11;
inline constexpr FldNum kPickTime = -12;

struct PickedFld {
  FldNum field = kNone;     // A slot, or one of the entries above.
  FldNum indirect = kNone;  // With a connection field: the field of the connected category.
};

// For a merge code: any field that has a text, directly or through a connection.
std::optional<PickedFld> PickFld(const FldTable& fields);

// For a formula: a field that can be an operand, or kNone.
FldNum PickCalcFld(const FldTable& fields);

// For a report column: a field of a connection's target category other than `excluded`, or kNone.
FldNum PickIndirectFld(LinkNum end, const std::vector<FldNum>& excluded);

}  // namespace vantrell
