// Filling lists with letter templates. Each filler empties the control first and selects nothing;
// an entry's number is the template's slot. The category kNone stands for all.
#pragma once

#include "engine/types.h"
#include "platform/ui/controls.h"

namespace vantrell {

// The text templates and those of the selected word processor: name and extension in two columns.
void FillLtrTplList(const ui::List& list, ClassNum category);
// The text templates alone, as "Name (TXT)".
void FillLtrTplList(const ui::Combo& combo, ClassNum category);

}  // namespace vantrell
