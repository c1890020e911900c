// The dialogs that choose the date and time fields by which items are placed. Those that take a
// view change it, and give true, only on OK.
#pragma once

#include "engine/records/view_rec.h"

namespace vantrell {

// Whether a Calendar or Gantt view names a field of the right type for each of its purposes.
bool HasDateLayout(const ViewRec& view);

bool ShowCalLayoutDlg(ViewRec& view);
bool ShowCalStartTimeDlg(ViewRec& view);
bool ShowGanttLayoutDlg(ViewRec& view);

// The Time Conflict command, for the active window's category unless that is merged.
void EditTimeConflictLayout();

}  // namespace vantrell
