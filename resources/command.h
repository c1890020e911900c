// A command: its number, which is also its help context, its menu text and its line of help.
#pragma once

#include <string_view>

namespace vantrell {

using CommandId = int;

struct Command {
  CommandId id;
  std::string_view text;
  std::string_view help;

  constexpr operator CommandId() const { return id; }
};

}  // namespace vantrell
