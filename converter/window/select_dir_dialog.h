// The dialog in which the user names the directory of the new database.
#pragma once

#include "converter/core/new_dir.h"

namespace vantrell::converter {

// Gives a directory that has been made and holds no files. Until the user's OK is accepted,
// nothing on the disk changes.
std::optional<NewDataDir> ChooseNewDataDir(const Path& source);

}  // namespace vantrell::converter
