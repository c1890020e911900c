// Text inside the program and its files is Windows-1252 bytes, with CR LF between lines.
// Case and collation come from fixed tables, so stored orders never depend on the host's locale.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrell {

constexpr bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
constexpr bool IsSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsAlpha(char c);  // Accented letters included.
inline bool IsAlnum(char c) {
  return IsAlpha(c) || IsDigit(c);
}

char AnsiUpperChar(char c);
char AnsiLowerChar(char c);
std::string AnsiUpper(std::string_view text);
std::string AnsiLower(std::string_view text);
char BaseLetter(char c);  // The lower-case letter without its accent; other characters unchanged.

// Dictionary order: punctuation, digits, letters; accents and then case only break ties.
// Both give a negative number, zero or a positive number.
int Collate(std::string_view a, std::string_view b);
int CollateNoCase(std::string_view a, std::string_view b);

// Compares character by character by the weight that `weight` gives each, and then by length; a
// negative number, zero or a positive number.
int CompareBy(std::string_view a, std::string_view b, auto weight) {
  const size_t common = std::min(a.size(), b.size());
  for (size_t i = 0; i < common; ++i) {
    if (a[i] == b[i]) continue;
    if (const int difference = weight(a[i]) - weight(b[i])) return difference;
  }
  return (a.size() > common) - (b.size() > common);
}

// Compares at most `count` lower-cased characters by their codes.
int StrNICmp(std::string_view a, std::string_view b, size_t count);
bool EqualsNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::string_view text, std::string_view start);
size_t FindNoCase(std::string_view text, std::string_view part);  // npos when absent.

std::string TrimTrailingSpace(std::string_view text);
std::string TrimSpace(std::string_view text);
std::string Left(std::string_view text, size_t count);  // At most `count` characters.
std::string ReplaceAll(std::string_view text, std::string_view part, std::string_view with);
std::vector<std::string> Split(std::string_view text, char separator);

// Makes a text show as itself where "&" would mark a mnemonic.
std::string DoubleAmpersands(std::string_view text);

// The whole text, blanks aside, as a decimal number.
std::optional<int> ParseInt(std::string_view text);
// The number that the text starts with, held to the range of int; 0 when there is none.
int LeadingInt(std::string_view text);

}  // namespace vantrell
