// Times of day, and their texts by the locale's clock.
#pragma once

#include <string>
#include <string_view>

#include "engine/types.h"

namespace vantrell {

inline constexpr int kMinutesPerHour = 60;
inline constexpr int kHoursPerDay = 24;
inline constexpr int kHoursPerHalfDay = 12;
inline constexpr int kMinutesPerDay = kMinutesPerHour * kHoursPerDay;
inline constexpr MinOfDay kNoon = kHoursPerHalfDay * kMinutesPerHour;

MinOfDay GetNowMinutes();

// 0 to 1439, or kNoTime. `afternoon` counts only on a 12-hour clock.
MinOfDay MakeMinutes(int hour, int minute, bool afternoon);

struct ParsedTime {
  MinOfDay minutes = kNoTime;  // "24:00" gives 1440.
  bool halfAssumed = false;    // Midnight by name, or no AM or PM text on a 12-hour clock.
};

// Also takes "noon", "midnight" and "now" with their synonyms. Without a suffix, hours 1 to 6 of
// a 12-hour clock are in the afternoon. An empty or invalid text gives kNoTime.
ParsedTime ParseTimeText(std::string_view typed);
MinOfDay TimeTextToMinutes(std::string_view text);

// Empty for kNoTime.
std::string FormatTime(MinOfDay time);
// With the AM or PM text cut to `suffixLength` characters.
std::string FormatTimeShort(MinOfDay time, int suffixLength);

}  // namespace vantrell
