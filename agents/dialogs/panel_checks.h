// The checks of the agent panels, apart from their windows: each takes what the controls hold and
// gives what to store, or why it cannot be stored and which control (of res::agent_entry or
// res::edit_agent) to mend.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/records/rule_rec.h"
#include "platform/os/format.h"
#include "resources/text.h"

namespace vantrell {

// Why a panel's OK is refused: a message, or a beep when `number` is 0; and the control to mend.
struct PanelRefusal {
  int number = 0;
  std::string text;
  int control = 0;

  bool operator==(const PanelRefusal&) const = default;
};

template <typename Value>
using PanelResult = std::variant<Value, PanelRefusal>;

template <typename... Args>
PanelRefusal RefusalOf(int control, const Message& message, const Args&... args) {
  return {message.number, Format(message.text, args...), control};
}
inline PanelRefusal Beeping(int control) {
  return {0, {}, control};
}

// A time of day as its controls hold it; a number that is not one is nothing.
struct TimeFields {
  std::optional<int> hour;
  std::optional<int> minute;
  bool afternoon = false;  // Counts only on a 12-hour clock.
};

// 0 to 1439, or kNoTime.
MinOfDay ReadTimeFields(const TimeFields& time);
// What the controls show for a time: the hour by the clock in use.
TimeFields ShowTimeFields(MinOfDay time);

struct TimerFields {
  TimerTrig::Frequency frequency = TimerTrig::Frequency::kOneTime;
  TimeFields time;
  std::optional<int> dayOfMonth;
  int weekday = 0;
  int month = 1;
  std::optional<int> year;
  bool ifMissed = false;
};

// The controls that a frequency uses: the time, the minute alone, the weekday, the day of the
// month, and the month and year.
struct TimerControls {
  bool time = false;
  bool minuteOnly = false;
  bool weekday = false;
  bool dayOfMonth = false;
  bool monthAndYear = false;
};
TimerControls TimerControlsOf(TimerTrig::Frequency frequency);

inline constexpr int kFirstTimerYear = 1910;
inline constexpr int kLastTimerYear = 2079;

// The days that the day-of-month control may reach.
int TimerDaysInMonth(const TimerFields& fields);

PanelResult<TimerTrig> CheckTimerFields(const TimerFields& fields);
TimerFields TimerFieldsOf(const TimerTrig& timer, DayNum today, MinOfDay now);

// The lead time of an item alarm, in minutes: 0-23 hours with 1-59 minutes, or at least an hour
// with no minutes; else nothing.
std::optional<int> CheckLeadTime(std::optional<int> hours, std::optional<int> minutes);

inline constexpr int kMaxAgentItemCount = 8000;
std::optional<int> ParseItemCount(std::string_view text);

struct IntervalFields {
  bool isDateRange = false;
  DayNum firstDay = kNoDate;
  DayNum lastDay = kNoDate;
  bool allDays = false;
  std::array<bool, 7> days{};
  bool allTimes = false;
  TimeFields start;
  TimeFields end;
};
PanelResult<TimeIntervalTrig> CheckIntervalFields(const IntervalFields& fields);

// The positions 0-24 that a Command Bar Pick may take: those free, and its own.
std::vector<int> FreeBarPositions(const std::array<bool, CommandBarPickTrig::kPositions>& taken,
                                  std::optional<int> own);

// The Message Box Actions: which button is amiss, and how.
struct ButtonCheck {
  int button = 0;
  bool lacksAction = false;  // Otherwise it lacks its caption.
};
std::optional<ButtonCheck> CheckButtonActions(const std::array<std::string, 4>& captions,
                                              const std::array<bool, 4>& hasAction);

// Edit Agent's checks before anything is stored: 166, 165, 340, in this order; the name comes
// back without trailing blanks.
PanelResult<std::string> CheckAgentForSave(const RuleRec& rule, std::string_view name);

}  // namespace vantrell
