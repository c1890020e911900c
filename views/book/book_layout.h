// The Book Layout dialog.
#pragma once

#include "engine/records/view_rec.h"

namespace vantrell {

// Changes the view's layout and gives true only on OK.
bool ShowBookLayoutDlg(ViewRec& view);

}  // namespace vantrell
