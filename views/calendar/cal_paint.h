// Draws a Calendar window from its spread.
#pragma once

#include <span>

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
  bool active;  // Whether the window is.
};
void DrawDayGrid(ui::Canvas& canvas, const ui::Rect& area, const CalScene& scene, CalRows rows);

// Cuts the rectangle into equal slices from the top, each with one stripe for each of its colours.
void DrawColorBars(ui::Canvas& canvas, const ui::Rect& rect, std::span<const ColorBits> slices,
                   const ColorCoding& colors);

}  // namespace vantrell
