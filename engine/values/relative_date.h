// What date phrases mean: offsets from a date, and places inside a period. Weeks run from Sunday
// to Saturday. Every result is kNoDate when there is no such day, or when kNoDate went in.
#pragma once

#include "engine/values/date.h"
#include "engine/values/date_scanner.h"

namespace vantrell {

// By months, a day that the new month lacks is lowered; by quarters and years it is not.
DayNum MoveByUnits(DayNum day, DateUnit unit, int count);
// The n-th such weekday strictly after the day, or for a negative count strictly before it.
DayNum MoveByWeekdays(DayNum day, int weekday, int count);

struct DatePeriod {
  DateUnit unit;
  DayNum first;
};

// The period that holds the day, or the one `count` periods later.
DatePeriod PeriodAround(DayNum day, DateUnit unit, int count);

DayNum LastDayOf(const DatePeriod& period);
DayNum NthUnitOf(const DatePeriod& period, DateUnit unit, int n);  // Its first day.
DayNum NthWeekdayOf(const DatePeriod& period, int weekday, int n);
DayNum LastWeekdayOf(const DatePeriod& period, int weekday);

}  // namespace vantrell
