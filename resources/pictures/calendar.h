// Pictures of the Calendar.
#pragma once

#include "platform/ui/picture.h"

namespace vantrell {

inline constexpr ui::Icon kIconCalPrevious{"go-previous"};
inline constexpr ui::Icon kIconCalNext{"go-next"};
inline constexpr ui::Icon kIconCalAlarm{"notifications"};

}  // namespace vantrell
