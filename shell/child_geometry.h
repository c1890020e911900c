// Where child windows go: plain rules on rectangles in the work area.
#pragma once

#include <optional>
#include <vector>

#include "platform/ui/geometry.h"

namespace vantrell {

struct WorkAreaMetrics {
  ui::Size area;
  ui::Size least;  // The smallest frame.
  ui::Point step;  // How far one window of a cascade lies from the next.
};

// One step from the active window, as far as the new one still fits.
ui::Rect NewChildRect(const WorkAreaMetrics& metrics, ui::Size wanted,
                      const std::optional<ui::Rect>& active);

// One rectangle for each window, the active one's first.
std::vector<ui::Rect> TileRects(const WorkAreaMetrics& metrics, int count);
std::vector<ui::Rect> CascadeRects(const WorkAreaMetrics& metrics, int count);

}  // namespace vantrell
