// Day numbers, broken-down dates and the arithmetic between them. Every fourth year is a leap
// year: the range 1905 to 2083 holds no exception.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/types.h"
#include "platform/os/program_state.h"

namespace vantrell {

inline constexpr int kFirstYear = 1905;
inline constexpr int kLastYear = 2083;
inline constexpr DayNum kLastDay = 65379;
inline constexpr DayNum kTutorialDay = 34701;  // 3 January 2000.
inline constexpr int kDaysPerWeek = 7;
inline constexpr int kMonthsPerYear = 12;
inline constexpr int kMonthsPerQuarter = 3;
inline constexpr int kMaxDayOfMonth = 31;

struct DateRec {
  int month = 0;  // 1 to 12.
  int day = 0;
  int year = 0;            // Four digits.
  bool recurring = false;  // A recurrence word was typed in place of a date.

  bool operator==(const DateRec&) const = default;
};

DayNum MakeDayNum(int month, int day, int year);  // Checks nothing.
bool IsValidDate(const DateRec& date);
DayNum DateToDayNum(const DateRec& date);  // kNoDate unless the date is valid.
DateRec DayNumToDate(DayNum day);

// kNoDate when the sum lies outside the range.
DayNum AddDays(DayNum day, int count);
// Carries the year, and lowers a day that the new month lacks to its last.
DateRec AddMonths(DateRec date, int count);

int DaysInMonth(int month, int year);
int GetMonthDays(const DateRec& date);  // -1 for an invalid date.

enum class MonthEdge { kFirst, kLast };
DayNum GetMonthEdgeDay(DayNum day, MonthEdge edge);

// 0 is Sunday.
constexpr int Weekday(DayNum day) {
  return (day + kDaysPerWeek - 1) % kDaysPerWeek;
}

std::string_view MonthName(int month);
std::string_view WeekdayName(int weekday);

// Places a year below 100 by the year window of the preferences; others stand as they are.
int PlaceYear(int year);

// By the clock; kTutorialDay while the tutorial database is open.
DayNum GetToday();
DateRec GetTodayDate();

// The day that the windows show as today. The main window keeps it up with GetToday().
inline DayNum Today = kNoDate;
inline const StateReset todayReset = StateReset::ToStart(Today);

}  // namespace vantrell
