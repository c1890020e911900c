// The pictures of the dialogs that define agents.
#pragma once

#include "platform/ui/picture.h"

namespace vantrell {

// Before the name of an active agent in Define Agents; it stands out on the selection too.
inline constexpr ui::Icon kIconActiveAgent{"emblem-checked"};
// Before the name of an inactive one, so that all names line up.
inline constexpr ui::Icon kIconInactiveAgent{"vantrell-blank"};

}  // namespace vantrell
