// The steps that the parsers of this folder share. Each takes what it recognises off the front
// of `rest`, and leaves `rest` alone otherwise.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/os/text.h"

namespace vantrell::scan {

inline constexpr size_t kGroupSize = 3;  // The digits between two thousands separators.

inline bool Take(std::string_view& rest, std::string_view wanted) {
  if (wanted.empty() || !rest.starts_with(wanted)) return false;
  rest.remove_prefix(wanted.size());
  return true;
}

inline bool Take(std::string_view& rest, char wanted) {
  return Take(rest, std::string_view(&wanted, 1));
}

std::string_view TakeWhile(std::string_view& rest, auto belongs) {
  const std::string_view run(rest.begin(), std::ranges::find_if_not(rest, belongs));
  rest.remove_prefix(run.size());
  return run;
}

inline std::string_view TakeDigits(std::string_view& rest) {
  return TakeWhile(rest, IsDigit);
}

inline void SkipSpace(std::string_view& rest) {
  TakeWhile(rest, IsSpace);
}

// The locale's thousands separator. Where it is a blank, the no-break space is read as it too, as
// other programs write it between groups and before a currency symbol; so is the narrow one,
// which reaches the program as a no-break space.
bool IsThousandSep(char c);
bool TakeThousandSep(std::string_view& rest);
// A blank beside a currency symbol: a space, or what is read as one where blanks separate groups.
bool TakeBlank(std::string_view& rest);

// Digits with the locale's separators, as a count of units of the last of `decimals` places.
// Surplus decimals are rounded, a 5 downwards. Nothing for a misplaced thousands separator; a
// number too large for any field comes back as some value that is still too large.
std::optional<int64_t> TakeAmount(std::string_view& rest, int decimals);

}  // namespace vantrell::scan
