#include "detail/controls/pane_scroll.h"

#include <algorithm>

namespace vantrell {
namespace {

using ui::Axis;
using ui::Key;

void SetRange(const ui::Pane& pane, Axis axis, int content, int visible, int line) {
  const int maximum = std::max(content - visible, 0);
  const int position = std::min(pane.Scroll(axis).position, maximum);
  pane.SetScroll(axis, {position, maximum, std::max(visible - line, line), line});
}

void ScrollAxisTo(const ui::Pane& pane, Axis axis, int position) {
  ui::ScrollState state = pane.Scroll(axis);
  state.position = std::clamp(position, 0, state.maximum);
  pane.SetScroll(axis, state);
  pane.Invalidate();
}

}  // namespace

void SetPaneScrollBars(const ui::Pane& pane, ui::Size content, ui::Size line) {
  // A bar that comes or goes changes the room that is left for the other.
  for (int round = 0; round < 2; ++round) {
    SetRange(pane, Axis::kHorizontal, content.width, pane.ClientRect().Width(), line.width);
    SetRange(pane, Axis::kVertical, content.height, pane.ClientRect().Height(), line.height);
  }
}

ui::Point ScrollPosition(const ui::Pane& pane) {
  return {pane.Scroll(Axis::kHorizontal).position, pane.Scroll(Axis::kVertical).position};
}

void ScrollPaneTo(const ui::Pane& pane, ui::Point position) {
  ScrollAxisTo(pane, Axis::kHorizontal, position.x);
  ScrollAxisTo(pane, Axis::kVertical, position.y);
}

bool KeyToScroll(const ui::Pane& pane, const ui::KeyDown& key) {
  const bool upOrDown = key.key == Key::kUp || key.key == Key::kDown;
  const bool sideways =
      key.key == Key::kLeft || key.key == Key::kRight || (key.Has(ui::kCtrl) && !upOrDown);
  const Axis axis = sideways ? Axis::kHorizontal : Axis::kVertical;
  const ui::ScrollState state = pane.Scroll(axis);
  const auto move = [&](int distance) {
    ScrollAxisTo(pane, axis, state.position + distance);
    return true;
  };
  switch (key.key) {
    case Key::kUp:
    case Key::kLeft:
      return move(-state.line);
    case Key::kDown:
    case Key::kRight:
      return move(state.line);
    case Key::kPageUp:
      return move(-state.page);
    case Key::kPageDown:
      return move(state.page);
    case Key::kHome:
      return move(-state.maximum);
    case Key::kEnd:
      return move(state.maximum);
    default:
      return false;
  }
}

}  // namespace vantrell
