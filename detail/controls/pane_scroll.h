// Scroll bars, in pixels, for a form or a picture that is larger than its pane.
#pragma once

#include "platform/ui/window.h"

namespace vantrell {

// Keeps the position as far as it can. The arrows step by a character and a line.
void SetPaneScrollBars(const ui::Pane& pane, ui::Size content);

// Where the top left corner of the contents lies in the pane.
ui::Point ScrolledOrigin(const ui::Pane& pane);

}  // namespace vantrell
