// A run of days, with both of its ends.
#pragma once

#include "engine/types.h"

namespace vantrell {

struct DayRange {
  DayNum from = kNoDate;
  DayNum to = kNoDate;

  bool operator==(const DayRange&) const = default;
};

}  // namespace vantrell
