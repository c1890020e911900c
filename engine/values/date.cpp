/*
 * Converts between calendar dates and day numbers, where day 1 is 1 January 1905, and does the
 * arithmetic on both. Dates that do not exist become kNoDate on the way to a day number, and
 * kNoDate becomes an empty DateRec on the way back, so a failed step carries through a chain of
 * calls.
 */
#include "engine/values/date.h"

#include <algorithm>
#include <array>

#include "engine/settings/prefs.h"
#include "engine/settings/run_state.h"
#include "platform/os/clock.h"
#include "resources/strings/dates.h"

namespace vantrell {
namespace {

constexpr int kDaysPerFourYears = 1461;
constexpr int kFebruary = 2;

int DaysBeforeYear(int year) {
  // The leap year is the last of each group of four from 1905, so dropping the fraction is exact:
  // 1908 gives 3 * 1461 / 4 = 1095, and 1909 gives 1461.
  return (year - kFirstYear) * kDaysPerFourYears / 4;
}

}  // namespace

int DaysInMonth(int month, int year) {
  static constexpr std::array kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The 0 makes IsValidDate() refuse a bad month, as no day fits in it.
  if (month < 1 || month > kMonthsPerYear) return 0;
  return kDays[month - 1] + (month == kFebruary && year % 4 == 0);
}

DayNum MakeDayNum(int month, int day, int year) {
  int days = DaysBeforeYear(year) + day;
  for (int earlier = 1; earlier < month; ++earlier) days += DaysInMonth(earlier, year);
  return static_cast<DayNum>(days);
}

bool IsValidDate(const DateRec& date) {
  return date.year >= kFirstYear && date.year <= kLastYear && date.day >= 1 &&
         date.day <= DaysInMonth(date.month, date.year);
}

DayNum DateToDayNum(const DateRec& date) {
  return IsValidDate(date) ? MakeDayNum(date.month, date.day, date.year) : kNoDate;
}

DateRec DayNumToDate(DayNum day) {
  if (day == kNoDate) return {};
  // Day 365 gives 1459 / 1461 = 0, still 1905; day 366 gives 1463 / 1461 = 1, so 1906.
  DateRec date{.month = 1, .year = kFirstYear + (4 * day - 1) / kDaysPerFourYears};
  date.day = day - DaysBeforeYear(date.year);
  while (date.day > DaysInMonth(date.month, date.year)) {
    date.day -= DaysInMonth(date.month++, date.year);
  }
  return date;
}

DayNum AddDays(DayNum day, int count) {
  const int64_t sum = int64_t{day} + count;
  return sum < 1 || sum > kLastDay ? kNoDate : static_cast<DayNum>(sum);
}

DateRec AddMonths(DateRec date, int count) {
  // Months are counted from year 0, and the floor of 0 keeps the remainder below from going
  // negative. 31 January 2001 plus 1 gives 24013, which is February 2001, and the day drops to 28.
  const int months = std::max(0, date.year * kMonthsPerYear + date.month - 1 + count);
  date.year = months / kMonthsPerYear;
  date.month = months % kMonthsPerYear + 1;
  date.day = std::min(date.day, DaysInMonth(date.month, date.year));
  return date;
}

int GetMonthDays(const DateRec& date) {
  return IsValidDate(date) ? DaysInMonth(date.month, date.year) : -1;
}

DayNum GetMonthEdgeDay(DayNum day, MonthEdge edge) {
  DateRec date = DayNumToDate(day);
  date.day = edge == MonthEdge::kFirst ? 1 : GetMonthDays(date);
  return DateToDayNum(date);
}

std::string_view MonthName(int month) {
  return month >= 1 && month <= kMonthsPerYear ? kStrMonthNames[month - 1].text : "";
}

std::string_view WeekdayName(int weekday) {
  return weekday >= 0 && weekday < kDaysPerWeek ? kStrWeekdayNames[weekday].text : "";
}

int PlaceYear(int year) {
  if (year >= 100) return year;
  // With a window ending in 30, 29 becomes 2029 and 30 becomes 1930.
  return year + (year < Prefs.yearWindow % 100 ? 2000 : 1900);
}

DayNum GetToday() {
  if (TutorialMode) return kTutorialDay;
  const os::LocalTime now = os::Now();
  // A clock outside the range is held to its first or last day.
  if (now.year < kFirstYear) return 1;
  return now.year > kLastYear ? kLastDay : MakeDayNum(now.month, now.day, now.year);
}

DateRec GetTodayDate() {
  return DayNumToDate(GetToday());
}

}  // namespace vantrell
