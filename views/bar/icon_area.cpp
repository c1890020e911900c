/*
 * Draws a column of buttons for the views on the bar, and turns mouse events into opening a view
 * or scrolling. Events come in through PIMICONAREAWNDPROC. Painting and hit testing work out the
 * same cell geometry separately, so a change to one needs the same change in the other. A press
 * notes its cell in pressed_, and the release acts only on that same cell. The cells hold slot
 * numbers whose entries are looked up at each use, so Reload must follow a change to the
 * directory's list.
 */
#include "views/bar/icon_area.h"

#include <utility>

#include "engine/settings/prefs.h"
#include "platform/os/format.h"
#include "platform/os/match.h"
#include "platform/ui/application.h"
#include "resources/pictures/views.h"
#include "resources/strings/views.h"
#include "shell/button_face.h"
#include "shell/help.h"
#include "shell/status_bar.h"
#include "views/bar/view_icons.h"
#include "views/store/view_directory.h"
#include "views/window/open_view.h"

namespace vantrell {
namespace {

using ui::Role;
using ui::SystemColor;

// The labels' font, and the pixels that it measures from the top of a capital to the bottom of
// a descender: its size in points at the screen's dots per inch.
constexpr ui::Font kLabelFont{.size = 80};
constexpr int kTenthsOfPointPerInch = 720;
// Adding half the divisor rounds to the nearest pixel. At 96 dots per inch, (7680 + 360) / 720
// gives 11, where plain division would give 10.
constexpr int kLabelEmHeight =
    (kLabelFont.size * ui::kScreenDpi + kTenthsOfPointPerInch / 2) / kTenthsOfPointPerInch;

constexpr int kIconTop = 3;
constexpr int kArrowSize = kViewIconSize / 2;
constexpr ui::Color kAlertColor{255, 0, 0};

// Read from the preferences at each call, so painting and hit testing change together when labels
// are turned on or off.
int CellHeight() {
  return Prefs.viewBarLabels ? kViewIconSize + kLabelEmHeight + 8 : kViewIconSize + 6;
}

}  // namespace

void IconArea::Reload() {
  cells_.clear();
  for (const ViewNum slot : ViewBarList()) {
    const ViewDirEntry& entry = *FindViewDirEntry(slot);
    // A view without an icon file gets an empty image, which makes DrawViewBarCell turn to the
    // built-in icons.
    cells_.push_back(
        {slot, entry.icon == kViewIconFromFile ? LoadIconFile(entry.iconFile) : ui::Image()});
  }
  // Forgets a pressed cell that the shorter list no longer has. position_ may stay too large,
  // because Position() limits it when it is read.
  if (pressed_ >= Count()) pressed_ = kNone;
  pane_.Invalidate();
}

// With labels, the widest one decides, but the bar never gets narrower than an icon. The labels
// are measured in the font that Paint uses.
int IconArea::Width() const {
  if (!Prefs.viewBarLabels) return kViewIconSize + 9;
  int widest = kViewIconSize;
  for (const Cell& cell : cells_) {
    const std::string& label = FindViewDirEntry(cell.slot)->iconLabel;
    widest = std::max(widest, ui::ScreenTextWidth(label, kLabelFont));
  }
  return widest + 8;
}

// Double clicks go to Press as well, so that quick clicks on an arrow each count.
bool IconArea::PIMICONAREAWNDPROC(const ui::Event& event) {
  return Match(
      event, [&](const ui::Paint& paint) { Paint(paint.canvas); },
      [&](const ui::Resized&) { pane_.Invalidate(); },
      [&](const ui::MouseMove& mouse) { Move(mouse); },
      [&](const ui::MouseLeave&) { PointAt(kNone); },
      [&](const ui::MouseDown& mouse) { Press(mouse, false); },
      [&](const ui::DoubleClick& mouse) { Press(mouse, true); },
      [&](const ui::MouseUp& mouse) { Release(mouse); },
      [&](const ui::Wheel& wheel) { ScrollBy(wheel.steps); });
}

// Counts whole cells in the full height, without arrows. With 200 pixels and cells of 40, five
// views fit and a sixth brings the arrows.
bool IconArea::IsScrolling() const {
  return pane_.ClientRect().Height() / CellHeight() < Count();
}

// The arrows take half a cell from the height. In 200 pixels with cells of 40 that leaves (200 -
// 20) / 40 = 4 whole cells, so six views scroll to position 2 at most. Counting at least one cell
// keeps the last view within the list on a very low bar.
int IconArea::LastPosition() const {
  if (!IsScrolling()) return 0;
  return Count() - std::max((pane_.ClientRect().Height() - CellHeight() / 2) / CellHeight(), 1);
}

// The last column of pixels is the bar's edge. A cell's outline lies on its right and bottom.
ui::Rect IconArea::GetViewBarCellRect(int cell) const {
  const int width = pane_.ClientRect().Width();
  const int arrows = IsScrolling() ? CellHeight() / 2 : 0;
  if (cell == kUpArrow) return {0, 0, width / 2 - 1, arrows - 1};
  if (cell == kDownArrow) return {width / 2, 0, width - 2, arrows - 1};
  // With cells of 40, scrolled to position 2, cell 3 starts at 20 + 1 * 40 = 60.
  const int top = arrows + (cell - Position()) * CellHeight();
  return {0, top, width - 2, top + CellHeight() - 1};
}

// The reverse of GetViewBarCellRect. It gives kNone for the edge column and for the space below
// the last view.
int IconArea::HitTestViewBar(ui::Point at) const {
  const int width = pane_.ClientRect().Width();
  if (at.x < 0 || at.x >= width - 1 || at.y < 0) return kNone;
  int y = at.y;
  if (IsScrolling()) {
    if (y < CellHeight() / 2) return at.x < width / 2 ? kUpArrow : kDownArrow;
    y -= CellHeight() / 2;
  }
  // With the same numbers, a y of 65 becomes 45 below the arrows, and 45 / 40 + 2 finds cell 3.
  const int cell = y / CellHeight() + Position();
  return cell < Count() ? cell : kNone;
}

void IconArea::Paint(ui::Canvas& canvas) const {
  const ui::Rect client = pane_.ClientRect();
  canvas.Fill({client.left, client.top, client.right - 1, client.bottom}, SystemColor(Role::kFace));
  canvas.Fill({client.right - 1, client.top, client.right, client.bottom},
              SystemColor(Role::kWindowFrame));
  if (IsScrolling()) {
    for (const int arrow : {kUpArrow, kDownArrow}) {
      const ui::Rect rect = DrawFace(canvas, arrow, false);
      const bool up = arrow == kUpArrow;
      const int half = client.Width() / 2;
      const int height = CellHeight() / 2;
      const ui::Point corner{rect.left + (half - kArrowSize / 2) / 2,
                             rect.top + (height - kArrowSize / 2) / 2};
      // The last argument is false for an arrow that can scroll no further: up at position 0, down
      // at LastPosition().
      canvas.Draw(ui::Rect::At(corner, {kArrowSize, kArrowSize}),
                  up ? kIconScrollUp : kIconScrollDown, Position() != (up ? 0 : LastPosition()));
    }
  }
  canvas.SetFont(kLabelFont);
  // Cells scrolled off the top are skipped, as their rectangles would lie over the arrows.
  for (int cell = Position(); cell < Count(); ++cell) DrawViewBarCell(canvas, cell);
}

// Gives the cell's rectangle moved to where what it shows goes: one pixel further while pressed.
ui::Rect IconArea::DrawFace(ui::Canvas& canvas, int cell, bool highlighted) const {
  const ui::Rect rect = GetViewBarCellRect(cell);
  // Both must match, so the button rises when the pointer is dragged off it and sinks again when
  // it comes back.
  const bool down = cell == pressed_ && cell == pointed_;
  if (highlighted) canvas.Fill(rect, kAlertColor);
  DrawButtonFrame(canvas, rect, down);
  return down ? rect.Moved(1, 1) : rect;
}

void IconArea::DrawViewBarCell(ui::Canvas& canvas, int cell) const {
  const ViewDirEntry& entry = *FindViewDirEntry(cells_[cell].slot);
  const ui::Rect rect = DrawFace(canvas, cell, entry.highlighted);
  const int width = pane_.ClientRect().Width();
  const ui::Rect icon = ui::Rect::At(rect.left + (width - kViewIconSize) / 2, rect.top + kIconTop,
                                     kViewIconSize, kViewIconSize);
  // The view's own icon file goes first, then the built-in icon. If there is neither, the cell
  // shows no picture.
  if (cells_[cell].fileIcon) {
    canvas.Draw(icon, cells_[cell].fileIcon);
  } else if (const ui::Icon builtIn = BuiltInViewIcon(entry.type, entry.icon)) {
    canvas.Draw(icon, builtIn);
  }
  if (!Prefs.viewBarLabels) return;
  canvas.SetTextColor(SystemColor(Role::kFaceText));
  // Centres the label, but never starts it left of the cell.
  const int left = std::max((width - canvas.TextWidth(entry.iconLabel) - 2) / 2, 0);
  canvas.Text(ui::Point{rect.left + left, rect.top + kViewIconSize + kIconTop}, entry.iconLabel);
}

// An open menu ends the pointing and keeps the status bar for its own help texts.
void IconArea::PointAt(int cell) {
  if (ui::MenuIsOpen()) cell = kNone;
  const int before = std::exchange(pointed_, cell);
  if (before == cell) return;
  if (!ui::MenuIsOpen()) {
    SetStatusMenuHelp(cell >= 0 ? Format(kStrOpensView, GetViewName(cells_[cell].slot)) : "");
  }
  // Only entering or leaving the pressed cell changes how a button looks, so other moves need no
  // repainting.
  if (pressed_ != kNone && (before == pressed_ || cell == pressed_)) pane_.Invalidate();
}

// A move with no button held while a cell is pressed: the button came up where the bar could not
// hear it, over a menu that opened meanwhile and took the mouse, say. The press ends there.
void IconArea::Move(const ui::MouseMove& mouse) {
  if (!mouse.dragging && pressed_ != kNone) {
    pressed_ = kNone;
    pane_.Invalidate();
  }
  PointAt(HitTestViewBar(mouse.at));
}

void IconArea::Press(const ui::MouseEvent& mouse, bool isDoubleClick) {
  if (InHelpMode()) SetHelpMode(false);
  const int cell = HitTestViewBar(mouse.at);
  // The second click of a double click is refused on a view, which the first has already opened,
  // but accepted on an arrow.
  if (cell == kNone || (isDoubleClick && cell >= 0)) return ui::Beep();
  // Sets pointed_ to the cell, without which DrawFace would not draw it pressed.
  PointAt(cell);
  pressed_ = cell;
  if (cell >= 0) SetViewHighlight(cells_[cell].slot, false);
  pane_.Invalidate();
}

void IconArea::Release(const ui::MouseEvent& mouse) {
  // Cleared before anything else, so the press is over on every way out of here.
  const int cell = std::exchange(pressed_, kNone);
  if (cell == kNone) return;
  pane_.Invalidate();  // The cell is drawn raised again.
  // Also clears the help text in the status bar.
  PointAt(kNone);
  // Letting go somewhere else cancels the press.
  if (HitTestViewBar(mouse.at) != cell) return;
  if (cell >= 0) {
    OpenView(cells_[cell].slot);
    return;
  }
  const bool byPage = mouse.Has(ui::kShift) || mouse.button == ui::MouseButton::kRight;
  // A page is the whole cells in the full height less one, which allows for the arrows: 200 / 40 -
  // 1 = 4. It is at least 1, so a low bar still scrolls.
  const int step = byPage ? std::max(pane_.ClientRect().Height() / CellHeight() - 1, 1) : 1;
  if (!ScrollBy(cell == kUpArrow ? -step : step)) ui::Beep();
}

bool IconArea::ScrollBy(int cells) {
  // Starts from the limited position, since a stale position_ could swallow the first steps
  // upwards. The result tells Release whether anything moved.
  const int before = Position();
  position_ = std::clamp(before + cells, 0, LastPosition());
  pane_.Invalidate();
  return position_ != before;
}

}  // namespace vantrell
