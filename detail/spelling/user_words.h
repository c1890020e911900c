// LOCAL.DIC: the words that the user has accepted for good, kept with the open database.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/path.h"

namespace vantrell {

Path UserWordsPath();

// None when there is no file; nothing when it cannot be read.
std::optional<std::vector<std::string>> LoadUserWords();
// A word that is there already is not added again.
[[nodiscard]] bool AddUserWord(std::string_view word);

}  // namespace vantrell
