// Bars, markers and swatches in a template's colours, for the screen and for paper. Each is filled
// with its colour and has a darker edge, so that a white one shows too.
#pragma once

#include "platform/ui/canvas.h"

namespace vantrell {

void DrawColorChip(ui::Canvas& canvas, const ui::Rect& rect, ui::Color color);
// A triangle that fills the rectangle and points down.
void DrawColorMarker(ui::Canvas& canvas, const ui::Rect& rect, ui::Color color);

}  // namespace vantrell
