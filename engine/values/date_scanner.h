// The words of date phrases.
#pragma once

#include <string_view>
#include <vector>

namespace vantrell {

enum class DateWord {
  // With a value.
  kNumber,
  kOrdinal,
  kQuarterNumber,  // "2q"
  kMonthName,      // 1 to 12.
  kWeekday,        // 0 is Sunday.
  kWeekdays,
  kUnit,  // A DateUnit.
  kUnits,
  kNearDay,  // Days from today.

  kAgo,
  kAfter,
  kBefore,
  kFrom,
  kNow,
  kBeginning,
  kEnd,
  kOf,
  kThe,
  kLast,
  kThis,
  kNext,
  kVeterans,
  kColumbus,
  kLincolns,
  kBirthday,
  kComma,
  kSlash,
  kApostrophe,
  kDash,
  kUnusable,  // Known, so that it does not end the phrase, but part of none.
};

enum DateUnit { kUnitDay, kUnitWeek, kUnitMonth, kUnitQuarter, kUnitYear };

struct DateToken {
  DateWord word;
  int value = 0;
};

std::string_view OrdinalSuffix(int number);  // The "nd" of "2nd".

// Takes the longest word at each place, in either case, and stops at the first character that
// starts none: the rest of the text is not part of the phrase.
std::vector<DateToken> ScanDatePhrase(std::string_view text);

}  // namespace vantrell
