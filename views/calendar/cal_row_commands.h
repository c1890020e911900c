// What the commands of a Calendar do with one row of its day.
#pragma once

#include <string>
#include <vector>

#include "engine/records/view_rec.h"

namespace vantrell {

// The row's only item, or the one that the user picks of several; kNone on Cancel.
ObjNum ChooseCalItem(ClassNum category, const std::vector<ObjNum>& rowItems);

// Opens an Add Item window with the date and the start time filled in.
void AddCalItemAtRow(const ViewRec& view, DayNum day, MinOfDay time);

// What Copy gives; the item may be kNone.
std::string CalRowText(MinOfDay time, ObjRef item);

}  // namespace vantrell
