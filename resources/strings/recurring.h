// The words of recurrence rules and series.
#pragma once

#include "resources/text.h"

namespace vantrell {

inline constexpr String kStrRuleWeekday{311, "weekday"};
inline constexpr String kStrRuleDay{313, "day"};
inline constexpr String kStrRuleLast{782, "Last"};
inline constexpr String kStrChangeOneOrMany{
    953,
    "Select 'One' to apply changes to only this item.  Select 'Many' to change a range of related "
    "recurring items."};

}  // namespace vantrell
