// The frame that marks the selected field of a form where its control shows no caret of its own.
#pragma once

#include "platform/ui/canvas.h"

namespace vantrell {

// What a frame around `box` covers: the box widened by a sixth of the interface font's average
// character width left and right and a quarter of its height above and below.
ui::Rect SelFrameRect(const ui::Rect& box);

// Grey bars filling the widening, merged onto `background`, under a black outline of the widened
// box whose corners are rounded by the two widths. Painting the frame's area anew removes it.
void DrawSelFrame(ui::Canvas& canvas, const ui::Rect& box, ui::Color background);

}  // namespace vantrell
