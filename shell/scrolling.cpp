/*
 * Keeps all scroll state in the pane's own bars: each function reads it, computes a new position
 * and writes it back. Keys and ScrollIntoView both end in ScrollViewArea, which does the clamping
 * and repainting for them.
 */
#include "shell/scrolling.h"

#include <algorithm>

namespace vantrell {

void SetScrollExtent(const ui::Pane& pane, ui::Axis axis, int extent, int page, int line) {
  page = std::max(page, 1);
  // The maximum is the last useful first unit: extent 100 with page 30 gives 70, and a position of
  // 90 is pulled back to 70. Contents that fit give 0.
  const int maximum = std::max(extent - page, 0);
  pane.SetScroll(axis, {std::min(pane.Scroll(axis).position, maximum), maximum, page, line});
}

void ScrollViewArea(const ui::Pane& pane, ui::Axis axis, int position) {
  ui::ScrollState state = pane.Scroll(axis);
  position = std::clamp(position, 0, state.maximum);
  if (position == state.position) return;
  state.position = position;
  pane.SetScroll(axis, state);
  pane.Invalidate();
}

void ScrollIntoView(const ui::Pane& pane, ui::Axis axis, int first, int end) {
  const ui::ScrollState state = pane.Scroll(axis);
  // With page 10, showing 20 up to 25 from position 5 moves to 15, and from position 30 to 20. For
  // a span longer than the page, min() lets first win.
  ScrollViewArea(pane, axis, std::min(first, std::max(state.position, end - state.page)));
}

bool KeyToScroll(const ui::Pane& pane, const ui::KeyDown& key) {
  using enum ui::Key;
  const bool isArrow = key.key == kUp || key.key == kDown;
  const bool sideways = key.key == kLeft || key.key == kRight || (key.Has(ui::kCtrl) && !isArrow);
  const ui::Axis axis = sideways ? ui::Axis::kHorizontal : ui::Axis::kVertical;
  const ui::ScrollState state = pane.Scroll(axis);
  int position = state.position;
  switch (key.key) {
    case kHome: position = 0; break;
    case kEnd: position = state.maximum; break;
    case kPageUp: position -= state.page; break;
    case kPageDown: position += state.page; break;
    case kUp:
    case kLeft: position -= state.line; break;
    case kDown:
    case kRight: position += state.line; break;
    default: return false;
  }
  ScrollViewArea(pane, axis, position);
  return true;
}

}  // namespace vantrell
