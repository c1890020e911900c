/*
 * Computes when a timer is due next, from its frequency and a base moment. ArmRuleTimer picks the
 * rule for the frequency, NextDayAt finds the first day whose time is still ahead, and SetDue
 * stores the result in the timer. Nothing is stored when the answer is something other than
 * kArmed.
 */
#include "agents/engine/moments.h"
#include "engine/values/date.h"
#include "engine/values/time_of_day.h"

namespace vantrell {
namespace {

constexpr int kMonthsToSearch = 12;

// Minute `time` of the base day, or of the next day when the base is at or past it.
DayNum NextDayAt(RuleMoment base, MinOfDay time) {
  // A time equal to the base minute counts as past, so a daily timer armed again in its own minute
  // waits for tomorrow.
  return time <= base.minute ? AddDays(base.day, 1) : base.day;
}

// A minute past the end of the day moves to the next; exactly the end stays, due at midnight.
void SetDue(TimerTrig& timer, DayNum day, int minute) {
  // From 23:30, minute 1410, a period of 45 gives 1455, which becomes minute 15 of the next day.
  if (minute > kMinutesPerDay) {
    day = AddDays(day, 1);
    minute -= kMinutesPerDay;
  }
  timer.dueDay = day;
  timer.dueMinute = minute;
}

TimerArming ArmMonthly(TimerTrig& timer, RuleMoment base) {
  if (timer.dayOfMonth > kMaxDayOfMonth) return TimerArming::kNever;
  const DayNum first = NextDayAt(base, timer.time);
  DateRec month = DayNumToDate(first);
  // The day has passed in this month, so the search starts with the next one.
  if (timer.dayOfMonth < month.day) month = AddMonths({month.month, 1, month.year}, 1);
  for (int tries = 0; tries <= kMonthsToSearch; ++tries) {
    const DateRec wanted{month.month, timer.dayOfMonth, month.year};
    if (IsValidDate(wanted)) {
      SetDue(timer, DateToDayNum(wanted), timer.time);
      return TimerArming::kArmed;
    }
    // Day 1 exists in every month, so stepping from it skips none. Day 31 sought from 10 April
    // fails there and lands on 31 May.
    month = AddMonths({month.month, 1, month.year}, 1);
  }
  return TimerArming::kNoMonthlyDay;
}

}  // namespace

RuleMoment NowMoment() {
  return {Today != kNoDate ? Today : GetToday(), GetNowMinutes()};
}

TimerArming ArmRuleTimer(TimerTrig& timer, RuleMoment base) {
  using enum TimerTrig::Frequency;
  switch (timer.frequency) {
    case kOneTime:
      // A moment equal to the base is still armed. With ifMissed a past one is too, and is then
      // due at once.
      if (RuleMoment{timer.date, timer.time} < base && !timer.ifMissed) return TimerArming::kNever;
      SetDue(timer, timer.date, timer.time);
      return TimerArming::kArmed;
    case kEveryMinutes:
      SetDue(timer, base.day, base.minute + timer.period);
      return TimerArming::kArmed;
    case kHourly: {
      const int pastHour = base.minute % kMinutesPerHour;
      int minute = base.minute - pastHour + timer.minutePastHour;
      // At 10:20, minute 15 gives 10:15, which is past, and so becomes 11:15.
      if (timer.minutePastHour <= pastHour) minute += kMinutesPerHour;
      SetDue(timer, base.day, minute);
      return TimerArming::kArmed;
    }
    case kDaily: SetDue(timer, NextDayAt(base, timer.time), timer.time); return TimerArming::kArmed;
    case kWeekdays: {
      DayNum day = NextDayAt(base, timer.time);
      // Day 0 moves on by one and day 6 by two, so both ends of the weekend lead to day 1.
      if (Weekday(day) == 0) day = AddDays(day, 1);
      if (Weekday(day) == 6) day = AddDays(day, 2);
      SetDue(timer, day, timer.time);
      return TimerArming::kArmed;
    }
    case kWeekly: {
      DayNum day = NextDayAt(base, timer.time);
      while (day != kNoDate && Weekday(day) != timer.weekday) day = AddDays(day, 1);
      SetDue(timer, day, timer.time);
      return TimerArming::kArmed;
    }
    case kMonthly: return ArmMonthly(timer, base);
  }
  return TimerArming::kUnknownFrequency;
}

}  // namespace vantrell
