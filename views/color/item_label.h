// How Calendar and Gantt views name an item.
#pragma once

#include <string>

#include "engine/records/view_rec.h"

namespace vantrell {

// With the clarify field, unless that is one of the fields by which the view places the item.
std::string GetPlacedObjName(const ViewRec& view, ObjNum item);

}  // namespace vantrell
