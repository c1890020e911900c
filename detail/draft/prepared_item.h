// The item text that the next Add Item window starts from. Fill in texts as a user would type
// them, and connections as sets; what is left empty takes its default.
#pragma once

#include "engine/items/obj_bfr.h"

namespace vantrell {

// Made empty when there is none, or only one of another category. Valid until it is taken.
ObjBfr& GetPreparedObjBfr(ClassNum category);
void FreePreparedObjBfr();

// What was prepared for the category, or for a merged one that lists it; else an empty record.
ObjBfr TakePreparedObjBfr(ClassNum category);

// Adds items to every connection field of a record that leads to their category.
void ConnectInObjBfr(ObjBfr& record, ClassNum target, const ObjSet& items);

}  // namespace vantrell
