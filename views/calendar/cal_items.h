// The table of a Calendar view: when each item takes place, read once so that painting and
// printing need not read the items again. Needs no window.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "views/color/color_coding.h"

namespace vantrell {

struct CalItem {
  ObjNum item = kNone;
  DayNum date = kNoDate;
  MinOfDay start = kNoTime;
  MinOfDay end = kNoTime;
  int colorCode = 0;
};

struct CalTable {
  ColorCoding colors;
  std::vector<CalItem> entries;  // In the order of the view's items.
  bool complete =
      true;  // Otherwise connections were unreadable, and the later entries are undated.
};

// `items` is ViewItems::order.
CalTable BuildCalItemTable(const ViewRec& view, std::span<const ObjNum> items);
// Follows one item, which now has this index among the view's items, or kNone.
void UpdCalItem(CalTable& table, const ViewRec& view, ObjNum item, int index);

// The entries of the days from `first` to `last`, by day and start; equal ones keep their order.
std::vector<CalItem> CalItemsBetween(const CalTable& table, DayNum first, DayNum last);
// The nearest later or earlier day that has an entry, or kNoDate.
DayNum FindItemDay(const CalTable& table, DayNum from, bool forward);

}  // namespace vantrell
