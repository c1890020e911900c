// The face of a button that the program paints itself, on the command bar and the view bar.
#pragma once

#include "platform/ui/canvas.h"

namespace vantrell {

// A black outline without its corner pixels, on the rectangle's right and bottom coordinates
// themselves. Raised: a lit line along the top and the left inside it, and a shadow two pixels
// wide along the bottom and the right. Pressed: a shadow line along the top and the left only.
// The face inside is left as it is.
void DrawButtonFrame(ui::Canvas& canvas, const ui::Rect& rect, bool pressed);

}  // namespace vantrell
