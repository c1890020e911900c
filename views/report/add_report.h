// The dialog that chooses the columns of a report.
#pragma once

#include "engine/records/view_rec.h"

namespace vantrell {

// Changes the view's layout and gives true only on OK.
bool ShowAddReportDlg(ViewRec& view);

}  // namespace vantrell
