/*
 * Wraps std::filesystem and POSIX calls so that a failure comes back as false, zero, an empty
 * path, a fallback or nullopt. Plain queries drop the reason in one shared error code; where the
 * error itself matters, the function keeps its own. The program's directories build on one
 * another, from environment variables read again at each call.
 */
#include "platform/os/path.h"

#include <fnmatch.h>
#include <linux/magic.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>
#include <utime.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>

#include "platform/os/code_page.h"
#include "platform/os/file.h"
#include "platform/os/text.h"

namespace vantrell::os {
namespace {

namespace fs = std::filesystem;

// Selects the overloads of std::filesystem that do not throw.
std::error_code& Quietly() {
  // Every call that is given this overwrites it, so its value says nothing about a particular one.
  static std::error_code error;
  return error;
}

Path FromEnvironment(const char* variable, const Path& fallback) {
  const char* value = std::getenv(variable);
  // An unset, empty or relative value gives the fallback, so the result is absolute whenever the
  // fallback is.
  return value != nullptr && value[0] == '/' ? Path(value) : fallback;
}

Path ConfigHome() {
  return FromEnvironment("XDG_CONFIG_HOME", HomeDir() / ".config");
}

DirEntry::Kind KindOf(const fs::directory_entry& entry) {
  switch (entry.symlink_status(Quietly()).type()) {
    case fs::file_type::regular: return DirEntry::Kind::kFile;
    case fs::file_type::directory: return DirEntry::Kind::kDirectory;
    case fs::file_type::symlink: return DirEntry::Kind::kLink;
    default: return DirEntry::Kind::kOther;
  }
}

}  // namespace

std::string PathText(const Path& path) {
  return CarryHostText(path.native());
}

Path PathFromText(std::string_view text) {
  return AnsiToUtf8(text);
}

Path AbsolutePath(const Path& path) {
  const Path normal = fs::absolute(path, Quietly()).lexically_normal();
  // Normalising keeps a separator at the end, which leaves no file name: "/a/b/../" becomes "/a/",
  // whose parent path is "/a". The root is its own parent.
  return normal.has_filename() ? normal : normal.parent_path();
}

bool IsPlainFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == name.npos &&
         name.find('\0') == name.npos;
}

bool CanBeFileName(const Path& path) {
  const std::string& whole = path.native();
  if (whole.find('\0') != whole.npos || whole.size() >= PATH_MAX) return false;
  if (!IsPlainFileName(path.filename().native()) || IsDirectory(path)) return false;
  const Path dir = path.has_parent_path() ? path.parent_path() : Path(".");
  // This is -1 when the directory does not exist or sets no limit; NAME_MAX then stands in.
  const long maxName = ::pathconf(dir.c_str(), _PC_NAME_MAX);
  return path.filename().native().size() <= static_cast<size_t>(maxName > 0 ? maxName : NAME_MAX);
}

bool Exists(const Path& path) {
  return fs::exists(path, Quietly());
}

bool IsDirectory(const Path& path) {
  return fs::is_directory(path, Quietly());
}

bool IsRegularFile(const Path& path) {
  return fs::is_regular_file(path, Quietly());
}

bool IsExecutable(const Path& path) {
  return IsRegularFile(path) && ::access(path.c_str(), X_OK) == 0;
}

bool IsWritable(const Path& path) {
  return ::access(path.c_str(), W_OK) == 0;
}

bool IsSameFile(const Path& a, const Path& b) {
  return fs::equivalent(a, b, Quietly());
}

// Resolves links in the part of the path that exists, then climbs to the root, comparing by
// identity: /a/b/c is tried as /a/b/c, /a/b, /a and /. The path need not exist yet, but a missing
// directory contains nothing.
bool IsOrContains(const Path& directory, const Path& path) {
  for (Path at = fs::weakly_canonical(AbsolutePath(path), Quietly());; at = at.parent_path()) {
    if (IsSameFile(directory, at)) return true;
    if (!at.has_relative_path()) return false;
  }
}

std::optional<uint64_t> FileSize(const Path& path) {
  std::error_code error;
  const uint64_t size = fs::file_size(path, error);
  return error ? std::nullopt : std::optional(size);
}

bool IsLink(const Path& path) {
  return fs::is_symlink(path, Quietly());
}

std::optional<int64_t> ModifiedTime(const Path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  return info.st_mtime;
}

bool SetModifiedTime(const Path& path, int64_t seconds) {
  const utimbuf times{seconds, seconds};
  return ::utime(path.c_str(), &times) == 0;
}

std::optional<std::vector<DirEntry>> ListDirectory(const Path& directory) {
  std::vector<DirEntry> entries;
  std::error_code error;
  for (fs::directory_iterator at(directory, error), end; !error && at != end; at.increment(error)) {
    entries.push_back({at->path().filename(), KindOf(*at)});
  }
  // A failure also ends the loop, so without this test a partly read directory would pass for a
  // complete list.
  if (error) return std::nullopt;
  std::ranges::sort(entries, {}, &DirEntry::name);
  return entries;
}

Path FindNoCase(const Path& directory, std::string_view name) {
  Path spelled = directory / name;
  if (Exists(spelled)) return spelled;
  for (fs::directory_iterator at(directory, Quietly()), end; at != end; at.increment(Quietly())) {
    if (::strcasecmp(at->path().filename().c_str(), spelled.filename().c_str()) == 0) return *at;
  }
  return spelled;
}

bool MatchesPattern(std::string_view name, std::string_view pattern) {
  // Backslashes are doubled first, or the ones put before "[" would be doubled too. The pattern
  // a[1]* becomes a\[1]* and matches A[1].txt, where fnmatch() would otherwise read a set of
  // characters.
  const std::string escaped = ReplaceAll(ReplaceAll(pattern, "\\", "\\\\"), "[", "\\[");
  return ::fnmatch(escaped.c_str(), std::string(name).c_str(), FNM_CASEFOLD) == 0;
}

bool MakeDirectories(const Path& path) {
  std::error_code error;
  fs::create_directories(path, error);
  // create_directories() also returns false for a directory that was there already, so success is
  // judged by what exists now.
  if (IsDirectory(path)) return true;
  NoteWriteFailure(path, error.value());
  return false;
}

bool RemoveEmptyDirectory(const Path& path) {
  return ::rmdir(path.c_str()) == 0;
}

uint64_t FreeSpace(const Path& path) {
  if (const std::optional<uint64_t> pretended = TestSeams().freeSpace) return *pretended;
  std::error_code error;
  const fs::space_info space = fs::space(path, error);
  return error ? 0 : space.available;
}

bool IsOnNetwork(const Path& path) {
  if (TestSeams().isOnNetwork) return TestSeams().isOnNetwork(path);
  constexpr std::array<uint32_t, 9> kNetworkTypes{
      NFS_SUPER_MAGIC, SMB_SUPER_MAGIC,  CIFS_SUPER_MAGIC, SMB2_SUPER_MAGIC, AFS_SUPER_MAGIC,
      AFS_FS_MAGIC,    CEPH_SUPER_MAGIC, CODA_SUPER_MAGIC, V9FS_MAGIC};
  // The cast below keeps a magic number with its top bit set comparable where f_type is signed. A
  // path that cannot be asked about counts as local.
  struct statfs info {};
  return ::statfs(path.c_str(), &info) == 0 &&
         std::ranges::count(kNetworkTypes, static_cast<uint32_t>(info.f_type)) != 0;
}

Path HomeDir() {
  return FromEnvironment("HOME", "/");
}

Path ConfigDir() {
  return ConfigHome() / "vantrell";
}

Path UserDataDir() {
  return FromEnvironment("XDG_DATA_HOME", HomeDir() / ".local/share") / "vantrell";
}

Path DocumentsDir() {
  constexpr std::string_view kKey = "XDG_DOCUMENTS_DIR=\"";
  Path folder = HomeDir() / "Documents";
  for (const auto& line : Split(ReadTextFile(ConfigHome() / "user-dirs.dirs").value_or(""), '\n')) {
    if (!line.starts_with(kKey)) continue;
    // Takes what lies between the quotes: in XDG_DOCUMENTS_DIR="$HOME/Papers" the last quote is at
    // 31 and the key is 19 long, leaving the 12 characters of $HOME/Papers. A later line for the
    // key replaces an earlier one.
    const std::string value = line.substr(kKey.size(), line.rfind('"') - kKey.size());
    folder = ReplaceAll(value, "$HOME", HomeDir().native());
  }
  return IsDirectory(folder) ? folder : HomeDir();
}

Path TempDir() {
  return FromEnvironment("TMPDIR", "/tmp");
}

Path ProgramFile() {
  return fs::read_symlink("/proc/self/exe", Quietly());
}

Path ShareDir() {
  // Relative to the executable: /usr/bin/vantrell gives /usr/share/vantrell.
  return ProgramFile().parent_path().parent_path() / "share/vantrell";
}

}  // namespace vantrell::os
