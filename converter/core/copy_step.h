// The first step of a conversion, and the only one that looks at the source directory.
#pragma once

#include "converter/core/conversion.h"

namespace vantrell::converter {

// Copies every plain file that is not hidden. Letters and their templates become text files in
// the two letter directories.
[[nodiscard]] bool CopyPredFiles(Conversion& conv, const Path& source);

// Files that have no header.
bool IsLogFileName(std::string_view name);

}  // namespace vantrell::converter
