// The start-up picture, which the About box shows too.
#pragma once

#include "platform/ui/canvas.h"

namespace vantrell {

inline constexpr ui::Size kSplashSize{440, 280};

void PaintSplash(ui::Canvas& canvas, const ui::Rect& panel);

}  // namespace vantrell
