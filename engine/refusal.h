// Why something that the user entered cannot be taken.
#pragma once

#include <optional>
#include <string>

#include "resources/text.h"

namespace vantrell {

struct Refusal {
  Message message;
  std::string argument = {};  // Fills the message's pattern, if it has one.
};

// The result of a check: nothing when all is well.
using Objection = std::optional<Refusal>;

}  // namespace vantrell
