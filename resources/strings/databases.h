// Strings of the list of databases, and of backing one up and restoring it.
#pragma once

#include "resources/text.h"

namespace vantrell {

inline constexpr String kStrMainDatabase{1056, "Main Database"};

inline constexpr String kStrWindowsDirectory{4400, "Windows directory"};
inline constexpr String kStrSystemDirectory{4401, "Windows System directory"};
inline constexpr String kStrProgramDirectory{4402, "Vantrell Program directory"};
inline constexpr String kStrTutorialDirectory{4403, "Vantrell Tutorial directory"};
inline constexpr String kStrRootDirectory{4404, "root directory"};
inline constexpr String kStrHomeDirectory{0, "home directory"};

}  // namespace vantrell
