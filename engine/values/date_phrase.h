// Dates said in English: "next friday", "3 weeks ago", "the second monday of may".
#pragma once

#include <optional>
#include <string_view>

#include "engine/values/date.h"

namespace vantrell {

// A day that the phrase names outright may not exist in its year ("feb 29"): the caller checks,
// since it may not want the year.
std::optional<DateRec> ParseDatePhrase(std::string_view text);

// Numbers as typed in the locale's date order. A year below 100 is placed by the year window.
DateRec DateInOrder(int first, int second, int third);
DateRec MonthDayInOrder(int first, int second, int year);

}  // namespace vantrell
