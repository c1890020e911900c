// Scrolling a pane that paints by the positions of its own scroll bars.
#pragma once

#include "platform/ui/event.h"
#include "platform/ui/window.h"

namespace vantrell {

// Sets a bar's range for contents of which `page` units are visible, and keeps its position.
void SetScrollExtent(const ui::Pane& pane, ui::Axis axis, int extent, int page, int line);

// Moves to a position, as far as the range allows, and repaints when that changed anything.
void ScrollViewArea(const ui::Pane& pane, ui::Axis axis, int position);

// Scrolls no further than needed to show the units from `first` up to `end`; when they do not
// all fit, it shows the first.
void ScrollIntoView(const ui::Pane& pane, ui::Axis axis, int first, int end);

// Scrolls for an arrow key, Home, End, PgUp or PgDn; with Ctrl the last four go sideways. False
// for any other key.
bool KeyToScroll(const ui::Pane& pane, const ui::KeyDown& key);

}  // namespace vantrell
