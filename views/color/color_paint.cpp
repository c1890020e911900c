/*
 * Fills the swatch before outlining it, so the fill cannot cover the frame.
 */
#include "views/color/color_paint.h"

namespace vantrell {

void DrawLegendSwatch(ui::Canvas& canvas, const ui::Rect& rect, ui::Color color) {
  canvas.Fill(rect, color);
  canvas.Outline(rect, {ui::SystemColor(ui::Role::kText)});
}

}  // namespace vantrell
