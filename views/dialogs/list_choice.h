// A dialog that is one list with Select and Cancel.
#pragma once

#include <functional>

#include "shell/dialogs.h"

namespace vantrell {

// Gives the number of the chosen entry, or kNone. Unless `fill` selects one, the first is.
int ChooseFromList(const DialogTemplate& layout, ControlId list,
                   const std::function<void(const ui::List&)>& fill);

}  // namespace vantrell
