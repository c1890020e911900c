/*
 * Computes positions for a new, a tiled or a cascaded window from sizes alone, without touching a
 * window. Results are relative to the work area's top left corner.
 */
#include "shell/child_geometry.h"

namespace vantrell {
namespace {

// How far to move off a window that lies in the same corner.
int Nudge(int room, int step) {
  // With a step of 20, a room of 100 gives 20, a room of 40 gives 10 and a room of 39 gives 0.
  if (room >= 5 * step) return step;
  return room >= 2 * step ? step / 2 : 0;
}

// The n-th of `count` shares of a length; the last takes what is left over.
std::pair<int, int> Share(int length, int n, int count) {
  // A length of 100 in three shares gives 0 to 33, 33 to 66 and 66 to 100.
  return {n * (length / count), n == count - 1 ? length : (n + 1) * (length / count)};
}

}  // namespace

ui::Rect NewChildRect(const WorkAreaMetrics& metrics, ui::Size wanted,
                      const std::optional<ui::Rect>& active) {
  const auto [area, least, step] = metrics;
  const ui::Size size{std::min(wanted.width, area.width), std::min(wanted.height, area.height)};
  ui::Point at = active ? active->TopLeft() + step : ui::Point();
  at = {std::clamp(at.x, 0, area.width - size.width),
        std::clamp(at.y, 0, area.height - size.height)};
  // Clamping can push the new window back onto the active one's corner. It then goes a step up and
  // left instead, or a little inwards if that corner is the origin.
  if (active && at == active->TopLeft()) {
    at = at == ui::Point() ? ui::Point{Nudge(area.width, step.x), Nudge(area.height, step.y)}
                           : ui::Point{std::max(at.x - step.x, 0), std::max(at.y - step.y, 0)};
  }
  return ui::Rect::At(at, size).Intersection(ui::Rect::At({}, area));
}

std::vector<ui::Rect> TileRects(const WorkAreaMetrics& metrics, int count) {
  const int mostColumns = count == 1 ? 1 : metrics.area.width / std::max(metrics.least.width, 1);
  int columns = 1;
  while (columns * (columns - 1) < count && columns < mostColumns) ++columns;
  const int rows = (count + columns - 1) / columns;

  std::vector<ui::Rect> rects;
  for (int column = 0; column < columns; ++column) {
    // The first columns take the gaps. Five windows, if the width allows, make three columns and
    // two rows: one window in the first column and two in each of the others.
    const int inColumn = column < columns * rows - count ? rows - 1 : rows;
    const auto [left, right] = Share(metrics.area.width, column, columns);
    for (int row = 0; row < inColumn; ++row) {
      const auto [top, bottom] = Share(metrics.area.height, row, inColumn);
      rects.push_back({left, top, right, bottom});
    }
  }
  return rects;
}

std::vector<ui::Rect> CascadeRects(const WorkAreaMetrics& metrics, int count) {
  auto [area, least, step] = metrics;
  const int last = count - 1;
  // Many windows narrow the sideways step so that the least width still fits; a single window
  // would mean dividing by zero.
  if (last > 0) step.x = std::clamp((area.width - least.width) / last, 0, step.x);
  const ui::Size size{std::max(least.width, area.width - step.x * last),
                      std::max(least.height, area.height - step.y * last)};

  std::vector<ui::Rect> rects;
  // Counting down puts the active window first in the list, lowest and furthest left.
  for (int k = last; k >= 0; --k) {
    rects.push_back(
        ui::Rect::At({std::max(area.width - size.width - step.x * k, 0), step.y * k}, size));
  }
  return rects;
}

}  // namespace vantrell
