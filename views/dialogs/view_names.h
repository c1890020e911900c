// The head of every layout dialog.
#pragma once

#include "engine/records/view_rec.h"
#include "platform/ui/dialog.h"

namespace vantrell {

// Fills the labels of res::view_names.
void ShowViewNames(const ui::Dialog& dlg, const ViewRec& view);

}  // namespace vantrell
