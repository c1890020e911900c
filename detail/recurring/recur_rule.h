// The rules by which an item recurs, and the dates that they give.
#pragma once

#include "engine/types.h"

namespace vantrell {

enum class RecurKind {
  kDaily,
  kWeekdays,    // Monday to Friday.
  kNthWeek,     // On `weekday`, every `nth` weeks.
  kNthDay,      // Of each month that has such a day.
  kNthWorkday,  // The same, counting Monday to Friday only.
  kNthWeekday,  // The same, counting `weekday` only.
  kYearly,      // From 29 February it goes on with the 28th, in leap years too.
};

inline constexpr int kLastOfMonth = -1;

struct RecurRule {
  RecurKind kind = RecurKind::kDaily;
  int nth = 1;            // From 1; in a month also kLastOfMonth.
  int weekday = 0;        // 0 is Sunday.
  DayNum from = kNoDate;  // The first day that the next occurrence may fall on.
};

// Gives the next occurrence and moves the rule past it; kNoDate when there are no more.
DayNum NextRecurDate(RecurRule& rule);
int CountRecurrences(RecurRule rule, DayNum start, DayNum stop);

}  // namespace vantrell
