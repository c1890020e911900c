// The small values of the layer, written as in code.
#include <ostream>

#include "platform/ui/color.h"
#include "platform/ui/geometry.h"

namespace vantrell::ui {

std::ostream& operator<<(std::ostream& out, Point point) {
  return out << '{' << point.x << ", " << point.y << '}';
}

std::ostream& operator<<(std::ostream& out, Size size) {
  return out << '{' << size.width << ", " << size.height << '}';
}

std::ostream& operator<<(std::ostream& out, const Rect& rect) {
  return out << '{' << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom
             << '}';
}

std::ostream& operator<<(std::ostream& out, Color color) {
  return out << '{' << int{color.red} << ", " << int{color.green} << ", " << int{color.blue} << '}';
}

}  // namespace vantrell::ui
