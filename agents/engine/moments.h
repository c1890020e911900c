// Moments of the engine: a day and a minute of it, compared as one count of minutes so that a
// minute of 1440 (the end of a day) and a minute below 0 (before its start) order rightly.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/records/trig_rec.h"
#include "engine/values/time_of_day.h"

namespace vantrell {

// The last valid day: a copy set to it is not due before it is armed again.
inline constexpr DayNum kNeverDay = 65379;

struct RuleMoment {
  DayNum day = kNoDate;
  MinOfDay minute = 0;

  int64_t Count() const { return int64_t{day} * kMinutesPerDay + minute; }
  friend auto operator<=>(const RuleMoment& a, const RuleMoment& b) {
    return a.Count() <=> b.Count();
  }
  friend bool operator==(const RuleMoment& a, const RuleMoment& b) {
    return a.Count() == b.Count();
  }
};

// The present moment, on the program's day.
RuleMoment NowMoment();

enum class TimerArming { kArmed, kNever, kUnknownFrequency, kNoMonthlyDay };

// Sets the timer's next due moment after `base`. kArmed: it has one; otherwise it can never fire
// again (kUnknownFrequency leaves the timer as it was).
TimerArming ArmRuleTimer(TimerTrig& timer, RuleMoment base);

}  // namespace vantrell
