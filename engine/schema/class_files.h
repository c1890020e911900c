// Removing the files that belong to a category.
#pragma once

#include "engine/types.h"

namespace vantrell {

// Its items, index, forms, long texts and pictures. False when any is still there.
bool RemoveClassFiles(ClassNum category);
// The picture files of all the items for one image field.
bool RemoveFldPictures(ClassNum category, FldNum field);

}  // namespace vantrell
