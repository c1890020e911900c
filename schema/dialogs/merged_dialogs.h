// The dialogs in which a merged category is added, edited or copied: first its members, then its
// fields.
#pragma once

#include "schema/editing/class_draft.h"

namespace vantrell {

void OpenMergedDlgs(EditMode mode, ClassNum category = kNone);

}  // namespace vantrell
