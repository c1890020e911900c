/*
 * Holds the text handling that the formats share: the Take functions and SkipEmptyLines move the
 * caller's view forward past what they consume, and the others leave their input as it is.
 */
#include "exchange/impexp/formats/rows.h"

#include <algorithm>
#include <cstdlib>

#include "engine/values/intl.h"
#include "platform/os/code_page.h"

namespace vantrell {

std::string_view TakeLine(std::string_view& rest) {
  const std::string_view line = FirstLine(rest);
  rest.remove_prefix(line.size());
  if (rest.starts_with('\r')) rest.remove_prefix(1);
  if (rest.starts_with('\n')) rest.remove_prefix(1);
  return line;
}

void SkipEmptyLines(std::string_view& rest) {
  rest.remove_prefix(std::min(rest.find_first_not_of(kLineBreak), rest.size()));
}

std::string_view FirstLine(std::string_view text) {
  const auto end = std::ranges::find_if(text, [](char c) { return c == '\r' || c == '\n'; });
  return {text.begin(), end};
}

void TakeQuoted(std::string_view& rest, std::string& text) {
  while (true) {
    const size_t quote = std::min(rest.find(kQuote), rest.size());
    text += rest.substr(0, quote);
    // Without a closing quote, the bound keeps this within the text and everything left is taken.
    // Given a""b",c the result is a"b, with ,c left over.
    rest.remove_prefix(std::min(quote + 1, rest.size()));
    if (!rest.starts_with(kQuote)) return;
    text += kQuote;
    rest.remove_prefix(1);
  }
}

void WriteQuoted(std::string_view text, std::string& out) {
  out += kQuote;
  for (const char c : os::AnsiToUtf8(text)) {
    if (c == kQuote) out += kQuote;
    out += c;
  }
  out += kQuote;
}

std::string FormatDecimal(int64_t value, int decimals) {
  std::string digits = std::to_string(std::abs(value));
  if (decimals > 0) {
    // Pads so that a digit stands before the separator: 5 with two decimals becomes 005, then 0.05
    // where the separator is a point. The difference is unsigned, and max<int> makes it negative
    // again when there are digits enough.
    digits.insert(0, std::max<int>(decimals + 1 - digits.size(), 0), '0');
    digits.insert(digits.end() - decimals, Intl.decimalSep);
  }
  return value < 0 ? '-' + digits : digits;
}

}  // namespace vantrell
