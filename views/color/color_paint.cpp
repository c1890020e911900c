#include "views/color/color_paint.h"

#include <array>

namespace vantrell {
namespace {

constexpr int kEdgePercent = 28;
constexpr int kCornerRadius = 3;

int Pixels(const ui::Canvas& canvas, int onScreen) {
  return std::max(onScreen * canvas.Dpi() / ui::kScreenDpi, 1);
}

// The fill is the template's colour itself; the edge is a shade darker.
ui::Color ChipEdge(ui::Color color) {
  return ui::Mix(color, ui::kBlack, kEdgePercent);
}

void FillTriangle(ui::Canvas& canvas, const ui::Rect& rect, ui::Color color) {
  const std::array<ui::Point, 3> corners{
      {rect.TopLeft(), {rect.right, rect.top}, {rect.Center().x, rect.bottom}}};
  canvas.FillPolygon(corners, color);
}

}  // namespace

void DrawColorChip(ui::Canvas& canvas, const ui::Rect& rect, ui::Color color) {
  const int edge = Pixels(canvas, 1);
  const int radius = Pixels(canvas, kCornerRadius);
  const ui::Rect inner = rect.Inset(edge, edge);
  // Corners that small would not show, and a month has hundreds of such chips.
  if (std::min(inner.Width(), inner.Height()) < 2 * radius) {
    canvas.Fill(rect, ChipEdge(color));
    canvas.Fill(inner, color);
    return;
  }
  canvas.FillRounded(rect, radius, ChipEdge(color));
  canvas.FillRounded(inner, radius - edge, color);
}

void DrawColorMarker(ui::Canvas& canvas, const ui::Rect& rect, ui::Color color) {
  const int edge = Pixels(canvas, 1);
  FillTriangle(canvas, rect, ChipEdge(color));
  FillTriangle(canvas, rect.Inset(2 * edge, 2 * edge).Moved(0, -edge), color);
}

}  // namespace vantrell
