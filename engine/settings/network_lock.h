// An open database belongs to one program at a time, of whatever account or machine. While a run
// has it, it holds the directory's own lock, which ends with the process. On a network drive, and
// wherever the file system takes no such lock, the owner also keeps an empty lock file in it and
// touches that once a minute, for other machines; a lock file untouched for five minutes is
// anyone's to take.
#pragma once

#include <string_view>
#include <utility>

#include "platform/os/path.h"

namespace vantrell {

inline constexpr int kLockTouchMilliseconds = 60'000;

bool IsNetworkDrive(const Path& dir);

enum class LockOutcome {
  kTaken,
  kInUse,        // Someone else is using the database.
  kNotLockable,  // No lock that every other program would see can be had there: the directory
                 // cannot be opened, or the lock file cannot be made in it.
};

// Anything but kTaken keeps the database closed. This run may take a lock it already holds (one
// directory can be registered twice); the lock then lasts until each taking has been released.
[[nodiscard]] LockOutcome TakeLock(const Path& dir);

// These leave alone a lock that this run did not take, and a lock file that is no longer the one
// it made: another program may have made the file anew once this run's lock had gone stale.
void TouchLock(const Path& dir);
void ReleaseLock(const Path& dir);
// Whether this run's lock of the directory has a lock file, which wants touching.
bool UsesLockFile(const Path& dir);
// For a directory that is about to be removed: removes this run's lock file from it. The lock is
// then the directory's own alone, and its release leaves any lock file alone.
void DropLockFile(const Path& dir);

// One taking of a lock that TakeLock() gave, released when the object goes.
class LockTaking {
 public:
  explicit LockTaking(Path dir) : dir_(std::move(dir)) {}
  LockTaking(LockTaking&& other) noexcept : dir_(std::exchange(other.dir_, {})) {}
  LockTaking& operator=(LockTaking&& other) noexcept {
    std::swap(dir_, other.dir_);
    return *this;
  }
  ~LockTaking() {
    if (!dir_.empty()) ReleaseLock(dir_);
  }

  const Path& dir() const { return dir_; }

 private:
  Path dir_;
};

// Whether a file of this name in a database directory is one that a lock file is made under, or
// that a lock file taken away lies under, for the moment between two steps. Only a program that
// was killed there leaves one behind; it is no file of the database's, as the lock file is not.
bool IsLockLeftover(std::string_view name);

// Whether the directory holds a lock file, anyone's, that has not gone stale.
bool HasLiveLock(const Path& dir);
// Whether another program has the database open, by either kind of lock.
bool IsInUseElsewhere(const Path& dir);

}  // namespace vantrell
