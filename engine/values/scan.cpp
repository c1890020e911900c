/*
 * Reads numbers the way the locale writes them, with the separators taken from Intl. Helpers that
 * take the text by value only look ahead, while those that take it by reference consume what they
 * match.
 */
#include "engine/values/scan.h"

#include "engine/values/intl.h"

namespace vantrell::scan {
namespace {

// Digits saturate here, so value * 10 plus a digit stays far below the int64_t limit however long
// the input is.
constexpr int64_t kTooLarge = 100'000'000'000;
constexpr char kNoBreakSpace = '\xA0';

bool IsBlank(char c) {
  return c == ' ' || c == kNoBreakSpace;
}

void AppendDigit(int64_t& value, char digit) {
  value = std::min(value * 10 + (digit - '0'), kTooLarge);
}

bool AtThousandSep(std::string_view rest) {
  return !rest.empty() && IsThousandSep(rest.front());
}

bool AtGroup(std::string_view rest) {
  return TakeThousandSep(rest) && TakeDigits(rest).size() >= kGroupSize;
}

}  // namespace

bool IsThousandSep(char c) {
  const char sep = Intl.thousandSep;
  return sep != 0 && (c == sep || (IsBlank(sep) && IsBlank(c)));
}

bool TakeThousandSep(std::string_view& rest) {
  if (!AtThousandSep(rest)) return false;
  rest.remove_prefix(1);
  return true;
}

bool TakeBlank(std::string_view& rest) {
  return Take(rest, ' ') || (IsBlank(Intl.thousandSep) && Take(rest, kNoBreakSpace));
}

std::optional<int64_t> TakeAmount(std::string_view& rest, int decimals) {
  int64_t value = 0;
  do {
    for (const char digit : TakeDigits(rest)) AppendDigit(value, digit);
  } while (AtGroup(rest) && TakeThousandSep(rest));

  const std::string_view fraction = Take(rest, Intl.decimalSep) ? TakeDigits(rest) : "";
  // A blank may also stand before a currency symbol or an operator.
  if (AtThousandSep(rest) && !IsBlank(Intl.thousandSep)) return std::nullopt;

  const auto decimal = [&](size_t place) {
    return place < fraction.size() ? fraction[place] : '0';
  };
  for (int place = 0; place < decimals; ++place) AppendDigit(value, decimal(place));
  // The first surplus decimal alone decides the rounding. With two places, 1,234.567 becomes
  // 123456 and the 7 lifts it to 123457; 1.235 stays 123.
  return value + (decimal(decimals) > '5');
}

}  // namespace vantrell::scan
