// The table of a Gantt view: one bar for each row. Needs no window.
#pragma once

#include <span>
#include <vector>

#include "engine/values/day_range.h"
#include "views/color/color_coding.h"

namespace vantrell {

// Either both days are kNoDate and there is no bar, or the start is not after the end.
struct GanttBar {
  ObjNum item = kNone;
  DayNum start = kNoDate;
  DayNum end = kNoDate;
  int colorCode = 0;
};

struct GanttTable {
  ColorCoding colors;  // None when the connections that it goes by cannot be read.
  std::vector<GanttBar> bars;
};

// `items` is ViewItems::order.
GanttTable BuildGanttBarTable(const ViewRec& view, std::span<const ObjNum> items);
// Follows one item, which now has this row, or kNone.
void UpdGanttObj(GanttTable& table, const ViewRec& view, ObjNum item, int row);

// From the earliest start to the latest end; without any bar, the week from today.
DayRange GetGanttRange(const GanttTable& table);

}  // namespace vantrell
