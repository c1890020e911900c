/*
 * Answers from the host's clocks until a test sets a time, and from two stored counts after that.
 * Whether testMilliseconds holds a value is the only switch between the two. Wall time and ticks
 * are kept apart, but AdvanceTestClock() moves both by the same amount.
 */
#include "platform/os/clock.h"

#include <chrono>
#include <ctime>

#include "platform/os/program_state.h"

namespace vantrell::os {
namespace {

std::optional<int64_t> testMilliseconds;
int64_t testTicks = 0;
const StateReset reset([] {
  testMilliseconds.reset();
  testTicks = 0;
});

}  // namespace

LocalTime Now() {
  return ToLocalTime(UnixSeconds());
}

LocalTime ToLocalTime(int64_t unixSeconds) {
  const std::time_t seconds = unixSeconds;
  std::tm parts{};
  ::localtime_r(&seconds, &parts);
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
          parts.tm_hour,        parts.tm_min,     parts.tm_sec};
}

int64_t UnixSeconds() {
  // The test time is kept in milliseconds so that small steps add up: four steps of 250 make one
  // second.
  return testMilliseconds ? *testMilliseconds / 1000 : std::time(nullptr);
}

int64_t TickCount() {
  if (testMilliseconds) return testTicks;
  const auto elapsed = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
}

void SetTestClock(const std::optional<LocalTime>& time) {
  // Read before the switch below changes, so that the ticks go on from the clock in use until now.
  testTicks = TickCount();
  testMilliseconds.reset();
  if (!time) return;
  std::tm parts{.tm_sec = time->second,
                .tm_min = time->minute,
                .tm_hour = time->hour,
                .tm_mday = time->day,
                .tm_mon = time->month - 1,
                .tm_year = time->year - 1900,
                .tm_isdst = -1};
  testMilliseconds = int64_t{std::mktime(&parts)} * 1000;
}

void AdvanceTestClock(int64_t milliseconds) {
  // value() throws when no test time is set, before either count has changed.
  testMilliseconds = testMilliseconds.value() + milliseconds;
  testTicks += milliseconds;
}

bool IsTestClock() {
  return testMilliseconds.has_value();
}

}  // namespace vantrell::os
