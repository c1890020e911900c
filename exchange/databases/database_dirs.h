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

// The directory, or else the first of the database's own files in it, that this user may not
// write, or that a link by such a name leads to: a database there could be read but never
// changed. Anyone's other files there are left alone, however they are protected.
std::optional<Path> FindUnwritable(const Path& dir);

// Whether there is anything but directories in it, at any depth. True when that cannot be told.
bool HoldsAnyFile(const Path& dir);

// Deletes the directory, its files, and its subdirectories with theirs; nothing deeper, and nothing
// behind a link. Touches nothing where that could reach the open database, one that someone else
// is using, or the user's home or settings. True when the directory is gone.
[[nodiscard]] bool DeleteDbDir(const Path& registered);

}  // namespace vantrell
