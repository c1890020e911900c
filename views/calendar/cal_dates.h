// Where days lie in weeks and months. `firstWeekday` is 0 when weeks begin on Sunday.
#pragma once

#include <string>

#include "engine/records/view_rec.h"

namespace vantrell {

inline constexpr int kMaxMonthWeeks = 6;

// The day number of the first day of the week; below 1 in the very first week of the range.
int WeekStartDay(DayNum day, int firstWeekday);

// A month in rows of seven cells, which are numbered from 0.
struct MonthGrid {
  DayNum first = kNoDate;
  int firstCol = 0;  // The cell of the 1st.
  int days = 0;

  int Weeks() const;
  DayNum DayAt(int cell) const;  // kNoDate for an empty cell.
  int CellOf(DayNum day) const { return day - first + firstCol; }
};
MonthGrid CalcMonthGrid(DayNum day, int firstWeekday);

enum class DateStep { kDay, kMonth, kYear };
// A day that the new month lacks becomes its last. A step out of the range is not taken.
DayNum StepCalDate(DayNum day, DateStep step, bool forward);

std::string FormatMonthYear(DayNum day);  // "March 1998"
// The heading of a Calendar window, by the locale's long date.
std::string FormatCalTitle(DayNum day, CalMode mode, int firstWeekday);

}  // namespace vantrell
