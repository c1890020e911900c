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

std::vector<Path> takenLocks;  // A directory for each taking.
const StateReset reset([] { takenLocks.clear(); });

std::vector<Path>::iterator FindTaken(const Path& dir) {
  return std::ranges::find_if(
      takenLocks, [&](const Path& taken) { return taken == dir || os::IsSameFile(taken, dir); });
}

bool IsOurs(const Path& dir) {
  return FindTaken(dir) != takenLocks.end();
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
  if (!IsNetworkDrive(dir)) return true;
  if (!IsOurs(dir) && !CreateLockFile(dir)) return false;
  takenLocks.push_back(dir);
  TouchLock(dir);
  return true;
}

void TouchLock(const Path& dir) {
  if (IsOurs(dir)) os::SetModifiedTime(LockPath(dir), os::UnixSeconds());
}

void ReleaseLock(const Path& dir) {
  if (!IsOurs(dir)) return;
  takenLocks.erase(FindTaken(dir));
  if (!IsOurs(dir)) os::RemoveFile(LockPath(dir));
}

bool HasLiveLock(const Path& dir) {
  const std::optional<int64_t> touched = os::ModifiedTime(LockPath(dir));
  return touched && os::UnixSeconds() - *touched < kStaleSeconds;
}

}  // namespace vantrell
