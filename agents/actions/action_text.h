// The texts of actions with their merge codes expanded against the item that the action works on,
// in forms whose values cannot change what a command or a path does: a field's value that holds
// a "|", a quote, a blank or a "/" stays one value.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/types.h"

namespace vantrell {

// What a value may not do where it is put.
enum class ValueUse {
  kText,         // Anything: it is only shown or stored.
  kPathPart,     // Its separators and its dots name no other directory.
  kDdeArgument,  // Inside quotes, its quotes are doubled so that they do not end the argument.
};

// Nothing when a value cannot be read. With `use` kPathPart, a code that is the whole text (after
// blanks) is a whole path chosen by the user's data, and is taken as it is.
[[nodiscard]] std::optional<std::string> ExpandCodes(ObjRef source, std::string_view text,
                                                     ValueUse use);

// A value that names no other directory: "/" and "\" become "_", and so do the dots of "." and
// "..".
std::string NeutralPathValue(std::string_view value);
// The value as it may follow `before` in a command: its quotes doubled when `before` leaves a
// quoted argument open.
std::string QuotedDdeValue(std::string_view value, std::string_view before);

// The commands of a Send DDE text, at each "|"; empty ones are dropped.
std::vector<std::string> SplitDdeCmds(std::string_view text);
// A command line at its blanks, as a program gets its arguments. Double quotes keep blanks
// together and are dropped; a merge code is kept whole, blanks and all.
std::vector<std::string> SplitActionCommand(std::string_view line);

}  // namespace vantrell
