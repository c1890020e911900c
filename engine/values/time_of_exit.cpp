#include "engine/values/time_of_exit.h"

#include <array>

#include "engine/settings/ini_files.h"
#include "engine/values/date.h"
#include "engine/values/scan.h"
#include "engine/values/time_of_day.h"
#include "platform/os/format.h"

namespace vantrell {
namespace {

std::string FormatDateMMDDYY(DayNum day) {
  const DateRec date = DayNumToDate(day);
  return day == kNoDate ? "" : Format("%02d/%02d/%02d", date.month, date.day, date.year % 100);
}

std::string FormatTimeHHMM(MinOfDay time) {
  return Format("%02d:%02d", time / kMinutesPerHour, time % kMinutesPerHour);
}

// The year with these last digits that is nearest to the present one. The year window
// of the preferences is for typed dates, and need not even hold today.
int RecentYear(int year) {
  if (year >= 100) return year;
  const int latest = GetTodayDate().year + 50;
  return latest - (latest - year) % 100;
}

}  // namespace

std::optional<TimeOfExit> ReadTimeOfExit() {
  const std::string text = DataIni(kStrSectionSavedState).Text(kStrKeyTimeOfExit);
  if (text.find(';') == text.npos) return std::nullopt;
  std::string_view rest = text;
  std::array<int, 5> numbers{};
  for (int& number : numbers) {
    number = LeadingInt(scan::TakeDigits(rest));
    if (!rest.empty()) rest.remove_prefix(1);
  }
  const auto [month, day, year, hour, minute] = numbers;
  const DayNum exitDay = DateToDayNum({month, day, RecentYear(year)});
  if (exitDay == kNoDate || hour > kHoursPerDay || minute >= kMinutesPerHour) return std::nullopt;
  return TimeOfExit{exitDay, hour * kMinutesPerHour + minute};
}

bool WriteTimeOfExit(const TimeOfExit& exit) {
  return DataIni(kStrSectionSavedState)
      .SetText(kStrKeyTimeOfExit, FormatDateMMDDYY(exit.day) + ";" + FormatTimeHHMM(exit.time));
}

}  // namespace vantrell
