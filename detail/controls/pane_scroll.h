// Scroll bars, in pixels, for a pane that shows a part of something larger.
#pragma once

#include "platform/ui/window.h"

namespace vantrell {

// Keeps the position as far as it can. `line` is the step of the arrows.
void SetPaneScrollBars(const ui::Pane& pane, ui::Size content, ui::Size line);

ui::Point ScrollPosition(const ui::Pane& pane);
void ScrollPaneTo(const ui::Pane& pane, ui::Point position);  // Held to the ranges.

// Arrows, Home, End and the page keys; with Ctrl the last four go sideways. False for other keys.
bool KeyToScroll(const ui::Pane& pane, const ui::KeyDown& key);

}  // namespace vantrell
