// Messages of the preference dialogs.
#pragma once

#include "resources/text.h"

namespace vantrell {

inline constexpr Message kMsgMinutesNotDigits{
    315, "Enter all digits for the Auto Minimize time interval."};
inline constexpr Message kMsgMinutesOutOfRange{
    316, "Enter an Auto Minimize time interval between 1 and 99."};

}  // namespace vantrell
