#include "engine/settings/network_lock.h"

#include <algorithm>
#include <vector>

#include "engine/files/data_file.h"
#include "platform/os/clock.h"
#include "platform/os/file.h"
#include "platform/os/program_state.h"

namespace vantrell {
namespace {

constexpr int64_t kStaleSeconds = 5 * 60;

// One for each directory that this run holds, however often it was taken.
struct Held {
  Path dir;
  int takings = 1;
  std::optional<os::DirectoryLock> lock;  // Nothing where the file system takes none.
  bool lockFile = false;
};

std::vector<Held> held;
const StateReset reset([] { held.clear(); });

std::vector<Held>::iterator FindHeld(const Path& dir) {
  return std::ranges::find_if(
      held, [&](const Held& one) { return one.dir == dir || os::IsSameFile(one.dir, dir); });
}

Path LockPath(const Path& dir) {
  return os::FindNoCase(dir, kLockFile);
}

// A stale lock is made anew rather than touched: its file may belong to another account, and of
// two users who come at once only one can create it.
bool CreateLockFile(const Path& dir) {
  const Path lock = LockPath(dir);
  if (os::Exists(lock) && (HasLiveLock(dir) || !os::RemoveFile(lock))) return false;
  return os::File::Open(lock, os::OpenMode::kCreateNew).has_value();
}

}  // namespace

bool IsNetworkDrive(const Path& dir) {
  return os::IsOnNetwork(dir);
}

bool TakeLock(const Path& dir) {
  if (const auto ours = FindHeld(dir); ours != held.end()) {
    ++ours->takings;
    TouchLock(dir);
    return true;
  }
  Held taking{.dir = dir};
  const os::DirectoryLock::Outcome outcome = os::DirectoryLock::Take(dir, taking.lock);
  if (outcome == os::DirectoryLock::Outcome::kHeldElsewhere) return false;
  if (IsNetworkDrive(dir) || outcome == os::DirectoryLock::Outcome::kNotSupported) {
    if (!CreateLockFile(dir)) return false;
    taking.lockFile = true;
  }
  held.push_back(std::move(taking));
  TouchLock(dir);
  return true;
}

void TouchLock(const Path& dir) {
  if (UsesLockFile(dir)) os::SetModifiedTime(LockPath(dir), os::UnixSeconds());
}

void ReleaseLock(const Path& dir) {
  const auto ours = FindHeld(dir);
  if (ours == held.end() || --ours->takings > 0) return;
  if (ours->lockFile) os::RemoveFile(LockPath(dir));
  held.erase(ours);
}

bool UsesLockFile(const Path& dir) {
  const auto ours = FindHeld(dir);
  return ours != held.end() && ours->lockFile;
}

bool HasLiveLock(const Path& dir) {
  const std::optional<int64_t> touched = os::ModifiedTime(LockPath(dir));
  return touched && os::UnixSeconds() - *touched < kStaleSeconds;
}

bool IsInUseElsewhere(const Path& dir) {
  if (FindHeld(dir) != held.end()) return false;
  return HasLiveLock(dir) || os::DirectoryLock::IsHeld(dir);
}

}  // namespace vantrell
