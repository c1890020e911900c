// The swatches of a template's colours.
#pragma once

#include "platform/ui/canvas.h"

namespace vantrell {

// A rectangle in the colour, framed in the window's text colour.
void DrawLegendSwatch(ui::Canvas& canvas, const ui::Rect& rect, ui::Color color);

}  // namespace vantrell
