// The dialog in which the user names the directory of the new database.
#pragma once

#include "converter/core/new_dir.h"
#include "engine/settings/network_lock.h"

namespace vantrell::converter {

// Gives a directory that has been made and holds no files, with the lock that keeps every other
// program out of it. Until the user's OK is accepted, nothing on the disk changes.
std::optional<NewDataDir> ChooseNewDataDir(const Path& source, std::optional<LockTaking>& lock);

}  // namespace vantrell::converter
