// Checking the spelling of an edit's text.
#pragma once

#include "platform/ui/controls.h"

namespace vantrell {

// Takes the user through the misspellings, and reports its own failures. True when the edit was
// given a corrected text, which it does not tell of as it would of the user's typing.
bool SpellCheckEditCtl(const ui::Edit& edit);

}  // namespace vantrell
