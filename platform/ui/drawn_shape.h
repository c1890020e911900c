// What a test can measure a drawing by.
#pragma once

#include <iosfwd>
#include <vector>

#include "platform/ui/color.h"
#include "platform/ui/geometry.h"

namespace vantrell::ui {

// One stroke of a Canvas, in the device's coordinates: what a test can measure a drawing by.
struct DrawnShape {
  enum Kind { kFill, kRounded, kGradient, kPolygon, kEllipse, kOutline, kLine, kImage, kIcon };

  Kind kind = kFill;
  Rect box;                   // The rectangle, or what the corners or the line's ends span.
  Color color;                // The fill, the pen, or a gradient's first colour.
  int width = 0;              // An outline's or a line's pen.
  Size corner;                // The ellipse that rounds each corner.
  std::vector<Point> points;  // A polygon's corners, a line's two ends.
};

// As in code, for test failures: {kind, box, color, width, corner, {points}}.
std::ostream& operator<<(std::ostream& out, const DrawnShape& shape);

}  // namespace vantrell::ui
