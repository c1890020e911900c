#include "converter/core/new_dir.h"

#include <algorithm>

#include "converter/core/conversion.h"
#include "engine/files/data_file.h"
#include "engine/records/ltr_tmpl.h"
#include "engine/settings/network_lock.h"
#include "engine/settings/reserved_dirs.h"
#include "platform/os/code_page.h"
#include "platform/os/text.h"

namespace vantrell::converter {
namespace {

using Kind = os::DirEntry::Kind;

std::vector<os::DirEntry> EntriesOf(const Path& dir) {
  return os::ListDirectory(dir).value_or(std::vector<os::DirEntry>());
}

bool IsLetterDir(const os::DirEntry& entry) {
  return entry.kind == Kind::kDirectory &&
         (EqualsNoCase(entry.name, kTemplatesDir) || EqualsNoCase(entry.name, kLettersDir));
}

// This run's lock file is not among them, so that the lock outlasts the emptying, nor what a
// killed program left of taking one.
bool IsOfLock(const Path& dir, const os::DirEntry& entry) {
  return (EqualsNoCase(entry.name, kLockFile) && UsesLockFile(dir)) || IsLockLeftover(entry.name);
}

// A link counts as a file, and is never followed.
std::vector<Path> FilesOf(const Path& dir) {
  std::vector<Path> files;
  for (const os::DirEntry& entry : EntriesOf(dir)) {
    if (entry.kind != Kind::kDirectory && !IsOfLock(dir, entry)) {
      files.push_back(dir / entry.name);
    }
    if (!IsLetterDir(entry)) continue;
    for (const os::DirEntry& inner : EntriesOf(dir / entry.name)) {
      if (inner.kind != Kind::kDirectory) files.push_back(dir / entry.name / inner.name);
    }
  }
  return files;
}

// Whether filling or emptying `dir` would change the source, by whatever names they go.
bool TouchesSource(const Path& dir, const Path& source) {
  const auto holdsSource = [&](const os::DirEntry& entry) {
    return IsLetterDir(entry) && os::IsOrContains(dir / entry.name, source);
  };
  const auto leadsIntoDir = [&](const os::DirEntry& entry) {
    return entry.kind == Kind::kLink && os::IsOrContains(dir, source / entry.name);
  };
  return os::IsOrContains(source, dir) || std::ranges::any_of(EntriesOf(dir), holdsSource) ||
         std::ranges::any_of(EntriesOf(source), leadsIntoDir);
}

void RemoveLetterDirs(const Path& dir) {
  for (const os::DirEntry& entry : EntriesOf(dir)) {
    if (IsLetterDir(entry)) os::RemoveEmptyDirectory(dir / entry.name);
  }
}

void RemoveCreatedLevels(const NewDataDir& dir) {
  for (Path level = dir.path; level != dir.createdFrom && level.has_relative_path();
       level = level.parent_path()) {
    os::RemoveEmptyDirectory(level);
  }
}

}  // namespace

std::optional<std::string> FindNewDirFault(const Path& dir, const Path& source) {
  if (os::Utf8ToAnsi(dir.native()).text.size() > kMaxDirPath)
    return Format(kStrPathTooLong, kMaxDirPath + 1);
  // The list of databases keeps directories as text, which such a name would not survive.
  if (!os::IsValidUtf8(dir.native())) return Format(kStrDirNameNotText, os::PathText(dir));
  if (TouchesSource(dir, source)) return kStrNewDirIsSrc.str();
  if ((os::Exists(dir) && !os::IsDirectory(dir)) || CheckReservedDir(dir)) {
    return kStrInvalidPath.str();
  }
  return std::nullopt;
}

bool IsDirEmpty(const Path& dir) {
  return FilesOf(dir).empty();
}

bool DeleteDirContents(const Path& dir, KeepLog keepLog) {
  bool all = true;
  for (const Path& file : FilesOf(dir)) {
    if (keepLog == KeepLog::kNo || file != dir / kLogFile) all &= os::RemoveFile(file);
  }
  return all;
}

std::optional<NewDataDir> CreateNewDirPath(const Path& dir) {
  NewDataDir made{os::AbsolutePath(dir), os::AbsolutePath(dir)};
  while (!os::Exists(made.createdFrom) && made.createdFrom.has_relative_path()) {
    made.createdFrom = made.createdFrom.parent_path();
  }
  if (os::MakeDirectories(os::FindNoCase(made.path, kTemplatesDir)) &&
      os::MakeDirectories(os::FindNoCase(made.path, kLettersDir))) {
    return made;
  }
  RemoveLetterDirs(made.path);
  RemoveCreatedLevels(made);
  return std::nullopt;
}

void RemoveNewDirPath(const NewDataDir& dir) {
  if (dir.path == dir.createdFrom || !std::ranges::all_of(EntriesOf(dir.path), IsLetterDir)) {
    return;
  }
  RemoveLetterDirs(dir.path);
  RemoveCreatedLevels(dir);
}

void ClearNewDataDir(const NewDataDir& dir, bool cancelled) {
  DeleteDirContents(dir.path, cancelled ? KeepLog::kNo : KeepLog::kYes);
  RemoveLetterDirs(dir.path);
  if (!cancelled) return;
  // Once nothing else is left, the lock file goes too, or its directory would stay.
  DropLockFile(dir.path);
  RemoveCreatedLevels(dir);
}

}  // namespace vantrell::converter
