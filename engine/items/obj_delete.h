// Deleting items with their connections, long texts and pictures, and whatever refers to them.
// All of these take a merged category too. The callers broadcast the deletion.
#pragma once

#include "engine/records/obj_set.h"
#include "engine/records/qual_rec.h"

namespace vantrell {

// Also tells the status bar. False when there is no such item or a step failed.
[[nodiscard]] bool DeleteObj(ClassNum category, ObjNum item);
// Numbers that hold no item are passed over.
[[nodiscard]] bool DeleteObjSet(ClassNum category, const ObjSet& items);
// Deletes the items that a filter selects from its category.
[[nodiscard]] bool DeleteQualObjs(const QualRec& filter);

// Takes back items that were only just added, which nothing refers to but their connections.
bool EraseObjs(ClassNum category, const ObjSet& items);

// True when the file is gone, also when there was none.
bool DeletePictureFile(ClassNum category, ObjNum item, FldNum field);

// Empties the conditions of a filter that name a deleted item, directly or through a merged
// category; true when there was one.
bool ClearQualObjSetRef(QualRec& filter, ClassNum category, const ObjSet& items);

}  // namespace vantrell
