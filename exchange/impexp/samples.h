// Takes a template's columns from a sample of the files it is meant for.
#pragma once

#include <string_view>

#include "exchange/impexp/imp_tmpl.h"

namespace vantrell {

// Each takes the contents of the file, and is false when that is not of its format.
[[nodiscard]] bool ReadDbfSample(std::string_view file, ImpTmpl& tmpl);
[[nodiscard]] bool ReadDifSample(std::string_view file, ImpTmpl& tmpl);

}  // namespace vantrell
