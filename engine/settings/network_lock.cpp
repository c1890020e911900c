#include "engine/settings/network_lock.h"

#include <algorithm>
#include <functional>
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
  // another program may have made the file anew, and that one is never touched nor removed. Its
  // path is the name of this run's own that it was made under before it was linked into place.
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

bool IsStale(const os::FileIdentity& lock) {
  return os::UnixSeconds() - lock.modifiedSeconds >= kStaleSeconds;
}

// Gives a file that another program may hold its place under the lock file's name again. When
// that cannot be done, as when something has taken the name meanwhile, the file is left under
// this run's name: it is not ours to delete, and a rename over the newcomer would take the lock
// from a program that holds it. That program and the holder of the file put aside then both take
// the database for theirs, a case of three programs within a moment that no step on files alone
// can close; the newcomer's file keeps every later program out.
//
// Where no file can be moved to a name only while that is free, as on a file system that gives
// no file a second name, or for another account's file on a network file system, the file is
// renamed back once the name is seen free. A file made in the moment between would be replaced,
// which is the same case of three; left aside, the file would surely have lost its holder the
// lock, to the next program that comes.
void PutBack(const Path& moved, const Path& lock) {
  if (os::MoveToFreeName(moved, lock) != os::Moved::kNotSupported) return;
  if (!os::IdentityOf(lock)) static_cast<void>(os::RenameFile(moved, lock));
}

// Takes the lock file away from its name when it is the very file that `isIt` knows: since it
// was judged, another program may have taken it and put a new one in its place, and a removal by
// name would remove that. So the file is first moved to a name of this run's own, in one step,
// and looked at there; one that is not it is put back. Answers whether the file went. Where the
// move fails, the caller looks at what has the name now.
bool TakeAway(const Path& lock, const std::function<bool(const Path&)>& isIt) {
  const Path moved = os::FreshName(lock);
  if (!os::RenameToFresh(lock, moved)) return false;
  if (!isIt(moved)) {
    PutBack(moved, lock);
    return false;
  }
  os::RemoveFile(moved);
  return true;
}

// A stale lock file is taken away rather than touched, as its file may belong to another
// account. Ours is made under a name of this run's own and linked into place, which fails when
// the name is taken, on a network file system too: of two programs that come at once, or that
// find one stale lock file together, one has the lock.
LockOutcome CreateLockFile(const Path& dir, std::optional<os::File>& made) {
  const Path lock = LockPath(dir);
  if (const std::optional<os::FileIdentity> found = os::IdentityOf(lock)) {
    if (!IsStale(*found)) return LockOutcome::kInUse;
    // A directory by that name is no one's lock file, and not ours to move.
    if (os::IsDirectory(lock) && !os::IsLink(lock)) return LockOutcome::kNotLockable;
    const auto isStale = [&](const Path& moved) { return os::IdentityOf(moved) == found; };
    if (!TakeAway(lock, isStale)) {
      return os::IdentityOf(lock) == found ? LockOutcome::kNotLockable : LockOutcome::kInUse;
    }
  }
  const Path own = os::FreshName(lock);
  std::optional<os::File> file = os::File::Open(own, os::OpenMode::kCreateNew);
  if (!file) return LockOutcome::kNotLockable;
  // By this run's clock, as every touch is, so that it is never judged stale by the time of the
  // file server, which makes it.
  file->SetModifiedTime(os::UnixSeconds());
  const os::Moved moved = os::MoveToFreeName(own, lock);
  if (moved == os::Moved::kDone) {
    // Should its old name stay, the release removes that too.
    made = std::move(file);
    return LockOutcome::kTaken;
  }
  os::RemoveFile(own);
  if (moved == os::Moved::kNameTaken) return LockOutcome::kInUse;
  // Where the file system gives no file a second name and renames only over what is there, as
  // some shares of other systems, the file is created under its name at once, exclusively. That
  // is one step too, but one that a file system which does not keep it exclusive would let two
  // programs take together.
  if (moved == os::Moved::kNotSupported) made = os::File::Open(lock, os::OpenMode::kCreateNew);
  if (made) return LockOutcome::kTaken;
  return os::IdentityOf(lock) ? LockOutcome::kInUse : LockOutcome::kNotLockable;
}

// The path of this run's lock file of the directory, while that name still leads to it.
std::optional<Path> OwnLockFile(const Held& ours) {
  if (!ours.lockFile) return std::nullopt;
  Path lock = LockPath(ours.dir);
  if (!ours.lockFile->IsNamedBy(lock)) return std::nullopt;
  return lock;
}

// Removed as a stale one is taken away, so that a file made anew under the name by another
// program, once this lock had gone stale, is never removed.
void RemoveLockFile(const Held& ours) {
  const os::File& file = *ours.lockFile;
  if (const std::optional<Path> lock = OwnLockFile(ours)) {
    TakeAway(*lock, [&](const Path& moved) { return file.IsNamedBy(moved); });
  }
  // The name that it was made under, should that have stayed.
  if (IsLockLeftover(file.path().filename().native()) && file.IsNamedBy(file.path())) {
    os::RemoveFile(file.path());
  }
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

// Through the open file, not by its name: a file put in its place between the look and the touch
// is another program's, and its time is not ours to set.
void TouchLock(const Path& dir) {
  const auto ours = FindHeld(dir);
  if (ours != held.end() && OwnLockFile(*ours)) ours->lockFile->SetModifiedTime(os::UnixSeconds());
}

void ReleaseLock(const Path& dir) {
  const auto ours = FindHeld(dir);
  if (ours == held.end() || --ours->takings > 0) return;
  if (ours->lockFile) RemoveLockFile(*ours);
  held.erase(ours);
}

bool UsesLockFile(const Path& dir) {
  const auto ours = FindHeld(dir);
  return ours != held.end() && ours->lockFile;
}

void DropLockFile(const Path& dir) {
  const auto ours = FindHeld(dir);
  if (ours == held.end() || !ours->lockFile) return;
  RemoveLockFile(*ours);
  ours->lockFile.reset();
}

bool IsLockLeftover(std::string_view name) {
  return os::IsFreshNameOf(name, kLockFile);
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
