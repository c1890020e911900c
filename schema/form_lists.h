// Lists of a category's detail forms, and asking the user for one. The fillers empty the control
// first; an entry's number is its form slot, or kNone for "Auto-Select" and "(none)".
#pragma once

#include <vector>

#include "platform/ui/controls.h"
#include "schema/forms/form_records.h"

namespace vantrell {

// Both give false when the forms cannot be read, and select nothing.
bool FillFormList(const ui::Choices& list, ClassNum category);
// With "Auto-Select" first when a form of the category has a filter.
bool FillFormListAuto(const ui::Choices& list, ClassNum category);

// With "(none)" first, and the default form of a kind selected.
void FillFormCombo(const ui::Choices& list, const FormHeaders& headers, LytFlag kind);

// The Select Detail Form dialog; kNone when it is cancelled.
FormNum AskDetailForm(ClassNum category, const std::vector<FormNum>& candidates);

}  // namespace vantrell
