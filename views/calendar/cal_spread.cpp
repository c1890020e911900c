/*
 * Sorts a table's entries into the days and time slices that the window paints. `EmptySpread`
 * sizes the result for the mode, and its number of days then serves as the range test for entries.
 * Row items exist in day mode alone.
 */
#include "views/calendar/cal_spread.h"

#include <algorithm>

#include "engine/values/date.h"
#include "engine/values/time_of_day.h"
#include "views/calendar/cal_dates.h"

namespace vantrell {
namespace {

// No slices when `last` is below `first`.
struct Slices {
  int first;
  int last;
};

// An entry without a start sits in the midnight row.
Slices RowsOf(const CalItem& entry, int scale) {
  // An end belongs to no row of its own: at a scale of 30, 9:00 to 10:00 is 540 / 30 = 18 to 599 /
  // 30 = 19. An entry with no end, or one before its start, still gets its first row.
  const int lastRow = CalRowCount(scale) - 1;
  const int first = std::clamp(entry.start / scale, 0, lastRow);
  return {first, std::clamp((entry.end - 1) / scale, first, lastRow)};
}

Slices MonthHoursOf(const CalItem& entry) {
  const int first = std::max(entry.start, 0) / kMinutesPerHour - kFirstBarHour;
  const int last = std::max((entry.end - 1) / kMinutesPerHour - kFirstBarHour, first);
  // Cut to the bar after `last` was compared with the uncut `first`: 5:00 to 5:30 gives 0 to -1,
  // no slices, while 5:00 to 7:30 gives 0 to 1.
  return {std::max(first, 0), std::min(last, kMonthBarHours - 1)};
}

CalSpread EmptySpread(const CalViewLyt& layout, DayNum shown, int firstWeekday) {
  const auto blank = [](int days, int slices) {
    return std::vector(days, std::vector<ColorBits>(slices));
  };
  const int rows = CalRowCount(layout.timeScale);
  if (layout.mode == CalMode::kDay) {
    return {shown, blank(1, rows), std::vector<std::vector<ObjNum>>(rows)};
  }
  if (layout.mode == CalMode::kWeek) {
    return {WeekStartDay(shown, firstWeekday), blank(kDaysPerWeek, rows)};
  }
  const MonthGrid month = CalcMonthGrid(shown, firstWeekday);
  return {month.first, blank(month.days, kMonthBarHours)};
}

}  // namespace

int CalRowCount(int scale) {
  return kMinutesPerDay / scale;
}

int FirstCalRow(MinOfDay time, int scale) {
  // Late times stop at the last full page, since `DrawDayGrid` draws nothing when rows would be
  // missing.
  return std::min(time / scale, CalRowCount(scale) - kCalGridRows);
}

CalSpread SpreadCalItems(const CalTable& table, const CalViewLyt& layout, DayNum shown,
                         int firstWeekday) {
  CalSpread spread = EmptySpread(layout, shown, firstWeekday);
  for (const CalItem& entry : table.entries) {
    const int day = entry.date - spread.firstDay;
    // kNoDate has its own test because a week can start below day 1.
    if (entry.date == kNoDate || day < 0 || day >= std::ssize(spread.colors)) continue;
    const Slices slices =
        layout.mode == CalMode::kMonth ? MonthHoursOf(entry) : RowsOf(entry, layout.timeScale);
    for (int slice = slices.first; slice <= slices.last; ++slice) {
      spread.colors[day][slice] |= ColorBit(entry.colorCode);
    }
    // Listed in its starting row alone, though its colour fills all its rows.
    if (layout.mode == CalMode::kDay) spread.rowItems[slices.first].push_back(entry.item);
  }
  return spread;
}

}  // namespace vantrell
