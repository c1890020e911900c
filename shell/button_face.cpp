/*
 * Paints a button's outline and edges as thin filled strips.
 */
#include "shell/button_face.h"

namespace vantrell {

void DrawButtonFrame(ui::Canvas& canvas, const ui::Rect& rect, bool pressed) {
  const auto [left, top, right, bottom] = rect;
  const int w = right - left;
  const int h = bottom - top;
  const ui::Color shadow = ui::SystemColor(ui::Role::kShadow);
  const ui::Color light = ui::SystemColor(ui::Role::kLight);
  canvas.Fill(ui::Rect::At(left + 1, top, w - 1, 1), ui::kBlack);
  // The strip lies on `bottom` itself, so a rectangle 10 wide and 8 high covers 11 by 9 pixels.
  canvas.Fill(ui::Rect::At(left + 1, bottom, w - 1, 1), ui::kBlack);
  canvas.Fill(ui::Rect::At(left, top + 1, 1, h - 1), ui::kBlack);
  canvas.Fill(ui::Rect::At(right, top + 1, 1, h - 1), ui::kBlack);
  if (pressed) {
    canvas.Fill(ui::Rect::At(left + 1, top + 1, w - 2, 1), shadow);
    canvas.Fill(ui::Rect::At(left + 1, top + 2, 1, h - 3), shadow);
    return;
  }
  canvas.Fill(ui::Rect::At(left + 1, bottom - 2, w - 1, 2), shadow);
  canvas.Fill(ui::Rect::At(right - 2, top + 1, 2, h - 3), shadow);
  // The light strips come after the shadows because they overlap by a pixel at the top right and
  // the bottom left, where light is to win.
  canvas.Fill(ui::Rect::At(left + 1, top + 1, w - 2, 1), light);
  canvas.Fill(ui::Rect::At(left + 1, top + 2, 1, h - 3), light);
}

}  // namespace vantrell
