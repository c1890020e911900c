// The pictures on the buttons of a connection field.
#pragma once

#include "platform/ui/picture.h"

namespace vantrell {

inline constexpr ui::Icon kIconPreviousLink{"go-up"};
inline constexpr ui::Icon kIconNextLink{"go-down"};
inline constexpr ui::Icon kIconPickLinks{"view-list-details"};
inline constexpr ui::Icon kIconAddLink{"list-add"};

}  // namespace vantrell
