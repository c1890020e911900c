// Whole numbers, amounts of money in minor units, and measures in hundredths, as the locale
// writes them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vantrell {

// Reads like an optional, and also tells why it is empty.
struct ParsedNumber {
  enum Status { kValid, kMalformed, kOutOfRange };

  Status status = kMalformed;
  int32_t value = 0;  // 0 unless valid.

  explicit operator bool() const { return status == kValid; }
  int32_t operator*() const { return value; }
  bool operator==(const ParsedNumber&) const = default;
};

// An empty text is zero. Parentheses or "-" make the amount negative. Surplus decimals are
// rounded, a 5 downwards. Stray text after the amount counts as out of range.
ParsedNumber ParseCurrency(std::string_view text);
std::string FormatCurrency(int64_t amount);

// An empty text is malformed.
ParsedNumber ParseNumber(std::string_view text);
std::string FormatNumber(int64_t value);  // With thousands separators.

// Up to 327.67 either way; surplus decimals are cut.
ParsedNumber ParseHundredths(std::string_view text);
std::string FormatHundredths(int hundredths);

}  // namespace vantrell
