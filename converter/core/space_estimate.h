// Whether the disk has room for the conversion of the files that were copied.
#pragma once

#include "converter/core/conversion.h"

namespace vantrell::converter {

// Runs before the check, and so trusts no number in the files. Reports its own failure.
[[nodiscard]] bool EstimateConvSpace(Conversion& conv);

}  // namespace vantrell::converter
