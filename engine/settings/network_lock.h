// A database on a network drive belongs to one user at a time. The owner keeps an empty lock file
// in it and touches that once a minute; a lock untouched for five minutes is anyone's to take.
// Off the network there are no locks, and every call here succeeds without doing anything.
#pragma once

#include "platform/os/path.h"

namespace vantrell {

inline constexpr int kLockTouchMilliseconds = 60'000;

bool IsNetworkDrive(const Path& dir);

// False when someone else is using the database. This run may take a lock it already holds (one
// directory can be registered twice); the lock then lasts until each taking has been released.
[[nodiscard]] bool TakeLock(const Path& dir);

// These two leave alone a lock that this run did not take.
void TouchLock(const Path& dir);
void ReleaseLock(const Path& dir);

// Whether the directory holds a lock file, anyone's, that has not gone stale.
bool HasLiveLock(const Path& dir);

}  // namespace vantrell
