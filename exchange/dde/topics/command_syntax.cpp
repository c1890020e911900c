/*
 * Parses bracketed command groups from the front of a text, moving the caller's view past whatever
 * each step takes. DdeParseGroup() reads the name and hands a parenthesized list to
 * TakeArguments(), which collects quoted or bare arguments. They are views into the caller's text,
 * so that text must outlive the group.
 */
#include "exchange/dde/topics/command_syntax.h"

#include "engine/values/scan.h"

namespace vantrell {
namespace {

constexpr char kQuote = '"';
constexpr std::string_view kDoubledQuote = "\"\"";

bool TakeMark(std::string_view& rest, char mark) {
  scan::SkipSpace(rest);
  return scan::Take(rest, mark);
}

// The opening quote has been taken.
std::optional<std::string_view> TakeQuoted(std::string_view& rest) {
  const std::string_view start = rest;
  // A doubled quote continues the text, so "a""b" yields a""b, which DdeUnquoteArg() can then make
  // a"b.
  do {
    scan::TakeWhile(rest, [](char c) { return c != kQuote; });
  } while (scan::Take(rest, kDoubledQuote));
  const std::string_view text = start.substr(0, start.size() - rest.size());
  return scan::Take(rest, kQuote) ? std::optional(text) : std::nullopt;
}

std::optional<std::string_view> TakeArgument(std::string_view& rest) {
  if (TakeMark(rest, kQuote)) return TakeQuoted(rest);
  // A bare argument may be empty: (a,,b) gives three arguments, the middle one empty.
  std::string_view text = scan::TakeWhile(rest, [](char c) { return c != ',' && c != ')'; });
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

// The opening parenthesis has been taken.
bool TakeArguments(std::string_view& rest, std::vector<std::string_view>& arguments) {
  // Tested first so that () means no arguments rather than one empty one.
  if (TakeMark(rest, ')')) return true;
  do {
    const std::optional<std::string_view> argument = TakeArgument(rest);
    if (!argument || arguments.size() == kMaxDdeArguments) return false;
    arguments.push_back(*argument);
  } while (TakeMark(rest, ','));
  return TakeMark(rest, ')');
}

}  // namespace

std::optional<DdeGroup> DdeParseGroup(std::string_view& rest) {
  if (!TakeMark(rest, '[')) return std::nullopt;
  scan::SkipSpace(rest);
  DdeGroup group{scan::TakeWhile(rest, IsAlnum)};
  if (group.name.empty()) return std::nullopt;
  if (TakeMark(rest, '(') && !TakeArguments(rest, group.arguments)) return std::nullopt;
  if (!TakeMark(rest, ']')) return std::nullopt;
  scan::SkipSpace(rest);
  return group;
}

std::string DdeUnquoteArg(std::string_view argument) {
  return ReplaceAll(argument, kDoubledQuote, kDoubledQuote.substr(1));
}

}  // namespace vantrell
