// Dates as users type and read them, by the locale's pictures.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/values/date.h"

namespace vantrell {

// Takes a numeric date or a phrase such as "next friday". A recurrence word gives a record with
// `recurring` set and no date. With `monthDayOnly` the year is 2000, so that 29 February exists,
// and a recurrence word is refused.
std::optional<DateRec> ParseDateText(std::string_view text, bool monthDayOnly = false);
// kNoDate for an empty or invalid text, and for a recurrence word.
DayNum DateTextToDayNum(std::string_view text, bool monthDayOnly = false);
bool IsRecurWord(std::string_view text);

// The short date; empty for kNoDate.
std::string FormatDate(DayNum day, bool monthDayOnly = false);
// The same for a record, whose year is written as it stands.
std::string ApplyDatePicture(const DateRec& date, bool monthDayOnly = false);

// Each in the form that the long-date picture asks for; `weekday` is empty when it has none.
struct LongDateParts {
  std::string weekday, day, month, year;
};

std::optional<LongDateParts> GetLongDateParts(DayNum day);
// The parts in the picture's order with its literals between them; empty for an invalid day.
std::string FormatLongDate(DayNum day, bool withWeekday);

}  // namespace vantrell
