/*
 * Converts between clock texts and minutes since midnight, with the separator, the AM and PM texts
 * and the 12- or 24-hour clock read from Intl at each call. ParseTimeText tries the named times
 * first; then TakeHalf cuts off the suffix, ReadClock splits the remainder into hour and minute,
 * and PlaceInDay settles the half of the day. The order matters, because ReadClock rejects a text
 * with anything left behind the time.
 */
#include "engine/values/time_of_day.h"

#include <initializer_list>
#include <optional>

#include "engine/values/intl.h"
#include "engine/values/scan.h"
#include "platform/os/clock.h"
#include "platform/os/format.h"

namespace vantrell {
namespace {

constexpr int kLastAssumedAfternoonHour = 6;
constexpr size_t kMaxDigits = 2;

enum class Half { kUnsaid, kMorning, kAfternoon };

struct ClockReading {
  int hour = 0;
  int minute = 0;
};

bool IsOneOf(std::string_view text, std::initializer_list<std::string_view> words) {
  return std::ranges::any_of(words,
                             [&](std::string_view word) { return EqualsNoCase(text, word); });
}

// A PM text without an AM text, such as "Uhr", follows every time and says nothing of the half.
bool SuffixIsOrnament() {
  return Intl.clock24 && Intl.amText.empty();
}

bool TakeSuffix(std::string& text, std::string_view setting) {
  // Spaces around the setting are ignored, so that both "3PM" and "3 PM" match.
  const std::string suffix = TrimSpace(setting);
  if (suffix.empty() || text.size() < suffix.size()) return false;
  const size_t start = text.size() - suffix.size();
  if (!EqualsNoCase(text.substr(start), suffix)) return false;
  text = TrimTrailingSpace(Left(text, start));
  return true;
}

Half TakeHalf(std::string& text) {
  if (TakeSuffix(text, Intl.amText)) return Half::kMorning;
  // The suffix is cut off before the ornament test, so "Uhr" is removed although it yields
  // kUnsaid.
  return TakeSuffix(text, Intl.pmText) && !SuffixIsOrnament() ? Half::kAfternoon : Half::kUnsaid;
}

std::optional<ClockReading> ReadClock(std::string_view rest) {
  // Where there is a separator, an empty text would otherwise pass the checks below, as the
  // minutes default to "00".
  if (rest.empty()) return std::nullopt;
  std::string_view hours = scan::TakeDigits(rest);
  std::string_view minutes = "00";
  if (Intl.timeSep == 0) {
    // Without a separator the last two digits are the minutes: "930" gives 9 and 30.
    if (hours.size() < kMaxDigits) return std::nullopt;
    minutes = hours.substr(hours.size() - kMaxDigits);
    hours.remove_suffix(kMaxDigits);
  } else if (scan::Take(rest, Intl.timeSep)) {
    minutes = scan::TakeDigits(rest);
    const bool hasSeconds = scan::Take(rest, Intl.timeSep);
    if (hasSeconds) scan::TakeWhile(rest, [](char c) { return IsDigit(c) || c == '.'; });
  }
  if (!rest.empty() || hours.size() > kMaxDigits || minutes.size() != kMaxDigits) {
    return std::nullopt;
  }
  return ClockReading{LeadingInt(hours), LeadingInt(minutes)};
}

ParsedTime PlaceInDay(ClockReading reading, Half half) {
  auto [hour, minute] = reading;
  // An hour above 12 is read by the 24-hour clock even where the locale uses 12 hours, so "15:00"
  // needs no suffix.
  const bool twelveHour = !Intl.clock24 && hour <= kHoursPerHalfDay;
  if (minute >= kMinutesPerHour || hour * kMinutesPerHour + minute > kMinutesPerDay) return {};
  if (half == Half::kMorning && hour > kHoursPerHalfDay) return {};
  if (half == Half::kAfternoon && twelveHour && hour == 0) return {};

  const bool assumed = twelveHour && half == Half::kUnsaid;
  // On a 12-hour clock a bare 3:00 becomes 15:00, while 7:00 stays in the morning and 12:30 stays
  // just after noon.
  const bool afternoon = assumed ? hour <= kLastAssumedAfternoonHour : half == Half::kAfternoon;
  if (afternoon && hour >= 1 && hour < kHoursPerHalfDay) hour += kHoursPerHalfDay;
  if (half == Half::kMorning && hour == kHoursPerHalfDay) hour = 0;
  return {hour * kMinutesPerHour + minute, assumed};
}

}  // namespace

MinOfDay GetNowMinutes() {
  const os::LocalTime now = os::Now();
  return now.hour * kMinutesPerHour + now.minute;
}

MinOfDay MakeMinutes(int hour, int minute, bool afternoon) {
  if (minute < 0 || minute >= kMinutesPerHour) return kNoTime;
  if (Intl.clock24) {
    return hour >= 0 && hour < kHoursPerDay ? hour * kMinutesPerHour + minute : kNoTime;
  }
  if (hour < 1 || hour > kHoursPerHalfDay) return kNoTime;
  // The remainder turns 12 into 0, so 12:15 AM gives 15 and 12:15 PM gives 735.
  return (afternoon ? kNoon : 0) + hour % kHoursPerHalfDay * kMinutesPerHour + minute;
}

ParsedTime ParseTimeText(std::string_view typed) {
  std::string text = TrimSpace(typed);
  if (IsOneOf(text, {"noon"})) return {kNoon};
  if (IsOneOf(text, {"midnight", "mid-night", "midnite"})) return {0, true};
  if (IsOneOf(text, {"now", "stop", "end", "begin", "start"})) return {GetNowMinutes()};
  const Half half = TakeHalf(text);
  const std::optional<ClockReading> reading = ReadClock(text);
  return reading ? PlaceInDay(*reading, half) : ParsedTime();
}

MinOfDay TimeTextToMinutes(std::string_view text) {
  return ParseTimeText(text).minutes;
}

std::string FormatTime(MinOfDay time) {
  return FormatTimeShort(time, static_cast<int>(std::max(Intl.amText.size(), Intl.pmText.size())));
}

std::string FormatTimeShort(MinOfDay time, int suffixLength) {
  if (time < 0) return {};
  // 24:00, held as 1440, is written as midnight.
  time %= kMinutesPerDay;
  int hour = time / kMinutesPerHour;
  std::string_view suffix;
  if (!Intl.clock24) {
    suffix = time < kNoon ? Intl.amText : Intl.pmText;
    // Maps 0 to 12 and 13 to 1, and leaves 1 to 12 as they are.
    hour = (hour + kHoursPerHalfDay - 1) % kHoursPerHalfDay + 1;
  } else if (SuffixIsOrnament()) {
    suffix = Intl.pmText;
  }
  // With no separator the count of 0 keeps a null character out of the text.
  const std::string separator(Intl.timeSep == 0 ? 0 : 1, Intl.timeSep);
  return Format(Intl.leadingZero ? "%02d%s%02d%s" : "%d%s%02d%s", hour, separator,
                time % kMinutesPerHour, suffix.substr(0, suffixLength));
}

}  // namespace vantrell
