/*
 * Does the date arithmetic of the calendar views and words their titles. Weeks begin on the
 * weekday the caller passes, and WeekStartDay applies it for both the month grid and the week
 * title.
 */
#include "views/calendar/cal_dates.h"

#include "engine/values/date_text.h"
#include "engine/values/intl.h"
#include "resources/strings/calendar.h"

namespace vantrell {
namespace {

// The long date without its day.
std::string FormatLongMonth(DayNum day) {
  const LongDateParts parts = GetLongDateParts(day).value_or(LongDateParts{});
  const auto& [afterWeekday, afterFirst, afterSecond] = Intl.longLiterals;
  switch (Intl.longDate.order) {
    case DateOrder::kMonthFirst: return parts.month + afterFirst + parts.year;
    case DateOrder::kDayFirst: return parts.month + afterSecond + parts.year;
    case DateOrder::kYearFirst: break;
  }
  // The literal after the month stays, so a suffix that the format writes behind the month is
  // kept.
  return parts.year + afterFirst + parts.month + afterSecond;
}

}  // namespace

int WeekStartDay(DayNum day, int firstWeekday) {
  // Adding a week keeps the remainder from going negative: weekday 1 in a week that starts on 3
  // gives 5 days back, not 2 forward.
  return day - (Weekday(day) - firstWeekday + kDaysPerWeek) % kDaysPerWeek;
}

int MonthGrid::Weeks() const {
  // The row of the last day, plus one: 31 days from column 5 give 35 / 7 + 1 = 6 weeks.
  return (firstCol + days - 1) / kDaysPerWeek + 1;
}

DayNum MonthGrid::DayAt(int cell) const {
  return cell >= firstCol && cell < firstCol + days ? first + cell - firstCol : kNoDate;
}

MonthGrid CalcMonthGrid(DayNum day, int firstWeekday) {
  const DayNum first = GetMonthEdgeDay(day, MonthEdge::kFirst);
  return {first, first - WeekStartDay(first, firstWeekday), GetMonthDays(DayNumToDate(first))};
}

DayNum StepCalDate(DayNum day, DateStep step, bool forward) {
  const int count = (forward ? 1 : -1) * (step == DateStep::kYear ? kMonthsPerYear : 1);
  const DayNum next = step == DateStep::kDay ? AddDays(day, count)
                                             : DateToDayNum(AddMonths(DayNumToDate(day), count));
  // A step that leads to no valid date leaves the day where it is.
  return next == kNoDate ? day : next;
}

std::string FormatMonthYear(DayNum day) {
  const DateRec date = DayNumToDate(day);
  return std::string(MonthName(date.month)) + ' ' + std::to_string(date.year);
}

std::string FormatCalTitle(DayNum day, CalMode mode, int firstWeekday) {
  switch (mode) {
    case CalMode::kDay: return FormatLongDate(day, true);
    case CalMode::kMonth: return kStrMonthOf.str() + FormatLongMonth(day);
    case CalMode::kWeek: break;
  }
  // The first week can begin before day 1: day 2, if 4 days into its week, gives -2 and is shown
  // as 1.
  return kStrWeekOf.str() + FormatLongDate(std::max(WeekStartDay(day, firstWeekday), 1), false);
}

}  // namespace vantrell
