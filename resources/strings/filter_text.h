// The words that filters are described in.
#pragma once

#include "resources/text.h"

namespace vantrell {

// Supplies the phrases from which a readable description of a filter is put together: summaries in
// parentheses, a negation, a separator and the names of comparisons. The comparisons cover
// numbers, check boxes, text, dates and times, so which of them makes sense depends on the field's
// type.
inline constexpr String kStrAllItems{0, "(All Items)"};
inline constexpr String kStrMultipleFilters{0, "(Multiple Filters)"};
inline constexpr String kStrNewItem{0, "(New Item)"};
inline constexpr String kStrNot{0, "Not"};
// Brings its own spaces, so the parts it joins need none.
inline constexpr String kStrQualSeparator{0, " - "};

inline constexpr String kStrOpLessThan{0, "Less Than"};
inline constexpr String kStrOpGreaterThan{0, "Greater Than"};
inline constexpr String kStrOpEqualTo{0, "Equal To"};
inline constexpr String kStrOpNotEqualTo{0, "Not Equal To"};
inline constexpr String kStrOpChecked{0, "Checked"};
inline constexpr String kStrOpNotChecked{0, "Not Checked"};
inline constexpr String kStrOpContains{0, "Contains"};
inline constexpr String kStrOpDoesNotContain{0, "Doesn't Contain"};
inline constexpr String kStrOpBefore{0, "Before"};
inline constexpr String kStrOpOn{0, "On"};
inline constexpr String kStrOpAfter{0, "After"};
inline constexpr String kStrOpAt{0, "At"};

}  // namespace vantrell
