#include "views/bar/icon_area.h"

#include <utility>

#include "engine/settings/prefs.h"
#include "platform/os/format.h"
#include "platform/os/match.h"
#include "platform/ui/application.h"
#include "resources/pictures/views.h"
#include "resources/strings/views.h"
#include "shell/help.h"
#include "shell/status_bar.h"
#include "views/bar/view_icons.h"
#include "views/store/view_directory.h"
#include "views/window/open_view.h"

namespace vantrell {
namespace {

using ui::Role;
using ui::SystemColor;

constexpr int kPadding = 8;
constexpr int kFaceInset = 2;
constexpr int kFaceRadius = 4;
constexpr int kArrowSize = kViewIconSize / 2;
constexpr ui::Color kAlertColor{255, 0, 0};

ui::Font LabelFont() {
  return {.size = ui::UiFont().size * 9 / 10};
}

int CellHeight() {
  const int label = Prefs.viewBarLabels ? ui::ScreenMetrics(LabelFont()).height : 0;
  return kViewIconSize + label + 2 * kPadding;
}

}  // namespace

void IconArea::Reload() {
  cells_.clear();
  for (const ViewNum slot : ViewBarList()) {
    const ViewDirEntry& entry = *FindViewDirEntry(slot);
    cells_.push_back(
        {slot, entry.icon == kViewIconFromFile ? LoadIconFile(entry.iconFile) : ui::Image()});
  }
  if (pressed_ >= Count()) pressed_ = kNone;
  pane_.Invalidate();
}

int IconArea::Width() const {
  int widest = kViewIconSize;
  for (const Cell& cell : cells_) {
    const std::string& label = FindViewDirEntry(cell.slot)->iconLabel;
    if (Prefs.viewBarLabels) widest = std::max(widest, ui::ScreenTextWidth(label, LabelFont()));
  }
  return widest + 2 * kPadding + 1;
}

bool IconArea::PIMICONAREAWNDPROC(const ui::Event& event) {
  return Match(
      event, [&](const ui::Paint& paint) { Paint(paint.canvas); },
      [&](const ui::Resized&) { pane_.Invalidate(); },
      [&](const ui::MouseMove& mouse) { PointAt(HitTestViewBar(mouse.at)); },
      [&](const ui::MouseLeave&) { PointAt(kNone); },
      [&](const ui::MouseDown& mouse) { Press(mouse, false); },
      [&](const ui::DoubleClick& mouse) { Press(mouse, true); },
      [&](const ui::MouseUp& mouse) { Release(mouse); },
      [&](const ui::Wheel& wheel) { ScrollBy(wheel.steps); });
}

bool IconArea::IsScrolling() const {
  return pane_.ClientRect().Height() / CellHeight() < Count();
}

int IconArea::LastPosition() const {
  if (!IsScrolling()) return 0;
  return Count() - std::max((pane_.ClientRect().Height() - CellHeight() / 2) / CellHeight(), 1);
}

// The last column of pixels is the bar's edge.
ui::Rect IconArea::GetViewBarCellRect(int cell) const {
  const int width = pane_.ClientRect().Width() - 1;
  const int arrows = IsScrolling() ? CellHeight() / 2 : 0;
  if (cell == kUpArrow) return {0, 0, width / 2, arrows};
  if (cell == kDownArrow) return {width / 2, 0, width, arrows};
  return ui::Rect::At(0, arrows + (cell - Position()) * CellHeight(), width, CellHeight());
}

int IconArea::HitTestViewBar(ui::Point at) const {
  for (const int arrow : {kUpArrow, kDownArrow}) {
    if (GetViewBarCellRect(arrow).Contains(at)) return arrow;
  }
  for (int cell = Position(); cell < Count(); ++cell) {
    if (GetViewBarCellRect(cell).Contains(at)) return cell;
  }
  return kNone;
}

void IconArea::Paint(ui::Canvas& canvas) const {
  const ui::Rect client = pane_.ClientRect();
  canvas.Fill(client, SystemColor(Role::kFace));
  canvas.Fill({client.right - 1, client.top, client.right, client.bottom},
              SystemColor(Role::kBorder));
  canvas.SetFont(LabelFont());
  for (int cell = Position(); cell < Count(); ++cell) DrawViewBarCell(canvas, cell);
  if (!IsScrolling()) return;
  for (const int arrow : {kUpArrow, kDownArrow}) {
    const ui::Point center = DrawFace(canvas, arrow, false).Center();
    const bool up = arrow == kUpArrow;
    canvas.Draw(
        ui::Rect::At(center.x - kArrowSize / 2, center.y - kArrowSize / 2, kArrowSize, kArrowSize),
        up ? kIconScrollUp : kIconScrollDown, Position() != (up ? 0 : LastPosition()));
  }
}

// Gives the rectangle for what the cell shows, which sinks while it is pressed.
ui::Rect IconArea::DrawFace(ui::Canvas& canvas, int cell, bool highlighted) const {
  const ui::Rect rect = GetViewBarCellRect(cell);
  const ui::Rect face = rect.Inset(kFaceInset, kFaceInset);
  const bool down = cell == pressed_ && cell == pointed_;
  if (highlighted) canvas.FillRounded(face, kFaceRadius, kAlertColor);
  if (cell != pointed_) return rect;
  const ui::Color accent = SystemColor(Role::kHighlight);
  if (!highlighted) {
    canvas.FillRounded(face, kFaceRadius, Mix(SystemColor(Role::kFace), accent, down ? 40 : 15));
  }
  canvas.Outline(face, {accent}, kFaceRadius);
  return down ? rect.Moved(1, 1) : rect;
}

void IconArea::DrawViewBarCell(ui::Canvas& canvas, int cell) const {
  const ViewDirEntry& entry = *FindViewDirEntry(cells_[cell].slot);
  const ui::Rect rect = DrawFace(canvas, cell, entry.highlighted);
  const ui::Rect icon = ui::Rect::At(rect.Center().x - kViewIconSize / 2, rect.top + kPadding,
                                     kViewIconSize, kViewIconSize);
  if (cells_[cell].fileIcon) {
    canvas.Draw(icon, cells_[cell].fileIcon);
  } else if (const ui::Icon builtIn = BuiltInViewIcon(entry.type, entry.icon)) {
    canvas.Draw(icon, builtIn);
  }
  if (!Prefs.viewBarLabels) return;
  canvas.SetTextColor(entry.highlighted ? ui::kWhite : SystemColor(Role::kFaceText));
  canvas.Text({rect.left, icon.bottom, rect.right, rect.bottom - kFaceInset}, entry.iconLabel,
              ui::kAlignCenter | ui::kAlignMiddle);
}

void IconArea::PointAt(int cell) {
  if (std::exchange(pointed_, cell) == cell) return;
  SetStatusMenuHelp(cell >= 0 ? Format(kStrOpensView, GetViewName(cells_[cell].slot)) : "");
  pane_.Invalidate();
}

void IconArea::Press(const ui::MouseEvent& mouse, bool isDoubleClick) {
  if (InHelpMode()) SetHelpMode(false);
  const int cell = HitTestViewBar(mouse.at);
  if (cell == kNone || (isDoubleClick && cell >= 0)) return ui::Beep();
  PointAt(cell);
  pressed_ = cell;
  if (cell >= 0) SetViewHighlight(cells_[cell].slot, false);
  pane_.Invalidate();
}

void IconArea::Release(const ui::MouseEvent& mouse) {
  const int cell = std::exchange(pressed_, kNone);
  if (cell == kNone) return;
  PointAt(kNone);
  if (HitTestViewBar(mouse.at) != cell) return;
  if (cell >= 0) {
    OpenView(cells_[cell].slot);
    return;
  }
  const bool byPage = mouse.Has(ui::kShift) || mouse.button == ui::MouseButton::kRight;
  const int step = byPage ? std::max(pane_.ClientRect().Height() / CellHeight() - 1, 1) : 1;
  if (!ScrollBy(cell == kUpArrow ? -step : step)) ui::Beep();
}

bool IconArea::ScrollBy(int cells) {
  const int before = Position();
  position_ = std::clamp(before + cells, 0, LastPosition());
  pane_.Invalidate();
  return position_ != before;
}

}  // namespace vantrell
