// The small values of the layer, written as in code.
#include <array>
#include <ostream>

#include "platform/ui/color.h"
#include "platform/ui/drawn_shape.h"
#include "platform/ui/font.h"
#include "platform/ui/geometry.h"

namespace vantrell::ui {

std::ostream& operator<<(std::ostream& out, Point point) {
  return out << '{' << point.x << ", " << point.y << '}';
}

std::ostream& operator<<(std::ostream& out, Size size) {
  return out << '{' << size.width << ", " << size.height << '}';
}

// Writes the four edges, not a width and height: a box 10 wide and 20 high at {5, 5} gives {5, 5,
// 15, 25}.
std::ostream& operator<<(std::ostream& out, const Rect& rect) {
  return out << '{' << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom
             << '}';
}

// The conversion to int makes each channel print as a number; a char-sized value would go out as a
// character.
std::ostream& operator<<(std::ostream& out, Color color) {
  return out << '{' << int{color.red} << ", " << int{color.green} << ", " << int{color.blue} << '}';
}

std::ostream& operator<<(std::ostream& out, const Font& font) {
  out << "{\"" << font.face << "\", " << font.size;
  if (font.bold) out << ", bold";
  if (font.italic) out << ", italic";
  if (font.underline) out << ", underline";
  if (font.strikeout) out << ", strikeout";
  return out << '}';
}

std::ostream& operator<<(std::ostream& out, const DrawnShape& shape) {
  static constexpr std::array kKinds{"kFill",    "kRounded", "kGradient", "kPolygon", "kEllipse",
                                     "kOutline", "kLine",    "kImage",    "kIcon"};
  // Catches a kind added without a name as long as kIcon stays last, but not names in the wrong
  // order. A kind outside the table makes at() throw.
  static_assert(kKinds.size() == DrawnShape::kIcon + 1);
  out << '{' << kKinds.at(shape.kind) << ", " << shape.box << ", " << shape.color << ", "
      << shape.width << ", " << shape.corner << ", {";
  // Two points end the text with {{1, 2}, {3, 4}}}, and a shape without points ends it with {}}.
  for (std::size_t index = 0; index < shape.points.size(); ++index) {
    out << (index == 0 ? "" : ", ") << shape.points[index];
  }
  return out << "}}";
}

}  // namespace vantrell::ui
