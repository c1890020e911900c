#include "views/color/legend_wnd.h"

#include "platform/os/match.h"
#include "platform/ui/canvas.h"
#include "resources/strings/calendar.h"
#include "views/color/color_paint.h"

namespace vantrell {
namespace {

using ui::Role;
using ui::SystemColor;

constexpr int kSmallFontSize = 85;
const ui::Font kEntryFont{.size = kSmallFontSize};
const ui::Font kTitleFont{.size = kSmallFontSize, .bold = true};

constexpr int kMargin = 8;
constexpr int kSwatchWidth = 18;
constexpr int kCloseBoxSize = 16;
constexpr int kCrossInset = 4;
constexpr int kMinWidth = 130;
constexpr int kMaxWidth = 204;  // It stays within the side panel of a Calendar.
constexpr int kCaptionHeight = 22;
constexpr int kLinePadding = 3;
constexpr unsigned kLineFlags = ui::kAlignMiddle | ui::kEllipsis;

int LineHeight() {
  return ui::ScreenMetrics(kEntryFont).height + kLinePadding;
}

// Line 0 is the title's.
int LineTop(int line) {
  return kCaptionHeight + kLinePadding + line * LineHeight() + (line > 0 ? kLinePadding : 0);
}

ui::Size MeasureLegend(const Legend& legend) {
  int width = ui::ScreenTextWidth(legend.title, kTitleFont);
  for (const Legend::Entry& entry : legend.entries) {
    width = std::max(width, kSwatchWidth + kMargin + ui::ScreenTextWidth(entry.text, kEntryFont));
  }
  return {std::clamp(width + 2 * kMargin, kMinWidth, kMaxWidth),
          LineTop(static_cast<int>(legend.entries.size()) + 1) + kMargin - kLinePadding};
}

ui::Rect CloseBox(const ui::Rect& frame) {
  const int gap = (kCaptionHeight - kCloseBoxSize) / 2;
  return ui::Rect::At(frame.right - gap - kCloseBoxSize, gap, kCloseBoxSize, kCloseBoxSize);
}

void DrawCross(ui::Canvas& canvas, const ui::Rect& rect) {
  const ui::Pen pen{SystemColor(Role::kText)};
  canvas.Line(rect.TopLeft(), {rect.right, rect.bottom}, pen);
  canvas.Line({rect.left, rect.bottom}, {rect.right, rect.top}, pen);
}

}  // namespace

void LegendWnd::Show(Legend legend) {
  legend_ = std::move(legend);
  if (!pane_) {
    pane_ = ui::Pane::Create(view_);
    pane_.SetId(kLegendId);
    pane_.OnEvent([this](const ui::Event& event) { return LEGENDWNDPROC(event); });
    moved_ = {};
  }
  Place();
  pane_.Raise();
  pane_.Invalidate();
}

ui::Size LegendWnd::Extent() const {
  return pane_ ? MeasureLegend(legend_) : ui::Size{};
}

void LegendWnd::Place() const {
  if (!pane_) return;
  const ui::Size size = MeasureLegend(legend_);
  const auto place = [](int room, int moved) {
    return std::max(std::min(room - kMargin + moved, room), 0);
  };
  const ui::Rect area = Home();
  pane_.Move(ui::Rect::At(
      {place(area.right - size.width, moved_.x), place(area.bottom - size.height, moved_.y)},
      size));
}

bool LegendWnd::LEGENDWNDPROC(const ui::Event& event) {
  return Match(
      event, [&](const ui::Paint& paint) { Paint(paint.canvas); },
      [&](const ui::MouseDown& mouse) { OnPress(mouse.at); },
      [&](const ui::MouseMove& mouse) { OnDrag(mouse.at); },
      [&](const ui::MouseUp&) { grabbed_.reset(); });
}

void LegendWnd::OnPress(ui::Point at) {
  if (CloseBox(pane_.ClientRect()).Contains(at)) {
    close_();
  } else if (at.y < kCaptionHeight) {
    grabbed_ = at;
  }
}

void LegendWnd::OnDrag(ui::Point at) {
  if (!grabbed_) return;
  const ui::Rect bounds = pane_.Bounds();
  const ui::Rect home = Home().Inset(kMargin, kMargin);
  moved_ = ui::Point{bounds.right - home.right, bounds.bottom - home.bottom} + at - *grabbed_;
  Place();
}

void LegendWnd::Paint(ui::Canvas& canvas) const {
  const ui::Rect frame = pane_.ClientRect();
  const auto lineRect = [&](int line) {
    return ui::Rect{kMargin, LineTop(line), frame.right - kMargin, LineTop(line) + LineHeight()};
  };
  canvas.Fill({0, 0, frame.right, kCaptionHeight}, SystemColor(Role::kGridLine));
  canvas.Outline(frame, {SystemColor(Role::kBorder)});
  DrawCross(canvas, CloseBox(frame).Inset(kCrossInset, kCrossInset));
  canvas.SetFont(kEntryFont);
  canvas.Text({kMargin, 0, frame.right, kCaptionHeight}, kStrLegend, kLineFlags);

  for (int line = 1; const Legend::Entry& entry : legend_.entries) {
    const ui::Rect row = lineRect(line++);
    const ui::Rect swatch{row.left, row.top, row.left + kSwatchWidth, row.bottom};
    DrawColorChip(canvas, swatch.Inset(0, kLinePadding), entry.color);
    canvas.Text({swatch.right + kMargin, row.top, row.right, row.bottom}, entry.text, kLineFlags);
  }
  const ui::Rect title = lineRect(0);
  canvas.SetFont(kTitleFont);
  canvas.Text(title, legend_.title, kLineFlags | ui::kAlignCenter);
  canvas.Fill({title.left, title.bottom, title.right, title.bottom + 1},
              SystemColor(Role::kGridLine));
}

}  // namespace vantrell
