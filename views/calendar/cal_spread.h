// The entries of a Calendar spread over the time rows of a day or a week, or over the hours of a
// month: all that painting and hit tests need. Row r begins r times the time scale after midnight.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/records/view_rec.h"
#include "engine/values/time_of_day.h"
#include "views/calendar/cal_items.h"

namespace vantrell {

// The time rows of a day at the coarsest time scale: a day has at least these at every scale.
inline constexpr int kFewestCalRows = kMinutesPerDay / std::ranges::max(kCalTimeScales);
// The time rows shown at a time in day mode. The latest first row, the grid's scroll range, the
// painting of the grid and the latest start time a view takes all need a day to have that many.
inline constexpr int kCalGridRows = 19;
static_assert(kCalGridRows <= kFewestCalRows, "The day grid shows more rows than a day has");

inline constexpr int kFirstBarHour = 6;                         // Of the bars of every mode.
inline constexpr int kBarHours = kHoursPerDay - kFirstBarHour;  // Of a day's or a week's bar.
inline constexpr int kMonthBarHours = 16;

// One bit for each colour code that is present; code 0 is the top bit.
using ColorBits = uint8_t;
constexpr ColorBits ColorBit(int code) {
  return 0x80 >> code;
}

int CalRowCount(int scale);
// The row of the time, or an earlier one if the grid would otherwise pass midnight.
int FirstCalRow(MinOfDay time, int scale);

struct CalSpread {
  int firstDay = 0;
  // For each day shown: by row, or in month mode by hour from kFirstBarHour.
  std::vector<std::vector<ColorBits>> colors;
  // The items that start in each row, in the order of the table. No rows outside day mode.
  std::vector<std::vector<ObjNum>> rowItems;
};

CalSpread SpreadCalItems(const CalTable& table, const CalViewLyt& layout, DayNum shown,
                         int firstWeekday);

}  // namespace vantrell
