// Paints a Report window.
#pragma once

#include "platform/ui/event.h"
#include "views/report/report_grid.h"
#include "views/store/view_items.h"

namespace vantrell {

struct ReportScene {
  const ViewRec& view;
  const ViewItems& items;
  const ReportGrid& grid;
  ui::Rect client;
  ui::Point scroll;
  int highlighted = kNone;
};

// Touches only the rows and the fields that meet the area to be painted.
void PaintReport(const ui::Paint& paint, const ReportScene& scene);

}  // namespace vantrell
