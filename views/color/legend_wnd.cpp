#include "views/color/legend_wnd.h"

#include "platform/os/match.h"
#include "platform/ui/canvas.h"
#include "resources/strings/calendar.h"
#include "views/color/color_paint.h"

namespace vantrell {
namespace {

using ui::Role;
using ui::SystemColor;

constexpr int kCloseBoxSize = 16;
constexpr int kCrossInset = 4;

int CharWidth() {
  return ui::ScreenMetrics().averageWidth;
}

// Of the title and of each entry's line.
int TextHeight() {
  return ui::ScreenMetrics(kLegendFont).height;
}

int EntryTop(int entry) {
  return 3 * TextHeight() / 2 + entry * TextHeight();
}

// The painted area below the caption: wide enough for the title, for each entry after its
// swatch, and for the caption with its close box.
ui::Size ClientSize(const Legend& legend) {
  const int cs = CharWidth();
  int width = ui::ScreenTextWidth(legend.title, kLegendFont) + cs;
  for (const Legend::Entry& entry : legend.entries) {
    width = std::max(width, ui::ScreenTextWidth(entry.text, kLegendFont) + 3 * cs);
  }
  const int caption = kLegendCaptionHeight + 2 * kLegendBorder +
                      (static_cast<int>(kStrLegend.str().size()) + 2) * cs;
  return {std::max(width, caption), EntryTop(static_cast<int>(legend.entries.size()))};
}

ui::Size FrameSize(const Legend& legend) {
  const ui::Size client = ClientSize(legend);
  return {client.width + 2 * kLegendBorder,
          client.height + kLegendCaptionHeight + 2 * kLegendBorder};
}

ui::Rect ClientArea(const Legend& legend) {
  return ui::Rect::At({kLegendBorder, kLegendBorder + kLegendCaptionHeight}, ClientSize(legend));
}

ui::Rect CloseBox(const ui::Rect& frame) {
  const int gap = (kLegendCaptionHeight - kCloseBoxSize) / 2;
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
  return pane_ ? FrameSize(legend_) : ui::Size{};
}

// In the corner, or moved up and left from there, but with its left and top edges at most a
// border's width outside the view.
void LegendWnd::Place() const {
  if (!pane_) return;
  const ui::Size size = FrameSize(legend_);
  const auto place = [](int room, int moved) {
    return std::max(std::min(room + moved, room), -kLegendBorder);
  };
  const ui::Rect area = view_.ClientRect();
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
  } else if (at.y < kLegendCaptionHeight) {
    grabbed_ = at;
  }
}

void LegendWnd::OnDrag(ui::Point at) {
  if (!grabbed_) return;
  const ui::Rect bounds = pane_.Bounds();
  const ui::Rect area = view_.ClientRect();
  moved_ = ui::Point{bounds.right - area.right, bounds.bottom - area.bottom} + at - *grabbed_;
  Place();
}

// The title centred on the first line and a rule under it; then each entry on a line of its
// own, its swatch a character wide, half a character in.
void LegendWnd::Paint(ui::Canvas& canvas) const {
  const ui::Rect frame = pane_.ClientRect();
  canvas.Fill({0, 0, frame.right, kLegendCaptionHeight}, SystemColor(Role::kGridLine));
  canvas.Outline(frame, {SystemColor(Role::kBorder)});
  DrawCross(canvas, CloseBox(frame).Inset(kCrossInset, kCrossInset));
  canvas.SetFont(kLegendFont);
  canvas.SetTextColor(SystemColor(Role::kText));
  canvas.Text(ui::Rect{kLegendBorder + CharWidth() / 2, 0, frame.right, kLegendCaptionHeight},
              kStrLegend, ui::kAlignMiddle);

  const ui::Rect client = ClientArea(legend_);
  const ui::Canvas::Clip inside(canvas, client, client.TopLeft());
  const int cs = CharWidth();
  const int th = TextHeight();
  const ui::Color text = SystemColor(Role::kText);
  canvas.Fill({0, 0, client.Width(), client.Height()}, SystemColor(Role::kWindow));
  canvas.Text({0, 0, client.Width(), th}, legend_.title, ui::kAlignCenter);
  canvas.Fill({0, 5 * th / 4, client.Width(), 5 * th / 4 + 1}, text);
  for (int entry = 0; const Legend::Entry& shown : legend_.entries) {
    const int top = EntryTop(entry++);
    DrawLegendSwatch(canvas, {cs / 2, top + 2, 3 * cs / 2, top + th - 1}, shown.color);
    canvas.Text(ui::Point{2 * cs, top}, shown.text);
  }
}

}  // namespace vantrell
