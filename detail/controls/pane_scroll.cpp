#include "detail/controls/pane_scroll.h"

#include "schema/forms/form_metrics.h"
#include "shell/scrolling.h"

namespace vantrell {

using ui::Axis;

void SetPaneScrollBars(const ui::Pane& pane, ui::Size content) {
  // A bar that comes or goes changes the room that is left for the other.
  for (int round = 0; round < 2; ++round) {
    SetScrollExtent(pane, Axis::kHorizontal, content.width, pane.ClientRect().Width(),
                    screenFormMetrics.fixedCharWidth);
    SetScrollExtent(pane, Axis::kVertical, content.height, pane.ClientRect().Height(),
                    screenFormMetrics.fixedLineHeight);
  }
}

ui::Point ScrolledOrigin(const ui::Pane& pane) {
  return {-pane.Scroll(Axis::kHorizontal).position, -pane.Scroll(Axis::kVertical).position};
}

}  // namespace vantrell
