/*
 * Handles text of one byte a character through 256-entry tables made at compile time; the
 * upper-case and base-letter tables are derived from the lower-case one. Comparisons differ only
 * in the weight they give each byte, and the prefix test and search rest on the caseless
 * comparison. The rest trims, splits, replaces and reads numbers.
 */
#include "platform/os/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cstdint>

namespace vantrell {
namespace {

using Table = std::array<uint8_t, 256>;

constexpr Table MakeTable(auto entry) {
  Table table{};
  for (int code = 0; code < 256; ++code) table[code] = static_cast<uint8_t>(entry(code));
  return table;
}

constexpr Table kLower = MakeTable([](int c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
  if (c == 0x8A || c == 0x8C || c == 0x8E) return c + 0x10;
  return c == 0x9F ? 0xFF : c;
});

// Inverts kLower by search: 'a' finds 'A', and 0xFF finds 0x9F. A code that no other code lowers
// to stays as it is.
constexpr Table kUpper = MakeTable([](int c) {
  for (int upper = 0; upper < 256; ++upper) {
    if (upper != c && kLower[upper] == c) return upper;
  }
  return c;
});

// Lowers first, so both cases share a base: 0xC9 lowers to 0xE9, and entry 0xE9 - 0xDF = 10 of the
// string is 'e'. The string must keep one character for each code from 0xDF to 0xFF.
constexpr Table kBase = MakeTable([](int c) -> int {
  constexpr std::string_view kFromDF = "saaaaaaaceeeeiiiidnooooo\xF7ouuuuyty";
  const int lower = kLower[c];
  if (lower >= 0xDF) return static_cast<uint8_t>(kFromDF[lower - 0xDF]);
  if (lower == 0x9A) return 's';
  if (lower == 0x9C) return 'o';
  return lower == 0x9E ? 'z' : lower;
});

// A plain char may be signed, and 0xE9 would then be a negative index.
uint8_t Code(char c) {
  return static_cast<uint8_t>(c);
}

// Sorts other characters before digits and digits before letters: '_' weighs 0x5F, '7' 0x137 and
// 'b' 0x262.
int PrimaryWeight(char c) {
  const int base = kBase[Code(c)];
  if (base >= 'a' && base <= 'z') return 0x200 + base;
  return IsDigit(c) ? 0x100 + base : base;
}

int LowerCode(char c) {
  return kLower[Code(c)];
}

std::string Mapped(std::string_view text, const Table& table) {
  std::string result(text);
  for (char& c : result) c = static_cast<char>(table[Code(c)]);
  return result;
}

}  // namespace

bool IsAlpha(char c) {
  return kBase[Code(c)] >= 'a' && kBase[Code(c)] <= 'z';
}

char AnsiUpperChar(char c) {
  return static_cast<char>(kUpper[Code(c)]);
}

char AnsiLowerChar(char c) {
  return static_cast<char>(kLower[Code(c)]);
}

std::string AnsiUpper(std::string_view text) {
  return Mapped(text, kUpper);
}

std::string AnsiLower(std::string_view text) {
  return Mapped(text, kLower);
}

char BaseLetter(char c) {
  return static_cast<char>(kBase[Code(c)]);
}

int CollateNoCase(std::string_view a, std::string_view b) {
  // Base letters decide over the whole text first; accents count only when that pass finds no
  // difference.
  const int primary = CompareBy(a, b, PrimaryWeight);
  return primary != 0 ? primary : CompareBy(a, b, LowerCode);
}

int Collate(std::string_view a, std::string_view b) {
  const int blind = CollateNoCase(a, b);
  // Falling back to the bytes means that only identical texts compare as 0.
  return blind != 0 ? blind : a.compare(b);
}

int StrNICmp(std::string_view a, std::string_view b, size_t count) {
  return CompareBy(a.substr(0, count), b.substr(0, count), LowerCode);
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && StrNICmp(a, b, a.size()) == 0;
}

bool StartsWithNoCase(std::string_view text, std::string_view start) {
  return EqualsNoCase(text.substr(0, start.size()), start);
}

size_t FindNoCase(std::string_view text, std::string_view part) {
  if (part.empty()) return 0;
  const int first = LowerCode(part.front());
  // Adding on the left avoids an unsigned wrap when the part is longer than the text.
  for (size_t at = 0; at + part.size() <= text.size(); ++at) {
    if (LowerCode(text[at]) == first && StartsWithNoCase(text.substr(at), part)) return at;
  }
  return std::string_view::npos;
}

std::string TrimTrailingSpace(std::string_view text) {
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return std::string(text);
}

std::string TrimSpace(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  return TrimTrailingSpace(text);
}

std::string Left(std::string_view text, size_t count) {
  return std::string(text.substr(0, count));
}

std::string ReplaceAll(std::string_view text, std::string_view part, std::string_view with) {
  std::string result;
  // Text already put in is not searched again, so "&" can become "&&". An empty part would be
  // found forever, hence the test.
  for (size_t at = text.find(part); at != text.npos && !part.empty(); at = text.find(part)) {
    result.append(text.substr(0, at)).append(with);
    text.remove_prefix(at + part.size());
  }
  return result.append(text);
}

// Gives one part more than there are separators: "a::b:" gives "a", "", "b" and "", and an empty
// text one empty part.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  for (size_t at = text.find(separator); at != text.npos; at = text.find(separator)) {
    parts.emplace_back(text.substr(0, at));
    text.remove_prefix(at + 1);
  }
  parts.emplace_back(text);
  return parts;
}

std::string DoubleAmpersands(std::string_view text) {
  return ReplaceAll(text, "&", "&&");
}

std::optional<int> ParseInt(std::string_view text) {
  const std::string digits = TrimSpace(text);
  const char* const end = digits.data() + digits.size();
  int number = 0;
  const auto [stop, error] = std::from_chars(digits.data(), end, number);
  // The whole trimmed text must be a number that fits: " -7 " gives -7, while "12x", "+5" and an
  // empty text give nothing.
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

int LeadingInt(std::string_view text) {
  // Reads as far as the digits go: "12 pt" gives 12 and "pt" gives 0. A number too large for an
  // int ends at the nearest limit.
  const long long number = std::strtoll(std::string(text).c_str(), nullptr, 10);
  return static_cast<int>(std::clamp<long long>(number, INT_MIN, INT_MAX));
}

}  // namespace vantrell
