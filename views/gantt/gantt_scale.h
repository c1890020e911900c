// The time scales of a Gantt chart, and where days lie on them. `charWidth` is the average
// character width of the font, on the screen or on paper.
#pragma once

#include "views/gantt/gantt_bars.h"

namespace vantrell {

enum class GanttSnap { kDay, kWeek, kMonth, kQuarter, kYear };  // Weeks begin on Sunday.
enum class GanttEdge { kFirst, kLast };

// The first or last day of the period that holds the day, within the range of dates.
DayNum SnapGanttDay(DayNum day, GanttSnap period, GanttEdge edge);

// The finest scale at which the range fits the width; never kAuto.
GanttScale GanttAutoScale(int charWidth, int chartWidth, DayRange range);

// The units by which a chart on the screen scrolls: days, weeks or years.
class GanttUnits {
 public:
  GanttUnits() = default;
  // Begins one unit before the range. The scale must not be kAuto.
  GanttUnits(GanttScale scale, int charWidth, DayRange range);

  GanttScale scale() const { return scale_; }
  int width() const { return width_; }
  int count() const { return count_; }
  DayNum ToDay(int unit) const;  // Its first day, within the range of dates.

 private:
  GanttScale scale_ = GanttScale::kDay;
  DayNum start_ = 1;
  int width_ = 1;
  int count_ = 0;
};

// The days that a chart shows, spread evenly over its width.
struct GanttAxis {
  int left = 0;
  int width = 0;
  DayNum first = kNoDate;  // Begins at the left edge,
  DayNum last = kNoDate;   // and this one at the right.

  bool Empty() const { return last <= first || width <= 0; }
  int X(int day) const;  // Where the day begins; `left` on an empty axis.
};

}  // namespace vantrell
