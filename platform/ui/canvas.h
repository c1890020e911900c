// One device context for screen and paper. On the screen a canvas exists only while a Paint
// event is handled: keep state and call Invalidate().
#pragma once

#include <span>
#include <string_view>

#include "platform/ui/color.h"
#include "platform/ui/font.h"
#include "platform/ui/geometry.h"
#include "platform/ui/picture.h"

namespace vantrell::ui {

// How a text is placed in a rectangle. Without any it starts at the top left, on one line.
enum TextFlag : unsigned {
  kAlignLeft = 0,
  kAlignCenter = 0x01,
  kAlignRight = 0x02,
  kAlignMiddle = 0x04,
  kAlignBottom = 0x08,
  kWordWrap = 0x10,  // Breaks lines at blanks and at CR LF.
  kEllipsis = 0x20,  // Ends a line that does not fit with "...".
};

struct Pen {
  enum Style { kSolid, kDotted, kDashed };

  Color color;
  int width = 1;
  Style style = kSolid;
};

class Canvas {
 public:
  struct Device;

  explicit Canvas(Device& device) : device_(device) {}

  int Dpi() const;

  // The font and the colour stay until changed. Text has no background, and "&" is plain.
  void SetFont(const Font& font);
  void SetTextColor(Color color);
  FontMetrics Metrics() const;
  int TextWidth(std::string_view text) const;
  void Text(Point topLeft, std::string_view text);
  void Text(const Rect& box, std::string_view text, unsigned flags = kAlignLeft);  // Clipped.

  void Fill(const Rect& rect, Color color);
  void FillRounded(const Rect& rect, int radius, Color color);
  void FillGradient(const Rect& rect, Color from, Color to, bool sideways = false);
  void FillPolygon(std::span<const Point> corners, Color color);
  void FillEllipse(const Rect& rect, Color color);
  // Drawn inside the rectangle; `corner` is the ellipse that rounds each corner, none for square.
  void Outline(const Rect& rect, const Pen& pen, Size corner = {});
  void Line(Point from, Point to, const Pen& pen);

  void Draw(const Rect& rect, const Image& image);  // Stretched to fill it, without smoothing.
  void Draw(const Rect& rect, Icon icon, bool enabled = true);

  // Narrows the drawing area, and moves the origin, while it lives.
  class [[nodiscard]] Clip {
   public:
    Clip(Canvas& canvas, const Rect& area, Point origin = {});
    Clip(const Clip&) = delete;
    ~Clip();

   private:
    Device& device_;
  };

 private:
  Device& device_;
};

}  // namespace vantrell::ui
