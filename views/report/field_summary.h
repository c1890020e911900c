// The Field Summary dialog: the totals and averages that a report's columns ask for.
#pragma once

#include "engine/records/obj_set.h"
#include "engine/records/view_rec.h"

namespace vantrell {

void ShowFieldSummary(const ViewRec& view, const ObjSet& items);

}  // namespace vantrell
