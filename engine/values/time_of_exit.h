// When the program last left the open database. Kept in its data.ini, the same in every locale.
#pragma once

#include <optional>

#include "engine/types.h"

namespace vantrell {

struct TimeOfExit {
  DayNum day = kNoDate;
  MinOfDay time = kNoTime;

  bool operator==(const TimeOfExit&) const = default;
};

std::optional<TimeOfExit> ReadTimeOfExit();
bool WriteTimeOfExit(const TimeOfExit& exit);

}  // namespace vantrell
