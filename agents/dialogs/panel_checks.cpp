/*
 * Converts between what the agent dialogs' controls hold and the values kept in triggers, and
 * checks the input on the way. The functions work on plain field structures and texts instead of
 * on a dialog, and a check returns either the finished value or a refusal naming the control to go
 * back to. Checks run in a fixed order and stop at the first failure, so one refusal is reported
 * at a time. Later steps rely on earlier ones, as optional numbers are read without a test once
 * their range has been checked.
 */
#include "agents/dialogs/panel_checks.h"

#include <algorithm>
#include <charconv>

#include "engine/values/date.h"
#include "engine/values/intl.h"
#include "engine/values/time_of_day.h"
#include "resources/dialogs/agent_dialogs.h"
#include "resources/messages/agent_dialogs.h"
#include "resources/messages/item_window.h"
#include "resources/messages/recurring.h"
#include "resources/strings/agent_dialogs.h"

namespace vantrell {
namespace {

using namespace res::agent_entry;
using Frequency = TimerTrig::Frequency;

// Accepts a whole number with spaces around it and nothing else: " 12 " gives 12, while "12a",
// "+5", an empty text and a number too large for int give no value. A minus sign is accepted, so
// callers check the range.
std::optional<int> ParseWhole(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Both bounds are included, and a missing value is never within them.
bool IsWithin(std::optional<int> value, int lowest, int highest) {
  return value && *value >= lowest && *value <= highest;
}

}  // namespace

MinOfDay ReadTimeFields(const TimeFields& time) {
  if (!time.hour || !time.minute) return kNoTime;
  return MakeMinutes(*time.hour, *time.minute, time.afternoon);
}

// Splits minutes since midnight into what the time controls show. On a 12-hour clock, 0 becomes
// 12:00 in the morning and 780 becomes 1:00 in the afternoon, since hours 0 and 12 both read as
// 12. Times outside the day are moved to its nearest end first.
TimeFields ShowTimeFields(MinOfDay time) {
  const int hour = std::clamp(time, 0, kMinutesPerDay - 1) / kMinutesPerHour;
  const int minute = std::clamp(time, 0, kMinutesPerDay - 1) % kMinutesPerHour;
  if (Intl.clock24) return {hour, minute, false};
  const int onClock = hour % kHoursPerHalfDay == 0 ? kHoursPerHalfDay : hour % kHoursPerHalfDay;
  return {onClock, minute, hour >= kHoursPerHalfDay};
}

// For the two frequencies with minuteOnly, CheckTimerFields reads just the minute of the time.
TimerControls TimerControlsOf(Frequency frequency) {
  switch (frequency) {
    case Frequency::kOneTime: return {.time = true, .dayOfMonth = true, .monthAndYear = true};
    case Frequency::kEveryMinutes:
    case Frequency::kHourly: return {.minuteOnly = true};
    case Frequency::kDaily:
    case Frequency::kWeekdays: return {.time = true};
    case Frequency::kWeekly: return {.time = true, .weekday = true};
    case Frequency::kMonthly: return {.time = true, .dayOfMonth = true};
  }
  return {};
}

// A monthly timer names no particular month, so it may use days up to kMaxDayOfMonth. Otherwise
// February has 29 days in 2024 and 28 in 2023, or 28 when no year is given. The fixed year below
// has no effect on the length of the other months.
int TimerDaysInMonth(const TimerFields& fields) {
  if (fields.frequency == Frequency::kMonthly) return kMaxDayOfMonth;
  const int month = std::clamp(fields.month, 1, kMonthsPerYear);
  if (month == 2) return fields.year && *fields.year % 4 == 0 ? 29 : 28;
  return DaysInMonth(month, 2001);
}

PanelResult<TimerTrig> CheckTimerFields(const TimerFields& fields) {
  // The controls that a frequency leaves disabled still hold what they were opened with.
  if (!IsWithin(fields.year, kFirstTimerYear, kLastTimerYear)) {
    return RefusalOf(kYear, kMsgEnterValid, kStrWhatYear.text);
  }
  if (!IsWithin(fields.dayOfMonth, 1, TimerDaysInMonth(fields))) {
    return RefusalOf(kDayOfMonth, kMsgEnterValid, kStrWhatDate.text);
  }
  TimerTrig timer{.frequency = fields.frequency, .ifMissed = fields.ifMissed};
  const std::optional<int> minute = fields.time.minute;
  switch (fields.frequency) {
    case Frequency::kEveryMinutes:
      if (!IsWithin(minute, 1, 60)) return RefusalOf(kMinute, kMsgEnterMinutes, 1, 60);
      timer.period = *minute;
      return timer;
    case Frequency::kHourly:
      if (!IsWithin(minute, 0, 59)) return RefusalOf(kMinute, kMsgEnterMinutes, 0, 59);
      timer.minutePastHour = *minute;
      return timer;
    default: break;
  }
  timer.time = ReadTimeFields(fields.time);
  if (timer.time == kNoTime) return RefusalOf(kHour, kMsgEnterValid, kStrWhatTime.text);
  if (fields.frequency == Frequency::kOneTime) {
    // The year and the day are known to be present here because of the range checks at the top.
    timer.date = MakeDayNum(fields.month, *fields.dayOfMonth, *fields.year);
  }
  if (fields.frequency == Frequency::kWeekly) timer.weekday = fields.weekday;
  if (fields.frequency == Frequency::kMonthly) timer.dayOfMonth = *fields.dayOfMonth;
  return timer;
}

TimerFields TimerFieldsOf(const TimerTrig& timer, DayNum today, MinOfDay now) {
  const DateRec date = DayNumToDate(
      timer.frequency == Frequency::kOneTime && timer.date != kNoDate ? timer.date : today);
  TimerFields fields{.frequency = timer.frequency,
                     .time = ShowTimeFields(now),
                     .dayOfMonth = date.day,
                     .weekday = Weekday(today),
                     .month = date.month,
                     .year = date.year,
                     .ifMissed = timer.ifMissed};
  // The two minute-based frequencies keep the current hour and replace only the minute, so a
  // period of 20 opened at 14:05 shows 20 as the minute. The others show the stored time, and
  // weekly falls through to it after setting its weekday.
  switch (timer.frequency) {
    case Frequency::kEveryMinutes: fields.time.minute = timer.period; break;
    case Frequency::kHourly: fields.time.minute = timer.minutePastHour; break;
    case Frequency::kWeekly: fields.weekday = timer.weekday; [[fallthrough]];
    default: fields.time = ShowTimeFields(timer.time); break;
  }
  if (timer.frequency == Frequency::kMonthly) fields.dayOfMonth = timer.dayOfMonth;
  return fields;
}

// Takes either up to 23 hours with 1 to 59 minutes, or whole hours from 1 up: 0:30 gives 30, 23:59
// gives 1439 and 24:00 gives 1440. 0:00 and 24:30 are refused.
std::optional<int> CheckLeadTime(std::optional<int> hours, std::optional<int> minutes) {
  if (!hours || !minutes || *hours < 0) return std::nullopt;
  const bool underAnHour = *hours <= 23 && *minutes >= 1 && *minutes <= 59;
  const bool wholeHours = *hours >= 1 && *minutes == 0;
  if (!underAnHour && !wholeHours) return std::nullopt;
  return *hours * kMinutesPerHour + *minutes;
}

std::optional<int> ParseItemCount(std::string_view text) {
  const std::optional<int> count = ParseWhole(text);
  if (!IsWithin(count, 0, kMaxAgentItemCount)) return std::nullopt;
  return count;
}

// Missing times and dates only beep, while an end before its start gets a message. Equal ends are
// accepted. An interval cannot run past midnight: 22:00 to 6:00 is 1320 to 360 and is refused.
PanelResult<TimeIntervalTrig> CheckIntervalFields(const IntervalFields& fields) {
  TimeIntervalTrig trig{.isDateRange = fields.isDateRange, .allTimes = fields.allTimes};
  if (!fields.allTimes) {
    trig.startTime = ReadTimeFields(fields.start);
    trig.endTime = ReadTimeFields(fields.end);
    if (trig.startTime == kNoTime) return Beeping(kHour);
    if (trig.endTime == kNoTime) return Beeping(kEndHour);
    if (trig.endTime < trig.startTime) return RefusalOf(kEndHour, kMsgEndBeforeStartTime);
  }
  if (fields.isDateRange) {
    if (fields.firstDay == kNoDate) return Beeping(kFirstDate);
    if (fields.lastDay == kNoDate) return Beeping(kLastDate);
    if (fields.lastDay < fields.firstDay) return RefusalOf(kLastDate, kMsgEndBeforeStartDate);
    trig.firstDay = fields.firstDay;
    trig.lastDay = fields.lastDay;
  } else {
    trig.allDays = fields.allDays;
    for (size_t day = 0; day < trig.days.size(); ++day) {
      // Choosing all days marks each day as well, so the days agree with allDays whatever was
      // ticked before.
      trig.days[day] = fields.allDays || fields.days[day];
    }
  }
  return trig;
}

// The trigger's own position counts as free although it is taken, so that editing can keep it.
// With 0 and 2 taken and 2 its own, the list begins 1, 2. An empty own never matches.
std::vector<int> FreeBarPositions(const std::array<bool, CommandBarPickTrig::kPositions>& taken,
                                  std::optional<int> own) {
  std::vector<int> free;
  for (int position = 0; position < CommandBarPickTrig::kPositions; ++position) {
    if (!taken[position] || position == own) free.push_back(position);
  }
  return free;
}

// Reports the first button that has only one of the two, and which one it lacks. A button with
// neither is accepted.
std::optional<ButtonCheck> CheckButtonActions(const std::array<std::string, 4>& captions,
                                              const std::array<bool, 4>& hasAction) {
  for (int button = 0; button < 4; ++button) {
    if (!captions[button].empty() && !hasAction[button]) return ButtonCheck{button, true};
    if (captions[button].empty() && hasAction[button]) return ButtonCheck{button, false};
  }
  return std::nullopt;
}

// Wants a trigger, at least one action, a bar position if the trigger is a Command Bar Pick, and a
// name, in that order. Only trailing spaces are cut from the name, so one made of spaces alone is
// refused as empty, while leading spaces before other text are kept.
PanelResult<std::string> CheckAgentForSave(const RuleRec& rule, std::string_view name) {
  using namespace res::edit_agent;
  const bool hasAction = std::ranges::any_of(rule.actions, &ActRec::InUse);
  if (!rule.trigger.InUse()) return RefusalOf(kFirstEntry + kTriggerEntry, kMsgTriggerAndAction);
  if (!hasAction) return RefusalOf(kFirstEntry + kFirstActionEntry, kMsgTriggerAndAction);
  const auto* pick = std::get_if<CommandBarPickTrig>(&rule.trigger.data);
  if (pick && pick->position == kNone) {
    return RefusalOf(kFirstEntry + kTriggerEntry, kMsgNoBarSpace);
  }
  std::string trimmed(name);
  while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
  if (trimmed.empty()) return RefusalOf(kName, kMsgEnterAgentName);
  return trimmed;
}

}  // namespace vantrell
