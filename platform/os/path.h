// Host paths and directories. A path is UTF-8, is never case-folded and is compared by identity.
// Nothing here throws, and nothing that deletes follows a link.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrell {
using Path = std::filesystem::path;
}

namespace vantrell::os {

// A path as program text, to be shown or sent on: it carries what our set cannot spell
// (CarryHostText), so that it reaches the user as it is on disk and PathFromText gives it back
// unchanged. Text to be stored takes Utf8ToAnsi, which is exact or says that it is not.
std::string PathText(const Path& path);
Path PathFromText(std::string_view text);

// Absolute, without "." or ".." and without a separator at its end.
Path AbsolutePath(const Path& path);
// One name inside a directory: not empty, no separator of either kind, not "." or "..".
bool IsPlainFileName(std::string_view name);
// Whether the host would take the path for a file: no NUL in it, not a directory, and neither its
// last name nor the whole too long.
bool CanBeFileName(const Path& path);

bool Exists(const Path& path);
bool IsDirectory(const Path& path);
bool IsRegularFile(const Path& path);
bool IsExecutable(const Path& path);
bool IsWritable(const Path& path);
bool IsSameFile(const Path& a, const Path& b);
bool IsOrContains(const Path& directory, const Path& path);
std::optional<uint64_t> FileSize(const Path& path);
bool IsLink(const Path& path);

// The time of the last write, counted as UnixSeconds() counts.
std::optional<int64_t> ModifiedTime(const Path& path);
bool SetModifiedTime(const Path& path, int64_t seconds);

struct DirEntry {
  enum class Kind { kFile, kDirectory, kLink, kOther };
  std::string name;
  Kind kind;
};

// The entries in byte order of their names; nothing when the directory cannot be read.
std::optional<std::vector<DirEntry>> ListDirectory(const Path& directory);
// The entry whose name matches without regard to case, or else the name as spelled.
Path FindNoCase(const Path& directory, std::string_view name);
// Matches "*" and "?" without regard to case.
bool MatchesPattern(std::string_view name, std::string_view pattern);

[[nodiscard]] bool MakeDirectories(const Path& path);
bool RemoveEmptyDirectory(const Path& path);

// Bytes that can still be written beside `path`; 0 when that cannot be told.
uint64_t FreeSpace(const Path& path);
bool IsOnNetwork(const Path& path);

Path HomeDir();
Path ConfigDir();     // Holds win.ini.
Path UserDataDir();   // The program directory of a first start.
Path DocumentsDir();  // The user's Documents folder, or else the home directory.
Path TempDir();
Path ProgramFile();  // The running executable.
Path ShareDir();     // The files shipped with the program.

}  // namespace vantrell::os
