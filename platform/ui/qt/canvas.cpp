/*
 * Draws a Canvas's text, shapes and pictures through the QPainter of its device. SetFont() and
 * SetTextColor() only store their values in the device, and each piece of text applies them to the
 * painter again, while shapes get their colour or pen with the call. When a test has set the
 * seams, text and shapes are reported just before they are painted, in coordinates that include
 * the painter's current shift. Clip narrows and shifts the drawing for as long as it lives.
 */
#include <QPainterPath>

#include "platform/ui/qt/canvas_device.h"
#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/font_cache.h"
#include "platform/ui/qt/seams.h"

namespace vantrell::ui {
namespace {

constexpr int kWrapFlags = Qt::TextWordWrap | Qt::TextExpandTabs;

HostFont& FontOf(const Canvas::Device& device) {
  return FindHostFont(device.font, device.dpi);
}

// Sets font and pen each time, since Line() leaves its own pen on the painter. The seam receives
// the text as the caller gave it, even where Text() draws it shortened.
QPainter& TextPainter(Canvas::Device& device, std::string_view text, const QRect& box) {
  QPainter& painter = device.painter();
  if (TestSeams().textDrawn) {
    TestSeams().textDrawn(text, FromQt(painter.transform().mapRect(box)), device.font,
                          device.textColor);
  }
  painter.setFont(FontOf(device).font);
  painter.setPen(ToQt(device.textColor));
  return painter;
}

// Tells the test seam of a stroke, moved to where the device draws it.
void Record(Canvas::Device& device, DrawnShape shape) {
  if (!TestSeams().shapeDrawn) return;
  const QTransform moved = device.painter().transform();
  shape.box = FromQt(moved.mapRect(ToQt(shape.box)));
  for (Point& point : shape.points) point = FromQt(moved.map(ToQt(point)));
  TestSeams().shapeDrawn(shape);
}

// The right and bottom are the largest coordinates themselves, not one past them. A line from {2,
// 5} to {9, 5} spans {2, 5, 9, 5}, which counts as Empty().
Rect Span(std::span<const Point> points) {
  if (points.empty()) return {};
  Rect span{points[0].x, points[0].y, points[0].x, points[0].y};
  for (const Point point : points) {
    span = {std::min(span.left, point.x), std::min(span.top, point.y),
            std::max(span.right, point.x), std::max(span.bottom, point.y)};
  }
  return span;
}

// Turns each control character into a space, so a tab or a line break neither splits the line nor
// changes its length in characters.
QString OneLine(std::string_view text) {
  QString line = ToQt(text);
  std::ranges::replace_if(
      line, [](QChar c) { return c < ' '; }, ' ');
  return line;
}

QPen ToQt(const Pen& pen) {
  const Qt::PenStyle style = pen.style == Pen::kDotted   ? Qt::DotLine
                             : pen.style == Pen::kDashed ? Qt::DashLine
                                                         : Qt::SolidLine;
  // Flat caps end a line exactly at its end points, and mitred joins keep corners sharp.
  return {ToQt(pen.color), static_cast<qreal>(pen.width), style, Qt::FlatCap, Qt::MiterJoin};
}

// Curves and slopes are smoothed; everything else stays on whole pixels.
QPainter& Smooth(Canvas::Device& device) {
  QPainter& painter = device.painter();
  painter.setRenderHint(QPainter::Antialiasing);
  return painter;
}

}  // namespace

int Canvas::Dpi() const {
  return device_.dpi;
}

void Canvas::SetFont(const Font& font) {
  device_.font = font;
}

void Canvas::SetTextColor(Color color) {
  device_.textColor = color;
}

FontMetrics Canvas::Metrics() const {
  return FontOf(device_).Metrics();
}

int Canvas::TextWidth(std::string_view text) const {
  // Measures the same one-line form that Text() draws, so that both agree on the width.
  return FontOf(device_).measures.horizontalAdvance(OneLine(text));
}

void Canvas::Text(Point topLeft, std::string_view text) {
  Text(Rect::At(topLeft, {TextWidth(text), FontOf(device_).measures.height()}), text);
}

void Canvas::Text(const Rect& box, std::string_view text, unsigned flags) {
  if (text.empty() || box.Empty()) return;
  if (flags & kWordWrap) {
    TextPainter(device_, text, ToQt(box))
        .drawText(ToQt(box), kWrapFlags | AlignmentOf(flags).toInt(), ToQt(text));
    return;
  }

  // One line is placed by hand, which is several times quicker than Qt's layout in a rectangle.
  const QFontMetrics& measures = FontOf(device_).measures;
  QString line = OneLine(text);
  int width = measures.horizontalAdvance(line);
  // The shortened line is measured again, because its alignment below depends on the new width.
  if (width > box.Width() && flags & kEllipsis) {
    line = measures.elidedText(line, Qt::ElideRight, box.Width());
    width = measures.horizontalAdvance(line);
  }
  // Held at 0, so a line that is too wide starts at the left edge and loses its end, whatever its
  // alignment. The height is not held: text 16 high in a box of 10 has -6 to spare, so in the
  // middle it starts 3 above the box and is cut at both edges.
  const int spareX = std::max(box.Width() - width, 0);
  const int spareY = box.Height() - measures.height();
  const Point at{box.left + (flags & kAlignRight    ? spareX
                             : flags & kAlignCenter ? spareX / 2
                                                    : 0),
                 box.top + (flags & kAlignBottom   ? spareY
                            : flags & kAlignMiddle ? spareY / 2
                                                   : 0)};
  // Clips only when something sticks out, sparing the painter a save and restore otherwise. It
  // lasts to the end of the function and so covers the drawing below.
  std::optional<Clip> clip;
  if (width > box.Width() || spareY < 0) clip.emplace(*this, box);
  TextPainter(device_, text, {at.x, at.y, std::min(width, box.Width()), measures.height()})
      .drawText(at.x, at.y + measures.ascent(), line);
}

void Canvas::Fill(const Rect& rect, Color color) {
  if (rect.Empty()) return;
  Record(device_, {.kind = DrawnShape::kFill, .box = rect, .color = color});
  device_.painter().fillRect(ToQt(rect), ToQt(color));
}

void Canvas::FillRounded(const Rect& rect, int radius, Color color) {
  if (rect.Empty()) return;
  Record(device_, {.kind = DrawnShape::kRounded,
                   .box = rect,
                   .color = color,
                   .corner = {2 * radius, 2 * radius}});
  QPainterPath path;
  path.addRoundedRect(ToQt(rect), radius, radius);
  Smooth(device_).fillPath(path, ToQt(color));
}

void Canvas::FillGradient(const Rect& rect, Color from, Color to, bool sideways) {
  if (rect.Empty()) return;
  Record(device_, {.kind = DrawnShape::kGradient, .box = rect, .color = from});
  // The two ends differ in one coordinate only, so the colour changes from left to right or from
  // top to bottom.
  QLinearGradient gradient(rect.left, rect.top, sideways ? rect.right : rect.left,
                           sideways ? rect.top : rect.bottom);
  gradient.setStops({{0, ToQt(from)}, {1, ToQt(to)}});
  device_.painter().fillRect(ToQt(rect), gradient);
}

void Canvas::FillPolygon(std::span<const Point> corners, Color color) {
  Record(device_, {.kind = DrawnShape::kPolygon,
                   .box = Span(corners),
                   .color = color,
                   .points = {corners.begin(), corners.end()}});
  QPolygonF polygon;
  for (const Point corner : corners) polygon << ToQt(corner);
  // A path fills by the odd-even rule unless told otherwise, so where a polygon overlaps itself
  // twice the area stays open. Filling closes the shape without repeating its first corner.
  QPainterPath path;
  path.addPolygon(polygon);
  Smooth(device_).fillPath(path, ToQt(color));
}

void Canvas::FillEllipse(const Rect& rect, Color color) {
  Record(device_, {.kind = DrawnShape::kEllipse, .box = rect, .color = color});
  QPainterPath path;
  path.addEllipse(ToQt(rect));
  Smooth(device_).fillPath(path, ToQt(color));
}

void Canvas::Outline(const Rect& rect, const Pen& pen, Size corner) {
  if (rect.Empty()) return;
  Record(device_, {.kind = DrawnShape::kOutline,
                   .box = rect,
                   .color = pen.color,
                   .width = pen.width,
                   .corner = corner});
  // A pen lies half on each side of its path, so the path moves in by half a width to keep the
  // stroke inside the rectangle. With {0, 0, 10, 10} and a pen of 1 it runs from 0.5 to 9.5 and
  // covers pixels 0 and 9.
  const qreal half = pen.width / 2.0;
  QPainterPath path;
  path.addRoundedRect(QRectF(ToQt(rect)).adjusted(half, half, -half, -half), corner.width / 2.0,
                      corner.height / 2.0);
  Smooth(device_).strokePath(path, ToQt(pen));
}

void Canvas::Line(Point from, Point to, const Pen& pen) {
  const Point ends[] = {from, to};
  Record(device_, {.kind = DrawnShape::kLine,
                   .box = Span(ends),
                   .color = pen.color,
                   .width = pen.width,
                   .points = {from, to}});
  // A level or upright line covers the pixels below or to the right of its coordinate.
  const qreal half = pen.width / 2.0;
  // A line of width 1 from {0, 5} to {10, 5} is drawn at 5.5 and fills row 5 exactly; unshifted,
  // smoothing would spread it over rows 4 and 5. A sloping line is not shifted.
  const QPointF shift(from.x == to.x ? half : 0, from.y == to.y ? half : 0);
  QPainter& painter = Smooth(device_);
  painter.setPen(ToQt(pen));
  painter.drawLine(ToQt(from) + shift, ToQt(to) + shift);
}

void Canvas::Draw(const Rect& rect, const Image& image) {
  if (!image || rect.Empty()) return;
  Record(device_, {.kind = DrawnShape::kImage, .box = rect});
  // A stretched picture keeps its pixels sharp: each pixel of the device shows the nearest one.
  QPainter& painter = device_.painter();
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(ToQt(rect), image.pixels()->image);
}

void Canvas::Draw(const Rect& rect, Icon icon, bool enabled) {
  Record(device_, {.kind = DrawnShape::kIcon, .box = rect});
  // The icon is centred and may come out smaller than the rectangle.
  ToQt(icon).paint(&device_.painter(), ToQt(rect), Qt::AlignCenter,
                   enabled ? QIcon::Normal : QIcon::Disabled);
}

// The saved state covers font, pen and hints as well as clip and shift, so all of them return when
// the Clip ends. Nested Clips must end in the reverse order of their making.
Canvas::Clip::Clip(Canvas& canvas, const Rect& area, Point origin) : device_(canvas.device_) {
  QPainter& painter = device_.painter();
  painter.save();
  // Set before the shift, so the area is in the coordinates in use outside the Clip. An empty area
  // lets nothing through, and a Clip within another can only narrow it.
  painter.setClipRect(area.Empty() ? QRect() : ToQt(area),
                      painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
  // With an origin of {10, 20}, what is drawn at {0, 0} lands at {10, 20} of the surrounding
  // coordinates.
  painter.translate(ToQt(origin));
}

Canvas::Clip::~Clip() {
  device_.painter().restore();
}

}  // namespace vantrell::ui
