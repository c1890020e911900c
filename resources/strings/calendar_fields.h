// The names of the fields that a calendar takes for an item's date and times.
#pragma once

#include "resources/text.h"

namespace vantrell {

inline constexpr String kStrDateFld{755, "Date"};
inline constexpr String kStrStartTimeFld{756, "Start Time"};
inline constexpr String kStrEndTimeFld{757, "End Time"};

}  // namespace vantrell
