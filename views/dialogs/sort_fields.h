// The Sort Fields dialog of Reports and Gantt charts.
#pragma once

#include "engine/records/view_rec.h"

namespace vantrell {

// Changes the view's sort keys and gives true only on OK.
bool ShowSortFieldsDlg(ViewRec& view);

}  // namespace vantrell
