// The ticks and dates above a Gantt chart, for the screen and for paper.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/canvas.h"
#include "views/gantt/gantt_scale.h"

namespace vantrell {

// Names in the label column are cut, without a mark, to end this far before the chart's left edge,
// on screen and on paper alike.
inline constexpr int kGanttNameGap = 2;

struct GanttScaleBlk {
  GanttScale scale = GanttScale::kDay;  // Never kAuto.
  GanttAxis axis;
  int labelTop = 0;    // Of the lower row of labels; the upper one is a line higher.
  int tickOffset = 0;  // The ticks end a quarter of a line below `labelTop` + this.
  int charWidth = 0;
  int lineHeight = 0;

  int TickEnd() const { return labelTop + tickOffset + lineHeight / 4; }
};

struct GanttMarks {
  struct Tick {
    int x;
    int length;
  };
  struct Label {
    int x;
    std::string text;
  };

  std::vector<Tick> ticks;
  std::vector<Label> upper;
  std::vector<Label> lower;
};

// None on an empty axis.
GanttMarks ListGanttMarks(const GanttScaleBlk& block);

// In the canvas's font and text colour. A label that would pass the right edge is left out.
void DrawGanttScale(ui::Canvas& canvas, const GanttScaleBlk& block, const ui::Pen& tickPen);

}  // namespace vantrell
