// Where everything lies on a page of the Day Planner.
//
//   | weekday and date   |        small months        |   the band
//       category             P C  to-do category          the titles
//   | 9 | appointments     | | | to-dos               |   the grid
//   | Notes:                                          |
#pragma once

#include <optional>

#include "platform/ui/canvas.h"

namespace vantrell {

struct PlannerFont {
  ui::Font font;
  int height = 0;
  int charWidth = 0;
  int leading = 0;  // The room between a line of it and a rule.
};

struct PlannerLayout {
  ui::Rect area;
  PlannerFont small, body, date, weekday;

  int bandBottom = 0;
  int gridTop = 0;
  int gridBottom = 0;

  int dateRight = 0;
  int hourRight = 0;
  int apptRight = 0;
  int priorityRight = 0;
  int doneRight = 0;

  int rows = 0;  // One for each hour, one for earlier and one for later appointments.
  int rowHeight = 0;
  int linesPerRow = 0;

  int RowTop(int row) const { return gridTop + row * rowHeight; }
};

// Nothing, after a message, when the area inside the margins is too small.
std::optional<PlannerLayout> SetupDayPlanner(ui::Canvas& canvas, const ui::Rect& area, int hours);

}  // namespace vantrell
