// The Color Association dialog: a template's name, and a colour for each of its values.
#pragma once

#include "engine/records/color_tmpl.h"

namespace vantrell {

// Saves the template as this record, or as a new one for kNone. False on Cancel.
bool EditColorTmpl(int number, ColorTmpl& tmpl);

}  // namespace vantrell
