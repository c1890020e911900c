// Draws a Gantt window: the names at the left, and the bars under the time scale.
#pragma once

#include "platform/ui/canvas.h"
#include "views/gantt/gantt_scale.h"

namespace vantrell {

struct GanttMetrics {
  GanttMetrics();

  int charWidth;
  int lineHeight;  // Of a row, too.
  int areaTop;     // Below the header.
};

struct GanttScene {
  const ViewRec& view;
  const GanttTable& table;
  GanttMetrics metrics;
  ui::Size client;
  GanttScale scale;  // Never kAuto.
  GanttAxis axis;
  DayRange reach;  // A bar is drawn when it meets these days: a unit more on either side.
  int firstRow;
  int highlighted;  // A row, or kNone.
};

void PaintGanttWnd(ui::Canvas& canvas, const GanttScene& scene);

}  // namespace vantrell
