#include "exchange/databases/database_dirs.h"

#include <algorithm>

#include "engine/files/data_file.h"
#include "engine/settings/network_lock.h"
#include "engine/settings/reserved_dirs.h"
#include "exchange/pack/transfer_file.h"

namespace vantrell {
namespace {

constexpr uint64_t kLeastFreeSpace = 6144;

DbState CheckContents(const Path& dir) {
  if (IsHalfRestored(dir)) return DbState::kHalfRestored;
  const std::optional<os::File> categories =
      OpenDataFileAt(os::FindNoCase(dir, kClassFile), DataMode::kRead);
  if (categories && ReadFileVersion(*categories) != kDataVersion) return DbState::kOtherVersion;
  if (FindUnwritable(dir)) return DbState::kReadOnly;
  return os::FreeSpace(dir) < kLeastFreeSpace ? DbState::kNoRoom : DbState::kUsable;
}

std::vector<Path> Entries(const Path& dir, bool directories) {
  std::vector<Path> paths;
  for (const os::DirEntry& entry : os::ListDirectory(dir).value_or(std::vector<os::DirEntry>())) {
    const bool isDirectory = entry.kind == os::DirEntry::Kind::kDirectory;
    if (isDirectory == directories) paths.push_back(dir / entry.name);
  }
  return paths;
}

bool MustStay(const Path& dir) {
  const auto holds = [&](const Path& path) { return !path.empty() && os::IsOrContains(dir, path); };
  return os::IsLink(dir) || CheckReservedDir(dir) || IsInUseElsewhere(dir) || holds(DataDir) ||
         holds(os::HomeDir()) || holds(os::ConfigDir());
}

void RemoveWithFiles(const Path& dir) {
  for (const Path& file : Entries(dir, false)) os::RemoveFile(file);
  os::RemoveEmptyDirectory(dir);
}

}  // namespace

DbState LockUsableDb(const Path& dir) {
  if (!os::IsDirectory(dir)) return DbState::kMissing;
  if (const LockOutcome lock = TakeLock(dir); lock != LockOutcome::kTaken) {
    return lock == LockOutcome::kInUse ? DbState::kLocked : DbState::kNotLockable;
  }
  const DbState state = CheckContents(dir);
  if (state != DbState::kUsable) ReleaseLock(dir);
  return state;
}

std::optional<Path> FindUnwritable(const Path& dir) {
  if (!os::IsWritable(dir)) return dir;
  for (const Path& file : Entries(dir, false)) {
    if (!IsDataFileName(file.filename().native())) continue;
    // A link by such a name is written through, so what it leads to counts.
    if (os::IsRegularFile(file) && !os::IsWritable(file)) return file;
  }
  return std::nullopt;
}

bool HoldsAnyFile(const Path& dir) {
  std::vector<Path> files = Entries(dir, false);
  // This run's own lock file is no content, nor what a killed program left of taking one.
  if (UsesLockFile(dir)) std::erase(files, os::FindNoCase(dir, kLockFile));
  std::erase_if(files, [](const Path& file) { return IsLockLeftover(file.filename().native()); });
  return !os::ListDirectory(dir) || !files.empty() ||
         std::ranges::any_of(Entries(dir, true), HoldsAnyFile);
}

bool DeleteDbDir(const Path& registered) {
  const Path dir = os::AbsolutePath(registered);
  const std::vector<Path> subdirectories = Entries(dir, true);
  if (MustStay(dir) || std::ranges::any_of(subdirectories, MustStay)) return false;
  for (const Path& subdirectory : subdirectories) RemoveWithFiles(subdirectory);
  RemoveWithFiles(dir);
  return !os::Exists(dir);
}

}  // namespace vantrell
