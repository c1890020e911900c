// The colour-coding templates in color.mlw. A template keeps its record number for life, and no
// two have the same name. Needs no window.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/records/color_tmpl.h"
#include "engine/records/obj_set.h"

namespace vantrell {

// An unnamed template on a radio group, a check box or a connection field. Slot k has colour k;
// the item slots of a connection field are unused.
ColorTmpl NewColorTmpl(ClassNum category, FldNum field);

// Nothing for kNone and for a record that is free or damaged.
[[nodiscard]] std::optional<ColorTmpl> ReadColorTmpl(int number);
int FindColorTmpl(std::string_view name);  // Case counts. kNone when there is none.

struct StoredColorTmpl {
  int number;
  ColorTmpl tmpl;
};
// The templates of a category, or of all for kNone, in the order of their numbers.
std::vector<StoredColorTmpl> ListColorTmpls(ClassNum category = kNone);

enum class ColorSave { kSaved, kNameTaken, kFileFull, kDiskError };

// Takes the first free record; FindColorTmpl() then gives its number.
[[nodiscard]] ColorSave AddColorTmpl(const ColorTmpl& tmpl);
// Tells the open views.
[[nodiscard]] ColorSave WriteColorTmpl(int number, const ColorTmpl& tmpl);
// The views that used the template, saved or open, are left without one.
bool DelColorTmpl(int number);

// Items were deleted: no slot names them any more. A template that loses its last item goes.
void DropObjSetFromColorTpls(ClassNum category, const ObjSet& items);
// A template on the field goes; one on a radio group only forgets a deleted button, whose colour
// would otherwise pass to the next button to take the slot.
void DelColorTplsOfFld(ClassNum category, FldNum field);
void DelColorTplsOfLink(LinkNum end);
// For kNone, of every category. Tells nobody, because the views go with their category.
void DelColorTplsOfClass(ClassNum category);

// Makes the engine call the four above.
void HookColorTplUpkeep();

}  // namespace vantrell
