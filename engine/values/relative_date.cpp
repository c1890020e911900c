/*
 * Computes dates from other dates, either by plain day arithmetic or through a calendar date and
 * back. PeriodAround finds a period and keeps just its unit and first day; the functions that take
 * a period count forward from that day, or back from LastDayOf. MoveByDays hands kNoDate through,
 * so weekday steps can be chained without a check between them.
 */
#include "engine/values/relative_date.h"

namespace vantrell {
namespace {

constexpr int kSunday = 0;
constexpr int kMaxNthWeekday = 5;

// How many of each unit a period can be asked for, both indexed by DateUnit.
constexpr int kUnitsInPeriod[][kUnitYear + 1] = {
    {},                // A day.
    {7},               // A week.
    {31, 5},           // A month.
    {93, 13, 3},       // A quarter.
    {366, 52, 12, 4},  // A year.
};

int MonthsIn(DateUnit unit) {
  if (unit == kUnitYear) return kMonthsPerYear;
  return unit == kUnitQuarter ? kMonthsPerQuarter : 1;
}

DayNum MoveByDays(DayNum day, int count) {
  return day == kNoDate ? kNoDate : AddDays(day, count);
}

int DaysFromTo(int fromWeekday, int toWeekday) {
  return (toWeekday - fromWeekday + kDaysPerWeek) % kDaysPerWeek;
}

// The day itself counts as the first if it already is that weekday, which is why MoveByWeekdays
// starts one day further on.
DayNum NthWeekdayFrom(DayNum day, int weekday, int n) {
  return MoveByDays(day, DaysFromTo(Weekday(day), weekday) + (n - 1) * kDaysPerWeek);
}

DayNum NthWeekdayUpTo(DayNum day, int weekday, int n) {
  return MoveByDays(day, -DaysFromTo(weekday, Weekday(day)) - (n - 1) * kDaysPerWeek);
}

}  // namespace

DayNum MoveByUnits(DayNum day, DateUnit unit, int count) {
  if (unit == kUnitDay) return MoveByDays(day, count);
  if (unit == kUnitWeek) return MoveByDays(day, count * kDaysPerWeek);
  const DateRec date = DayNumToDate(day);
  const DateRec moved = AddMonths(date, count * MonthsIn(unit));
  // AddMonths lowers a day that the target month lacks. 29 February plus one year comes back as
  // the 28th, which differs from 29 and gives kNoDate; by months the lowered day stands.
  return unit == kUnitMonth || moved.day == date.day ? DateToDayNum(moved) : kNoDate;
}

DayNum MoveByWeekdays(DayNum day, int weekday, int count) {
  if (count == 0) return kNoDate;
  return count > 0 ? NthWeekdayFrom(MoveByDays(day, 1), weekday, count)
                   : NthWeekdayUpTo(MoveByDays(day, -1), weekday, -count);
}

DatePeriod PeriodAround(DayNum day, DateUnit unit, int count) {
  if (unit == kUnitDay) return {unit, kNoDate};
  DateRec date = DayNumToDate(day);
  // Steps back to the first month of the quarter or year: for November, (11 - 1) % 3 is 1, giving
  // October.
  date.month -= (date.month - 1) % MonthsIn(unit);
  date.day = 1;
  const DayNum first = unit == kUnitWeek ? NthWeekdayUpTo(day, kSunday, 1) : DateToDayNum(date);
  return {unit, MoveByUnits(first, unit, count)};
}

DayNum LastDayOf(const DatePeriod& period) {
  if (period.unit == kUnitWeek) return MoveByDays(period.first, kDaysPerWeek - 1);
  const DayNum lastMonth = MoveByUnits(period.first, kUnitMonth, MonthsIn(period.unit) - 1);
  return GetMonthEdgeDay(lastMonth, MonthEdge::kLast);
}

DayNum NthUnitOf(const DatePeriod& period, DateUnit unit, int n) {
  // Units not smaller than the period have 0 in the table, so any n is refused.
  if (n < 1 || n > kUnitsInPeriod[period.unit][unit]) return kNoDate;
  // Week 1 begins on the first Sunday in the period; days before it are not counted as a week.
  if (unit == kUnitWeek) return NthWeekdayFrom(period.first, kSunday, n);
  return MoveByUnits(period.first, unit, n - 1);
}

DayNum NthWeekdayOf(const DatePeriod& period, int weekday, int n) {
  if (period.unit == kUnitWeek || n < 1 || n > kMaxNthWeekday) return kNoDate;
  return NthWeekdayFrom(period.first, weekday, n);
}

DayNum LastWeekdayOf(const DatePeriod& period, int weekday) {
  return period.unit == kUnitWeek ? kNoDate : NthWeekdayUpTo(LastDayOf(period), weekday, 1);
}

}  // namespace vantrell
