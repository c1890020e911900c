// Maintaining and choosing colour-coding templates.
#pragma once

#include "engine/types.h"

namespace vantrell {

// The Color Templates command: adds, edits and deletes the templates of all categories.
void RunColorTemplatesDlg();

// One of a category's templates, by its number; kNone on Cancel.
int ChooseColorTmpl(ClassNum category, int inUse);

}  // namespace vantrell
