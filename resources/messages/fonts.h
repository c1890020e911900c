// Choosing a font.
#pragma once

#include "resources/text.h"

namespace vantrell {

// Tells the user which list, font name or font size, still needs a choice.
inline constexpr Message kMsgSelectFontName{577, "Select an item from the Font Name list."};
inline constexpr Message kMsgSelectFontSize{578, "Select an item from the Font Size list."};

}  // namespace vantrell
