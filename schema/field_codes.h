// Putting a merge code into a text that is being edited.
#pragma once

#include "engine/types.h"
#include "platform/ui/controls.h"

namespace vantrell {

// Asks for a field of the category, puts its code in place of the selection as if it were typed,
// and gives the edit the focus.
void InsertFieldCode(const ui::Edit& edit, ClassNum category);

}  // namespace vantrell
