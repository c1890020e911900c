// An open database belongs to one program at a time, of whatever account or machine. While a run
// has it, it holds the directory's own lock, which ends with the process. On a network drive, and
// wherever the file system takes no such lock, the owner also keeps an empty lock file in it and
// touches that once a minute, for other machines; a lock file untouched for five minutes is
// anyone's to take.
#pragma once

#include "platform/os/path.h"

namespace vantrell {

inline constexpr int kLockTouchMilliseconds = 60'000;

bool IsNetworkDrive(const Path& dir);

// False when someone else is using the database. This run may take a lock it already holds (one
// directory can be registered twice); the lock then lasts until each taking has been released.
[[nodiscard]] bool TakeLock(const Path& dir);

// These leave alone a lock that this run did not take.
void TouchLock(const Path& dir);
void ReleaseLock(const Path& dir);
// Whether this run's lock of the directory has a lock file, which wants touching.
bool UsesLockFile(const Path& dir);

// Whether the directory holds a lock file, anyone's, that has not gone stale.
bool HasLiveLock(const Path& dir);
// Whether another program has the database open, by either kind of lock.
bool IsInUseElsewhere(const Path& dir);

}  // namespace vantrell
