// The command language: groups of the form [Name] or [Name(argument, "argument", ...)].
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrell {

inline constexpr size_t kMaxDdeArguments = 50;

struct DdeGroup {
  std::string_view name;
  // As written, without enclosing quotes; a doubled quote is still two characters.
  std::vector<std::string_view> arguments;
};

// Takes one group, and the white space after it, off the front. Nothing for a syntax error.
std::optional<DdeGroup> DdeParseGroup(std::string_view& rest);

// Makes each doubled quote one.
std::string DdeUnquoteArg(std::string_view argument);

}  // namespace vantrell
