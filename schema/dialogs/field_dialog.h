// The Add Field dialog.
#pragma once

#include "schema/editing/class_edit.h"

namespace vantrell {

// Edits the field in a slot, or defines one when the slot is free. True when it was stored in
// the edit.
bool OpenFieldDlg(ClassEditBfr& edit, FldNum field);

}  // namespace vantrell
