// Turns a stored form into rectangles. Item windows, the arrangement editor and the automatic
// layout all go by these rules, so a form looks the same everywhere. Nothing here touches a file
// or a window, and fonts are only named: whoever draws makes them from their FontSpec.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "schema/forms/form_metrics.h"
#include "schema/forms/form_records.h"

namespace vantrell {

// Text-like fields, images and connections have a label beside their control.
constexpr bool HasSeparateLabel(FldType type) {
  return HasProperty(type, 0x2000);
}
// Radio groups, radio buttons and check boxes show their name, in the label font.
constexpr bool DrawsOwnLabel(FldType type) {
  return HasProperty(type, 0x4000);
}
// Data-file and Excel-cell fields are boxes of one size.
constexpr bool IsFixedBox(FldType type) {
  return HasProperty(type, 0x8000);
}

// In pixels of the field pane; for Save and Cancel, of the button pane.
struct FormRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  int right() const { return x + width; }
  int bottom() const { return y + height; }
  bool Intersects(const FormRect& other) const;
  bool operator==(const FormRect&) const = default;
};

struct FldRect {
  FormRect label;  // All zero without a separate label.
  FormRect value;
};

using FormRects = std::array<FldRect, kFldSlots>;

// Whether a field is in use and shown; and the fields, from the name on, that are and that have
// a box of their own, which radio buttons have not.
bool IsOnForm(const FldTable& fields, const LytBody& body, FldNum field);
std::vector<FldNum> BoxedFlds(const FldTable& fields, const LytBody& body);

std::string FldLabelText(const FldDesc& desc);
FontSpec LabelFontOf(const LytBody& body, FldNum field);
FontSpec ValueFontOf(const FldTable& fields, const LytBody& body, FldNum field);

// One field's rectangles, and those of every field that is on the form.
FldRect CalcFldRect(const FldTable& fields, const LytBody& body, FldNum field,
                    const FormMetrics& metrics);
FormRects CalcFormRects(const FldTable& fields, const LytBody& body, const FormMetrics& metrics);

// A field's box: its label and its value together.
FormRect GetFldUnionRect(const FldRect& rect);
// The right and bottom edge of all boxes, in pixels.
FormSize CalcPaneExtent(const FldTable& fields, const LytBody& body, const FormRects& rects);
// The outer size of a window that shows the whole form, in tenths of a millimetre.
FormSize CalcFormExtent(const FldTable& fields, const LytBody& body, const FormRects& rects,
                        const FormMetrics& metrics);

// Numbers the fields by rows from the top left; a radio group is followed by its buttons.
void AssignTabPositions(const FldTable& fields, LytBody& body, const FormRects& rects);
// The fields at tab positions 2, 3, ..., up to the first position that no field has.
std::vector<FldNum> BuildTabOrder(const FldTable& fields, const LytBody& body);

}  // namespace vantrell
