// Deleting a category at the user's wish.
#pragma once

#include "engine/types.h"
#include "resources/text.h"

namespace vantrell {

// Asks the question, which names the category, and for a locked one its password; then deletes
// it and tells how that went.
void ConfirmDeleteClass(ClassNum category, const Question& question);

}  // namespace vantrell
