// Draws a Calendar window from its spread, in the window's background and text colours.
#pragma once

#include "platform/ui/canvas.h"
#include "views/calendar/cal_geometry.h"
#include "views/calendar/cal_spread.h"

namespace vantrell {

struct CalScene {
  const ViewRec& view;
  const ColorCoding& colors;
  const CalSpread& spread;
  CalGeometry geometry;
  DayNum date;
  int firstWeekday;
};

// Everything but the buttons and the rows of day mode, which have a pane of their own.
void PaintCalWnd(ui::Canvas& canvas, const CalScene& scene);

struct CalRows {
  int first;  // At the top of the grid.
  int focus;
  bool active;  // Whether the window is: only then is the focus row highlighted.
};
// In the pane of the grid, whose top left corner is that of the grid's first line.
void DrawDayGrid(ui::Canvas& canvas, const CalScene& scene, CalRows rows);

// One stripe for each colour of `bits`, in code order, of equal widths but for the last.
void DrawColorBar(ui::Canvas& canvas, const ui::Rect& rect, ColorBits bits,
                  const ColorCoding& colors);

}  // namespace vantrell
