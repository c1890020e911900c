// The dialog that lists a merged category's fields and saves the category, and the one in which
// a single field is mapped to the members' fields.
#pragma once

#include "schema/editing/merged_edit.h"

namespace vantrell {

void OpenMergedFieldsDlg(MergedClassWork& work);

}  // namespace vantrell
