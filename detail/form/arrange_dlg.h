// Arrange Detail Form: the fields of a form, shown by the item window's own controls, are moved
// by mouse and keys on a grid, and pushed apart by Rearrange. Nothing is written here.
#pragma once

#include "schema/forms/form_layout.h"

namespace vantrell {

// Pushes every field that overlaps an earlier one in tab order aside, to its right or below
// it. Gives whether any field moved.
bool RearrangeFlds(const FldTable& fields, LytBody& body, const FormMetrics& metrics);

// True when the user saved a changed arrangement into `form`, with its tab order and size
// brought up to date; the caller writes it.
bool RunArrangeDlg(ClassNum category, DetailForm& form);

}  // namespace vantrell
