// The program's version, as System Information and the DDE topic System give it.
#pragma once

#include "resources/text.h"

namespace vantrell {

inline constexpr String kStrVersionPrefix{273, "Version "};
inline constexpr String kStrVersion{274, "RC1"};
inline constexpr String kStrVersionExtension{280, "RC1"};

}  // namespace vantrell
