// The dialogs that maintain and choose colour-coding templates.
#pragma once

#include "platform/ui/dialog_template.h"

namespace vantrell::res::color_templates {
// The other two dialogs of this namespace reuse kList alone; in kFieldDialog its rows are fields,
// not templates.
enum { kList = kFirstControl, kAdd, kEdit, kDelete };
inline const DialogTemplate kDialog{
    1549, "Tools - Color Coding",
    Column{Label{"&Templates:"},
           Row{List{kList}.Sorted().Chars(34).Lines(10),
               Column{Button{kAdd, "&Add..."}, Button{kEdit, "&Edit..."},
                      Button{kDelete, "&Delete"}, Stretch{}}},
           Buttons{Default{kOk, "&OK"}, Button{kCancel, "Cancel"}}}};

inline const DialogTemplate kChooseDialog{
    1633, "Color Code Templates",
    Column{Label{"&Templates:"}, List{kList}.Sorted().Chars(34).Lines(8),
           Buttons{Default{kOk, "&Select"}, Button{kCancel, "Cancel"}}}};

inline const DialogTemplate kFieldDialog{
    1557, "Select Color Field",
    Column{Label{"&Field that decides the color:"}, List{kList}.Sorted().Chars(42).Lines(8),
           Buttons{Default{kOk, "&Select"}, Button{kCancel, "Cancel"}}}};
}  // namespace vantrell::res::color_templates

// A row's controls have the first id of their kind plus the number of its slot.
namespace vantrell::res::set_colors {
// Each kind gets a block of eight ids: kLabel to kLabel + 7, then kItem, then kColor. A slot must
// therefore be from 0 to 7, as kLabel + 8 is already kItem.
enum { kName = kFirstControl, kFieldName, kLabel, kItem = kLabel + 8, kColor = kItem + 8 };

// Slot 3 gives the label kLabel + 3 and the colour box kColor + 3, so either id leads to the
// other.
inline Row LabelRow(int slot, std::string_view text = {}) {
  return {Label{kLabel + slot, text}.Grow(), Combo{kColor + slot}.Chars(16)};
}
// Takes its colour id from the same block as LabelRow, so a slot must be used by one kind of row
// per dialog.
inline Row ItemRow(int slot) {
  return {Combo{kItem + slot}.Chars(38).Grow(), Combo{kColor + slot}.Chars(16)};
}
inline DialogTemplate WithRows(int id, const Grid& rows) {
  return {id, "Color Association",
          Column{Form{{"Template &Name:", Edit{kName}.Chars(26)},
                      {"Field Name:", Label{kFieldName}.Bold()}},
                 Group{"Colors", rows}, Buttons{Default{kOk, "&Save"}, Button{kCancel, "Cancel"}}}};
}

inline const DialogTemplate kRadioDialog =
    WithRows(1558, {LabelRow(0), LabelRow(1), LabelRow(2), LabelRow(3), LabelRow(4), LabelRow(5),
                    LabelRow(6), LabelRow(7)});
// Slots 0 to 5 let the user pick the item, while 6 and 7 have fixed labels. The colours still run
// from kColor to kColor + 7 without a gap.
inline const DialogTemplate kConnectionDialog =
    WithRows(1652, {ItemRow(0), ItemRow(1), ItemRow(2), ItemRow(3), ItemRow(4), ItemRow(5),
                    LabelRow(6, "None"), LabelRow(7, "Default Color")});
// Just slots 0 and 1 exist, so a loop over all eight would ask for controls that are not there.
inline const DialogTemplate kCheckBoxDialog =
    WithRows(1653, {LabelRow(0, "Checked"), LabelRow(1, "UnChecked")});
}  // namespace vantrell::res::set_colors
