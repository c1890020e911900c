/*
 * Turns a character width and a range of days into a time scale, scroll units and pixel positions.
 * Each scale maps to a unit of a day, a week or a year, and the automatic choice, the unit count
 * and the way back to days all rest on that mapping, so they must change together.
 */
#include "views/gantt/gantt_scale.h"

#include <algorithm>

#include "engine/values/date.h"

namespace vantrell {
namespace {

constexpr int kWeeksPerQuarter = 13;
constexpr int kSpareUnits = 2;

DayNum ClampDay(int day) {
  return static_cast<DayNum>(std::clamp<int>(day, 1, kLastDay));
}

// A day has room for its number, a week and a month for five characters, a quarter for eight.
int GanttUnitWidth(GanttScale scale, int charWidth) {
  // Week charts count days, and month and quarter charts count weeks, so the room for a label is
  // divided among them. Adding 1 offsets the rounding and keeps the width above zero. With
  // characters 8 wide the results are 24, 6, 11, 5 and, for years, 16.
  switch (scale) {
    case GanttScale::kDay: return 3 * charWidth;
    case GanttScale::kWeek: return 5 * charWidth / kDaysPerWeek + 1;
    case GanttScale::kMonth: return 5 * charWidth / 4 + 1;
    case GanttScale::kQuarter: return 8 * charWidth / kWeeksPerQuarter + 1;
    default: return 2 * charWidth;
  }
}

// Relies on the scales being numbered from finest to coarsest.
GanttSnap GanttSnapKind(GanttScale scale) {
  if (scale <= GanttScale::kWeek) return GanttSnap::kDay;
  return scale <= GanttScale::kQuarter ? GanttSnap::kWeek : GanttSnap::kYear;
}

int GanttUnitsBetween(GanttSnap unit, DayNum from, DayNum to) {
  if (unit == GanttSnap::kDay) return to - from;
  if (unit == GanttSnap::kWeek) return to / kDaysPerWeek - from / kDaysPerWeek + 1;
  return DayNumToDate(to).year - DayNumToDate(from).year;
}

DayNum SnapToMonths(DayNum day, int months, GanttEdge edge) {
  const DateRec date = DayNumToDate(day);
  // August in periods of three months gives 7 / 3 * 3 + 1 = 7, so its quarter runs from July to
  // September.
  const int first = (date.month - 1) / months * months + 1;
  if (edge == GanttEdge::kFirst) return MakeDayNum(first, 1, date.year);
  const int last = first + months - 1;
  return MakeDayNum(last, DaysInMonth(last, date.year), date.year);
}

}  // namespace

DayNum SnapGanttDay(DayNum day, GanttSnap period, GanttEdge edge) {
  switch (period) {
    case GanttSnap::kDay: return day;
    case GanttSnap::kMonth: return SnapToMonths(day, 1, edge);
    case GanttSnap::kQuarter: return SnapToMonths(day, kMonthsPerQuarter, edge);
    case GanttSnap::kYear: return SnapToMonths(day, kMonthsPerYear, edge);
    case GanttSnap::kWeek: break;
  }
  return ClampDay(day - Weekday(day) + (edge == GanttEdge::kFirst ? 0 : kDaysPerWeek - 1));
}

GanttScale GanttAutoScale(int charWidth, int chartWidth, DayRange range) {
  using enum GanttScale;
  if (range.from >= range.to) return kDay;
  for (const GanttScale scale : {kDay, kWeek, kMonth, kQuarter}) {
    const GanttSnap unit = GanttSnapKind(scale);
    const int daysPerUnit = unit == GanttSnap::kWeek ? kDaysPerWeek : 1;
    const int days = range.to - SnapGanttDay(range.from, unit, GanttEdge::kFirst) + 1;
    // With characters 8 wide, 400 pixels hold 16 days on the day scale, 66 on the week scale and
    // 254 on the month scale, so a range of 100 days gets months.
    if (chartWidth * daysPerUnit / GanttUnitWidth(scale, charWidth) >= days) return scale;
  }
  return kYear;
}

GanttUnits::GanttUnits(GanttScale scale, int charWidth, DayRange range)
    : scale_(scale), width_(GanttUnitWidth(scale, charWidth)) {
  const GanttSnap unit = GanttSnapKind(scale);
  const DayNum first = SnapGanttDay(range.from, unit, GanttEdge::kFirst);
  // Stepping back a day and snapping again finds the previous unit, whatever its length. On the
  // day scale, days 10 to 20 start at 9 and count 11 + 2 = 13 units, so the last is day 21.
  start_ = SnapGanttDay(ClampDay(first - 1), unit, GanttEdge::kFirst);
  count_ = GanttUnitsBetween(unit, start_, range.to) + kSpareUnits;
}

// The unit may be negative or past the count, because painting asks for one beyond each side of
// the chart.
DayNum GanttUnits::ToDay(int unit) const {
  const GanttSnap kind = GanttSnapKind(scale_);
  if (kind == GanttSnap::kDay) return ClampDay(start_ + unit);
  if (kind == GanttSnap::kWeek) return ClampDay(start_ + unit * kDaysPerWeek);
  const int year = DayNumToDate(start_).year + unit;
  return year > kLastYear ? kLastDay : MakeDayNum(1, 1, std::max(year, kFirstYear));
}

int GanttAxis::X(int day) const {
  // A day outside the axis gets a place outside the chart. With left 200, width 240 and an axis
  // from day 10 to 20, day 15 lies at 320.
  return Empty() ? left : left + static_cast<int>(int64_t{day - first} * width / (last - first));
}

}  // namespace vantrell
