// The directories of databases that are not open: whether one can be opened, and deleting one.
#pragma once

#include <optional>

#include "platform/os/path.h"

namespace vantrell {

enum class DbState {
  kUsable,
  kMissing,
  kLocked,
  kNotLockable,
  kOtherVersion,
  kReadOnly,
  kNoRoom,
  kHalfRestored,
};

// Takes the database's lock, and keeps it only when the answer is kUsable.
[[nodiscard]] DbState LockUsableDb(const Path& dir);

// The directory, or else the first of its files, that this user may not write: a database there
// could be read but never changed.
std::optional<Path> FindUnwritable(const Path& dir);

// Whether there is anything but directories in it, at any depth. True when that cannot be told.
bool HoldsAnyFile(const Path& dir);

// Deletes the directory, its files, and its subdirectories with theirs; nothing deeper, and nothing
// behind a link. Touches nothing where that could reach the open database, one that someone else
// is using, or the user's home or settings. True when the directory is gone.
[[nodiscard]] bool DeleteDbDir(const Path& registered);

}  // namespace vantrell
