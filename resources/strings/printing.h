// Texts of printer and page setup, and of printed pages.
#pragma once

#include "resources/text.h"

namespace vantrell {

inline constexpr String kStrKeyMargins{293, "margins"};
inline constexpr String kStrMarginsEntry{298, "%d,%d,%d,%d,%d,%d,%d"};

inline constexpr String kStrDeviceOnPort{0, "%s on %s"};
inline constexpr String kStrPrtDocTitle{0, "%s - %s"};
inline constexpr String kStrSendingPage{544, "Sending page %d to"};
inline constexpr String kStrSendingPageOf{545, "Sending page %d of %d to"};
inline constexpr String kStrPrintedToFile{0, "Printed to %s"};
inline constexpr String kStrPageHeader{546, "%s%s- Page %d"};

}  // namespace vantrell
