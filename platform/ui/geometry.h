// Points, sizes and rectangles: logical pixels on the screen, device dots on paper.
#pragma once

#include <algorithm>
#include <iosfwd>

namespace vantrell::ui {

struct Point {
  int x = 0;
  int y = 0;

  Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  bool operator==(const Point&) const = default;
};

struct Size {
  int width = 0;
  int height = 0;

  bool operator==(const Size&) const = default;
};

// The right and bottom edges lie outside.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  static constexpr Rect At(int x, int y, int width, int height) {
    return {x, y, x + width, y + height};
  }
  static constexpr Rect At(Point corner, Size size) {
    return At(corner.x, corner.y, size.width, size.height);
  }

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  Size Extent() const { return {Width(), Height()}; }
  Point TopLeft() const { return {left, top}; }
  Point Center() const { return {(left + right) / 2, (top + bottom) / 2}; }
  bool Empty() const { return right <= left || bottom <= top; }
  bool Contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  bool Meets(const Rect& other) const { return !Intersection(other).Empty(); }

  Rect Moved(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
  Rect Inset(int dx, int dy) const { return {left + dx, top + dy, right - dx, bottom - dy}; }
  Rect Intersection(const Rect& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }
  Rect Union(const Rect& other) const {
    if (Empty() || other.Empty()) return Empty() ? other : *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }
  bool operator==(const Rect&) const = default;
};

// As they are written in code, so that a failed test shows its values: "{x, y}",
// "{width, height}" and "{left, top, right, bottom}".
std::ostream& operator<<(std::ostream& out, Point point);
std::ostream& operator<<(std::ostream& out, Size size);
std::ostream& operator<<(std::ostream& out, const Rect& rect);

}  // namespace vantrell::ui
