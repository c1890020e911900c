/*
 * Works out the dates of a recurring item one at a time. NextRecurDate() picks a stepper by kind,
 * which returns the first fitting day from `from` on and moves `from` past it. Repeated calls thus
 * walk forward, and once `from` is kNoDate they keep giving kNoDate.
 */
#include "detail/recurring/recur_rule.h"

#include <array>
#include <vector>

#include "engine/values/date.h"

namespace vantrell {
namespace {

constexpr std::array<bool, kDaysPerWeek> kWorkdays{false, true, true, true, true, true, false};

bool Counts(const RecurRule& rule, DayNum day) {
  switch (rule.kind) {
    case RecurKind::kWeekdays:
    case RecurKind::kNthWorkday: return kWorkdays[Weekday(day)];
    case RecurKind::kNthWeekday: return Weekday(day) == rule.weekday;
    default: return true;
  }
}

DayNum NextByDay(RecurRule& rule) {
  DayNum day = rule.from;
  while (day != kNoDate && !Counts(rule, day)) day = AddDays(day, 1);
  rule.from = day == kNoDate ? kNoDate : AddDays(day, 1);
  return day;
}

// A weekday that has passed in the first week waits for a whole period.
DayNum NextByWeek(RecurRule& rule) {
  const int period = rule.nth * kDaysPerWeek;
  // With every second Monday (1) and `from` on a Wednesday (3), ahead is -2 and becomes 12 days.
  // The next `from` is 14 days after that Monday, so ahead is 0 from then on.
  const int ahead = rule.weekday - Weekday(rule.from);
  const DayNum day = AddDays(rule.from, ahead < 0 ? ahead + period : ahead);
  rule.from = day == kNoDate ? kNoDate : AddDays(day, period);
  return day;
}

// The rule's day in the month of `within`, if it has one.
DayNum DayOfMonth(const RecurRule& rule, DayNum within) {
  std::vector<DayNum> counted;
  const int last = GetMonthEdgeDay(within, MonthEdge::kLast);
  for (int day = GetMonthEdgeDay(within, MonthEdge::kFirst); day <= last; ++day) {
    if (Counts(rule, day)) counted.push_back(day);
  }
  // Each month has workdays and every weekday, so the list has a last entry to give.
  if (rule.nth == kLastOfMonth) return counted.back();
  return rule.nth <= std::ssize(counted) ? counted[rule.nth - 1] : kNoDate;
}

DayNum NextByMonth(RecurRule& rule) {
  // A month may lack the day or have it before `from`, so up to twelve are tried. For the 31st
  // from 10 April, April has none, `from` moves to 1 May and 31 May is given.
  for (int tried = 0; tried < kMonthsPerYear && rule.from != kNoDate; ++tried) {
    const DayNum from = rule.from;
    const DayNum day = DayOfMonth(rule, from);
    rule.from = AddDays(GetMonthEdgeDay(from, MonthEdge::kLast), 1);
    if (day >= from) return day;
  }
  return kNoDate;
}

DayNum NextByYear(RecurRule& rule) {
  const DayNum day = rule.from;
  // Counted from the occurrence just given and not from the first one, so a day that was cut short
  // stays so.
  rule.from = DateToDayNum(AddMonths(DayNumToDate(day), kMonthsPerYear));
  return day;
}

}  // namespace

DayNum NextRecurDate(RecurRule& rule) {
  if (rule.from == kNoDate) return kNoDate;
  switch (rule.kind) {
    case RecurKind::kDaily:
    case RecurKind::kWeekdays: return NextByDay(rule);
    case RecurKind::kNthWeek: return NextByWeek(rule);
    case RecurKind::kYearly: return NextByYear(rule);
    default: return NextByMonth(rule);
  }
}

// The rule is taken by value, so counting does not move the caller's. A date that falls on `stop`
// counts.
int CountRecurrences(RecurRule rule, DayNum start, DayNum stop) {
  rule.from = start;
  int count = 0;
  for (DayNum day = NextRecurDate(rule); day != kNoDate && day <= stop; day = NextRecurDate(rule)) {
    ++count;
  }
  return count;
}

}  // namespace vantrell
