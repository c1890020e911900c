#include "views/color/color_paint.h"

#include <array>

namespace vantrell {
namespace {

// The palette's colours are pure, and glare when they fill large areas.
constexpr ui::Color kToning{196, 208, 220};
constexpr int kToningPercent = 45;
constexpr int kEdgePercent = 28;
constexpr int kCornerRadius = 3;

int Pixels(const ui::Canvas& canvas, int onScreen) {
  return std::max(onScreen * canvas.Dpi() / ui::kScreenDpi, 1);
}

ui::Color ChipEdge(ui::Color color) {
  return ui::Mix(ChipFill(color), ui::kBlack, kEdgePercent);
}

void FillTriangle(ui::Canvas& canvas, const ui::Rect& rect, ui::Color color) {
  const std::array<ui::Point, 3> corners{
      {rect.TopLeft(), {rect.right, rect.top}, {rect.Center().x, rect.bottom}}};
  canvas.FillPolygon(corners, color);
}

}  // namespace

ui::Color ChipFill(ui::Color color) {
  return color == ui::kWhite ? color : ui::Mix(color, kToning, kToningPercent);
}

void DrawColorChip(ui::Canvas& canvas, const ui::Rect& rect, ui::Color color) {
  const int edge = Pixels(canvas, 1);
  const int radius = Pixels(canvas, kCornerRadius);
  const ui::Rect inner = rect.Inset(edge, edge);
  // Corners that small would not show, and a month has hundreds of such chips.
  if (std::min(inner.Width(), inner.Height()) < 2 * radius) {
    canvas.Fill(rect, ChipEdge(color));
    canvas.Fill(inner, ChipFill(color));
    return;
  }
  canvas.FillRounded(rect, radius, ChipEdge(color));
  canvas.FillRounded(inner, radius - edge, ChipFill(color));
}

void DrawColorMarker(ui::Canvas& canvas, const ui::Rect& rect, ui::Color color) {
  const int edge = Pixels(canvas, 1);
  FillTriangle(canvas, rect, ChipEdge(color));
  FillTriangle(canvas, rect.Inset(2 * edge, 2 * edge).Moved(0, -edge), ChipFill(color));
}

}  // namespace vantrell
