// Placing, maximising, tiling and cascading the child windows.
#include "platform/os/program_state.h"
#include "resources/commands.h"
#include "resources/pictures/shell.h"
#include "shell/child_geometry.h"
#include "shell/child_windows.h"
#include "shell/main_window.h"
#include "shell/menus.h"

namespace vantrell {
namespace {

// A maximised window has its client area over the whole work area and its frame outside.
ui::Frame maximized;
// Where the maximised window goes when it is restored, since its own bounds then reach beyond the
// work area.
ui::Rect maxRestoreRect;
bool childMaximized = false;
const StateReset reset = StateReset::ToStart(maximized, maxRestoreRect, childMaximized);

WorkAreaMetrics MetricsFor(const ui::Frame& frame) {
  constexpr ui::Size kLeastFrame{160, 60};
  // Around an empty client at the origin the frame's top is negative by the height above the
  // client. A top of -24 gives a cascade step of 24 both ways.
  const int caption = -frame.BoundsAround({}).top;
  return {PimMainWnd.WorkArea().ClientRect().Extent(), kLeastFrame, {caption, caption}};
}

ui::Size FrameSizeFor(const ui::Frame& frame, ui::Size client) {
  return frame.BoundsAround(ui::Rect::At({}, client)).Extent();
}

void Arrange(std::vector<ui::Rect> (*rule)(const WorkAreaMetrics&, int)) {
  // Restoring comes first, so that no window is still treated as maximised once it has been given
  // its tile.
  RestoreMaxChild();
  const std::vector<ChildSlot*> children = ChildrenFromTop();
  if (children.empty()) return;
  const auto rects = rule(MetricsFor(children.front()->frame), static_cast<int>(children.size()));
  // Both lists start with the topmost window, so they are matched by index.
  for (size_t i = 0; i < children.size(); ++i) children[i]->frame.Move(rects[i]);
}

}  // namespace

void PlaceNewChild(ChildSlot& child, ui::Size client, const ChildSlot* after) {
  std::optional<ui::Rect> before;
  if (after) before = after->frame == maximized ? maxRestoreRect : after->frame.Bounds();
  child.frame.Move(
      NewChildRect(MetricsFor(child.frame), FrameSizeFor(child.frame, client), before));
}

void ResizeChild(ChildSlot& child, ui::Size client) {
  const bool fillsArea = child.frame == maximized;
  const ui::Rect now = fillsArea ? maxRestoreRect : child.frame.Bounds();
  const ui::Rect area = PimMainWnd.WorkArea().ClientRect();
  ui::Rect wanted = ui::Rect::At(now.TopLeft(), FrameSizeFor(child.frame, client));
  // Shifts the window back by as much as it sticks out, but not past the left or top edge. In an
  // area 600 wide, a window at 100 whose right side would be 650 moves to 50; one reaching 750
  // moves to 0 and is cut at 600.
  wanted = wanted.Moved(std::max(std::min(area.right - wanted.right, 0), -std::max(now.left, 0)),
                        std::max(std::min(area.bottom - wanted.bottom, 0), -std::max(now.top, 0)));
  if (fillsArea) {
    // The maximised window stays as it is on the screen; the new size shows when it is restored.
    maxRestoreRect = wanted.Intersection(area);
  } else {
    child.frame.Move(wanted.Intersection(area));
  }
}

bool IsChildMaximized() {
  return childMaximized;
}

void MoveMaximizedState(ChildSlot* to) {
  // The old window must go back before `maximized` and its rectangle are overwritten.
  maximized.Move(maxRestoreRect);
  childMaximized = to != nullptr;
  maximized = to ? to->frame : ui::Frame();
  // Taken before FitMaxChild enlarges the frame, or the place to return to would be lost.
  maxRestoreRect = maximized.Bounds();

  std::vector<ui::ToolButton> corner{MakeToolButton(kCmdRun, kIconRun)};
  if (to) {
    corner.push_back(MakeToolButton(kCmdRestore, kIconRestore));
    corner.push_back(MakeToolButton(kCmdClose, kIconClose));
  }
  PimMainWnd.SetCornerButtons(corner);
  PimMainWnd.SetCornerFrame(maximized);
  FitMaxChild();
  SetMainTitle();
}

void MaximizeChild(ChildSlot& child) {
  // Works as a switch: when a window is maximised already, this restores it.
  MoveMaximizedState(childMaximized ? nullptr : &child);
}

void RestoreMaxChild() {
  if (childMaximized) MoveMaximizedState(nullptr);
}

void FitMaxChild() {
  // Chooses the frame's bounds so that its client area covers the work area exactly.
  if (maximized) maximized.Move(maximized.BoundsAround(PimMainWnd.WorkArea().ClientRect()));
}

void TileChildren() {
  Arrange(TileRects);
}

void CascadeChildren() {
  Arrange(CascadeRects);
}

}  // namespace vantrell
