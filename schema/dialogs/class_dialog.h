// The dialog in which a plain category is added, edited or copied.
#pragma once

#include "schema/editing/class_draft.h"

namespace vantrell {

// Gives the category that was saved, or kNone.
ClassNum OpenClassDlg(EditMode mode, ClassNum category = kNone);

}  // namespace vantrell
