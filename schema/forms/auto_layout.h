// Gives fields their first attributes, size and place on a form, and keeps a form in step with
// its category's fields. Works in memory only; `face` is the default face's number in fonts.pim.
#pragma once

#include "engine/records/class_rec.h"
#include "schema/forms/form_layout.h"

namespace vantrell {

// A form without a name that shows every field in one column.
DetailForm InitFormLayout(ClassNum category, const FldTable& fields, int face,
                          const FormMetrics& metrics);

// Shows or hides a field; a radio group takes its buttons along.
void SetFldShown(const FldTable& fields, LytBody& body, FldNum field, bool shown);
// Hands a radio group's fonts, colours and alignment to its buttons.
void CopyGroupAttrs(const FldTable& fields, LytBody& body, FldNum group);
// The size that a field starts with; a radio group sizes its buttons too.
void InitCtlSize(const FldTable& fields, LytBody& body, FldNum field, const FormMetrics& metrics);
// Puts every radio button inside its group.
void PlaceRadioButtons(const FldTable& fields, LytBody& body, const FormMetrics& metrics);
// Puts the shown fields one below the other, each at its initial size.
void AutoLayoutForm(const FldTable& fields, LytBody& body, const FormMetrics& metrics);

// Brings the tab positions and the outer size up to date with where the fields are.
void RelayoutForm(const FldTable& fields, DetailForm& form, const FormMetrics& metrics);

// Shows a field with default attributes, at the left margin in the highest gap that holds it.
void AddFldToForm(const FldTable& fields, DetailForm& form, FldNum field, int face,
                  const FormMetrics& metrics);

// The name, and a mandatory field without a default value, must be on every form.
bool MustBeShown(const FldDesc& desc);

// After the category was edited; `fields` is the new table.
void AdaptFormToFlds(const FldTable& fields, const FldChanges& changes, DetailForm& form, int face,
                     const FormMetrics& metrics);

}  // namespace vantrell
