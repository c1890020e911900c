// The wall clock and a steady count of milliseconds. A test may stop both and move them by hand.
#pragma once

#include <cstdint>
#include <optional>

namespace vantrell::os {

struct LocalTime {
  int year = 0;   // Four digits.
  int month = 1;  // 1 to 12.
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

LocalTime Now();
int64_t UnixSeconds();
LocalTime ToLocalTime(int64_t unixSeconds);
int64_t TickCount();  // Milliseconds since some moment; never runs backwards.

// Stops the clock at a time, or with nothing lets the host's run again.
void SetTestClock(const std::optional<LocalTime>& time);
void AdvanceTestClock(int64_t milliseconds);
bool IsTestClock();

}  // namespace vantrell::os
