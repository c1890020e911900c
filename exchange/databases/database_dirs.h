// The directories of databases that are not open: whether one can be opened, and deleting one.
#pragma once

#include "platform/os/path.h"

namespace vantrell {

enum class DbState { kUsable, kMissing, kLocked, kOtherVersion, kNoRoom, kHalfRestored };

// Takes the database's lock, and keeps it only when the answer is kUsable.
[[nodiscard]] DbState LockUsableDb(const Path& dir);

// Whether there is anything but directories in it, at any depth. True when that cannot be told.
bool HoldsAnyFile(const Path& dir);

// Deletes the directory, its files, and its subdirectories with theirs; nothing deeper, and nothing
// behind a link. Touches nothing where that could reach the open database, one that someone else
// is using, or the user's home or settings. True when the directory is gone.
[[nodiscard]] bool DeleteDbDir(const Path& registered);

}  // namespace vantrell
