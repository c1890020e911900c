// Strings that several parts of the program use.
#pragma once

#include "resources/text.h"

namespace vantrell {

inline constexpr String kStrProductName{288, "Vantrell"};
inline constexpr String kStrInfoSuffix{336, " (INFO-"};
inline constexpr String kStrNone{0, "(none)"};
inline constexpr String kStrUnnamed{0, "(unnamed)"};
inline constexpr String kStrYes{0, "Yes"};
inline constexpr String kStrNo{0, "No"};

}  // namespace vantrell
