/*
 * Measures and draws the selection frame; both functions take the widening from the same helper,
 * so the area reported is the area painted.
 */
#include "detail/form/sel_frame.h"

namespace vantrell {
namespace {

constexpr ui::Color kGrey{128, 128, 128};
constexpr int kMergePercent = 50;

ui::Size Widening() {
  const ui::FontMetrics font = ui::ScreenMetrics();
  return {font.averageWidth / 6, font.height / 4};
}

}  // namespace

ui::Rect SelFrameRect(const ui::Rect& box) {
  const ui::Size widening = Widening();
  return box.Inset(-widening.width, -widening.height);
}

void DrawSelFrame(ui::Canvas& canvas, const ui::Rect& box, ui::Color background) {
  const ui::Rect frame = SelFrameRect(box);
  const ui::Color bars = ui::Mix(background, kGrey, kMergePercent);
  canvas.Fill({frame.left, frame.top, frame.right, box.top}, bars);
  canvas.Fill({frame.left, box.bottom, frame.right, frame.bottom}, bars);
  // The bars above and below already cover the corners, so the side bars span only the box's
  // height. The box itself is never filled, which keeps its text readable.
  canvas.Fill({frame.left, box.top, box.left, box.bottom}, bars);
  canvas.Fill({box.right, box.top, frame.right, box.bottom}, bars);
  canvas.Outline(frame, {ui::kBlack}, Widening());
}

}  // namespace vantrell
