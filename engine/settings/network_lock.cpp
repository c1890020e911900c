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
  // The lock file that this run made, kept open to know it by: once this lock has gone stale,
  // another program may have made the file anew, and that one is never touched nor removed.
  std::optional<os::File> lockFile;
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
LockOutcome CreateLockFile(const Path& dir, std::optional<os::File>& made) {
  const Path lock = LockPath(dir);
  if (HasLiveLock(dir)) return LockOutcome::kInUse;
  if (os::Exists(lock) && !os::RemoveFile(lock)) return LockOutcome::kNotLockable;
  made = os::File::Open(lock, os::OpenMode::kCreateNew);
  if (made) return LockOutcome::kTaken;
  return HasLiveLock(dir) ? LockOutcome::kInUse : LockOutcome::kNotLockable;
}

// The path of this run's lock file of the directory, while that name still leads to it.
std::optional<Path> OwnLockFile(const Held& ours) {
  if (!ours.lockFile) return std::nullopt;
  Path lock = LockPath(ours.dir);
  if (!ours.lockFile->IsNamedBy(lock)) return std::nullopt;
  return lock;
}

}  // namespace

bool IsNetworkDrive(const Path& dir) {
  return os::IsOnNetwork(dir);
}

LockOutcome TakeLock(const Path& dir) {
  using enum os::DirectoryLock::Outcome;
  if (const auto ours = FindHeld(dir); ours != held.end()) {
    ++ours->takings;
    TouchLock(dir);
    return LockOutcome::kTaken;
  }
  Held taking{.dir = dir};
  const os::DirectoryLock::Outcome outcome = os::DirectoryLock::Take(dir, taking.lock);
  if (outcome == kHeldElsewhere) return LockOutcome::kInUse;
  // A program of another account may hold the directory's lock unseen, and where that lock
  // works it keeps no lock file: one of ours would not keep it out.
  if (outcome == kNotOpened) return LockOutcome::kNotLockable;
  if (IsNetworkDrive(dir) || outcome == kNotSupported) {
    const LockOutcome made = CreateLockFile(dir, taking.lockFile);
    if (made != LockOutcome::kTaken) return made;
  }
  held.push_back(std::move(taking));
  TouchLock(dir);
  return LockOutcome::kTaken;
}

void TouchLock(const Path& dir) {
  const auto ours = FindHeld(dir);
  if (ours == held.end()) return;
  if (const std::optional<Path> lock = OwnLockFile(*ours)) {
    os::SetModifiedTime(*lock, os::UnixSeconds());
  }
}

void ReleaseLock(const Path& dir) {
  const auto ours = FindHeld(dir);
  if (ours == held.end() || --ours->takings > 0) return;
  if (const std::optional<Path> lock = OwnLockFile(*ours)) os::RemoveFile(*lock);
  held.erase(ours);
}

bool UsesLockFile(const Path& dir) {
  const auto ours = FindHeld(dir);
  return ours != held.end() && ours->lockFile;
}

void DropLockFile(const Path& dir) {
  const auto ours = FindHeld(dir);
  if (ours == held.end()) return;
  if (const std::optional<Path> lock = OwnLockFile(*ours)) os::RemoveFile(*lock);
  ours->lockFile.reset();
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
