// Set Field Attributes and Set Master Attributes: fonts, colours, sizes, alignment and the
// like of one field of a form, or of the whole form.
#pragma once

#include "schema/forms/form_records.h"

namespace vantrell {

// With kNone for the master attributes. Changes `form` only when the user pressed OK and all
// was valid, and then gives true; a field with nothing to set gives a message and false.
bool SetFldAttrs(ClassNum category, DetailForm& form, FldNum field);

// When only the alignment of a field changed, its value stays where it was.
void KeepAnchorOnAlign(const FldTable& fields, const LytBody& before, LytBody& after, FldNum field);

}  // namespace vantrell
