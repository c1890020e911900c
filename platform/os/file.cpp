/*
 * Wraps Linux file calls so that a failure comes back as false, an empty optional or an outcome,
 * and a test can refuse calls through TestSeams(). Failed writes leave their path and cause in
 * lastWriteFailure, which the whole program shares. A file is replaced in the order Begin(),
 * Append(), Commit(): the contents go into a second file beside the target, are synced, and then
 * take the target's name by a rename. Each descriptor has one owner, a File or a DirectoryLock,
 * whose destructor closes it.
 */
#include "platform/os/file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <random>
#include <utility>

#include "platform/os/format.h"
#include "platform/os/program_state.h"
#include "platform/os/text.h"

namespace vantrell::os {
namespace {

std::optional<WriteFailure> lastWriteFailure;

const StateReset reset([] {
  TestSeams() = {};
  lastWriteFailure.reset();
});

bool Allowed(FileCall call, const Path& path) {
  if (!TestSeams().allowCall || TestSeams().allowCall(call, path)) return true;
  // A refused open, read or removal is not a failed write, so it leaves lastWriteFailure as it
  // was. The other calls set it, which Begin() relies on when it writes through the optional.
  if (call != FileCall::kOpen && call != FileCall::kRead && call != FileCall::kRemove) {
    NoteWriteFailure(path, TestSeams().refusedForFullDisk ? ENOSPC : EIO);
  }
  return false;
}

// False, after noting the failure of a call that writes.
bool WriteFailed(const Path& path) {
  NoteWriteFailure(path, errno);
  return false;
}

constexpr char kReplacementName[] = ".vantrell-%d-%d.tmp";
constexpr char kReplacementStart[] = ".vantrell-%d-%d";
constexpr char kOwnDescriptors[] = "/proc/self/fd";
constexpr char kFreshName[] = ".%s.%d-%08x%08x";

// The process whose replacement has the name, or 0.
int OwnerOfReplacement(const std::string& name) {
  int owner = 0;
  int serial = 0;
  // sscanf() does not tell whether text after the last number matched, so the name is built again
  // and compared. ".vantrell-12-3.tmp" gives 12; ".vantrell-012-3.tmp" also reads as 12 and 3, but
  // is built without the zero and gives 0.
  const bool matches = std::sscanf(name.c_str(), kReplacementStart, &owner, &serial) == 2 &&
                       Format(kReplacementName, owner, serial) == name;
  return matches ? owner : 0;
}

bool IsRunning(int process) {
  // Signal 0 only asks whether the process exists; EPERM means that it does, under another
  // account. The id must be above 0, since kill() takes other numbers for groups of processes.
  return ::kill(process, 0) == 0 || errno == EPERM;
}

int OpenFlags(OpenMode mode) {
  switch (mode) {
    case OpenMode::kRead: return O_RDONLY;
    case OpenMode::kUpdate: return O_RDWR;
    case OpenMode::kUpdateOrCreate: return O_RDWR | O_CREAT;
    default: return O_RDWR | O_CREAT | O_EXCL;
  }
}

}  // namespace

FileSeams& TestSeams() {
  static FileSeams seams;
  return seams;
}

std::optional<WriteFailure> LastWriteFailure() {
  return lastWriteFailure;
}

void ForgetWriteFailure() {
  lastWriteFailure.reset();
}

void NoteWriteFailure(const Path& path, int error) {
  lastWriteFailure = WriteFailure{.path = path, .diskFull = error == ENOSPC || error == EDQUOT};
}

std::optional<File> File::Open(const Path& path, OpenMode mode) {
  const int flags = OpenFlags(mode);
  if (!Allowed(flags & O_CREAT ? FileCall::kCreate : FileCall::kOpen, path)) return std::nullopt;
  // O_NONBLOCK keeps a pipe that stands in a file's place from hanging the program.
  const mode_t permissions = mode == OpenMode::kCreatePrivate ? 0600 : 0666;
  File file(::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, permissions), path);
  if (file.descriptor_ < 0 && flags & O_CREAT) WriteFailed(path);
  struct stat info {};
  // A directory, pipe or device is turned away here, and the destructor of `file` closes it.
  if (file.descriptor_ < 0 || ::fstat(file.descriptor_, &info) != 0 || !S_ISREG(info.st_mode)) {
    return std::nullopt;
  }
  return file;
}

// The source is left with -1, so its destructor closes nothing.
File::File(File&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), path_(std::move(other.path_)) {}

// A swap: the descriptor held before, with any lock on it, passes to `other` and stays open until
// that is destroyed.
File& File::operator=(File&& other) noexcept {
  std::swap(descriptor_, other.descriptor_);
  std::swap(path_, other.path_);
  return *this;
}

File::~File() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

std::optional<uint64_t> File::Size() const {
  struct stat info {};
  if (::fstat(descriptor_, &info) != 0) return std::nullopt;
  return info.st_size;
}

std::optional<size_t> File::ReadUpTo(uint64_t offset, ByteSpan into) const {
  if (!Allowed(FileCall::kRead, path_)) return std::nullopt;
  size_t done = 0;
  while (done < into.size()) {
    // pread() may give fewer bytes than asked for, so it is called again until `into` is full or
    // it gives 0. With 16 bytes wanted at offset 90 of a 100-byte file, it gives 10, then 0, and
    // the result is 10.
    const ssize_t count = TEMP_FAILURE_RETRY(
        ::pread(descriptor_, &into[done], into.size() - done, static_cast<off_t>(offset + done)));
    if (count < 0) return std::nullopt;
    if (count == 0) break;
    done += count;
  }
  return done;
}

bool File::ReadAt(uint64_t offset, ByteSpan into) const {
  return ReadUpTo(offset, into) == into.size();
}

std::optional<Bytes> File::ReadToEnd(uint64_t offset) const {
  const std::optional<uint64_t> size = Size();
  if (!size) return std::nullopt;
  // An offset past the end gives no bytes; the subtraction alone would wrap round to a huge size.
  // A file that shrinks after Size() makes ReadAt() fail.
  Bytes bytes(*size > offset ? *size - offset : 0);
  if (!ReadAt(offset, bytes)) return std::nullopt;
  return bytes;
}

bool File::WriteAt(uint64_t offset, ByteView bytes) {
  if (!Allowed(FileCall::kWrite, path_)) return false;
  while (!bytes.empty()) {
    const ssize_t count = TEMP_FAILURE_RETRY(
        ::pwrite(descriptor_, bytes.data(), bytes.size(), static_cast<off_t>(offset)));
    // A count of 0 sets no errno and could repeat the loop for ever, so it is noted as EIO. Bytes
    // written before a failure stay in the file.
    if (count <= 0) {
      NoteWriteFailure(path_, count < 0 ? errno : EIO);
      return false;
    }
    bytes = bytes.subspan(count);
    offset += count;
  }
  return true;
}

bool File::Truncate(uint64_t size) {
  return Allowed(FileCall::kTruncate, path_) &&
         (::ftruncate(descriptor_, static_cast<off_t>(size)) == 0 || WriteFailed(path_));
}

bool File::Sync() {
  return Allowed(FileCall::kSync, path_) &&
         (TestSeams().skipSync || ::fsync(descriptor_) == 0 || WriteFailed(path_));
}

bool File::TryLock() {
  return ::flock(descriptor_, LOCK_EX | LOCK_NB) == 0;
}

bool File::SetModifiedTime(int64_t seconds) {
  const timespec time{.tv_sec = seconds, .tv_nsec = 0};
  const timespec times[]{time, time};
  return ::futimens(descriptor_, times) == 0;
}

bool File::IsNamedBy(const Path& path) const {
  struct stat open {};
  struct stat named {};
  return ::fstat(descriptor_, &open) == 0 && ::lstat(path.c_str(), &named) == 0 &&
         open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

// For reading, not as a bare path (O_PATH). A bare path opens even a directory that may not be
// read, but flock() refuses it, and that refusal would pass for a file system that takes no locks,
// guarded by a lock file that another account's holder never made. So a directory that this
// account may not read cannot be locked by it, and that is told apart.
int DirectoryLock::OpenToLock(const Path& dir) {
  if (!Allowed(FileCall::kOpen, dir)) return -1;
  return ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

DirectoryLock::Outcome DirectoryLock::Take(const Path& dir, std::optional<DirectoryLock>& taken) {
  // Lets go of a lock that the caller passes in. Were it still held on the same directory, the
  // flock() below would be refused because of it and the answer would be kHeldElsewhere.
  taken.reset();
  if (TestSeams().noDirectoryLocks) return Outcome::kNotSupported;
  // A directory put in the place of the one opened, before the lock was held, is given a few
  // more tries; one that keeps being replaced counts as someone else's.
  for (int attempt = 0; attempt < 3; ++attempt) {
    DirectoryLock lock(OpenToLock(dir));
    if (lock.descriptor_ < 0) return Outcome::kNotOpened;
    if (TEMP_FAILURE_RETRY(::flock(lock.descriptor_, LOCK_EX | LOCK_NB)) != 0) {
      return errno == EWOULDBLOCK ? Outcome::kHeldElsewhere : Outcome::kNotSupported;
    }
    struct stat held {};
    struct stat named {};
    // On a mismatch `lock` closes at the end of this pass, which releases the directory that lost
    // the name.
    if (::fstat(lock.descriptor_, &held) == 0 && ::stat(dir.c_str(), &named) == 0 &&
        held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
      taken = std::move(lock);
      return Outcome::kTaken;
    }
  }
  return Outcome::kHeldElsewhere;
}

bool DirectoryLock::IsHeld(const Path& dir) {
  if (TestSeams().noDirectoryLocks) return false;
  const DirectoryLock look(OpenToLock(dir));
  // A shared lock is refused while someone holds the exclusive one, but two lookers do not stop
  // each other. One that is granted ends when `look` closes.
  return look.descriptor_ >= 0 &&
         TEMP_FAILURE_RETRY(::flock(look.descriptor_, LOCK_SH | LOCK_NB)) != 0 &&
         errno == EWOULDBLOCK;
}

DirectoryLock::DirectoryLock(DirectoryLock&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)) {}

DirectoryLock& DirectoryLock::operator=(DirectoryLock&& other) noexcept {
  std::swap(descriptor_, other.descriptor_);
  return *this;
}

DirectoryLock::~DirectoryLock() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

std::optional<FileReplacement> FileReplacement::Begin(const Path& target) {
  static int serial = 0;
  const Path dir = target.parent_path();
  const Path beside = dir / Format(kReplacementName, ::getpid(), ++serial);
  if (!Allowed(FileCall::kCreate, beside)) {
    lastWriteFailure->path = target;
    return std::nullopt;
  }
  // The name is given through /proc at the commit.
  bool named = ::access(kOwnDescriptors, X_OK) != 0;
  int descriptor = -1;
  if (!named) {
    // An O_TMPFILE file has no name and vanishes when closed. Where it cannot be made, the named
    // file below is tried instead.
    descriptor = ::open(dir.empty() ? "." : dir.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
    named = descriptor < 0;
  }
  if (named) descriptor = ::open(beside.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (descriptor < 0) {
    NoteWriteFailure(target, errno);
    return std::nullopt;
  }
  // The new file takes on the old one's permissions, without its set-user-id, set-group-id and
  // sticky bits.
  if (struct stat old{}; ::stat(target.c_str(), &old) == 0)
    ::fchmod(descriptor, old.st_mode & 0777);
  return FileReplacement(File(descriptor, beside), target, named);
}

// A moved-from optional still holds its File, so it is emptied by hand: otherwise the destructor
// of a named source would still call RemoveFile().
FileReplacement::FileReplacement(FileReplacement&& other) noexcept
    : file_(std::exchange(other.file_, std::nullopt)),
      target_(std::move(other.target_)),
      named_(other.named_),
      appended_(other.appended_) {}

FileReplacement::~FileReplacement() {
  // An empty file_ means that the replacement was committed or moved away. An unnamed file needs
  // no removal, as closing it is enough.
  if (file_ && named_) RemoveFile(file_->path());
}

bool FileReplacement::Append(ByteView bytes) {
  // appended_ grows only after a whole write, and bytes written through file() do not move it.
  if (!file_->WriteAt(appended_, bytes)) return NamesTarget();
  appended_ += bytes.size();
  return true;
}

bool FileReplacement::Commit() {
  // Synced before the rename, so that a crash does not leave the target's name on contents that
  // never reached the disk.
  if (!file_->Sync()) return NamesTarget();
  if (!named_) {
    const std::string own = Format("%s/%d", kOwnDescriptors, file_->descriptor_);
    // The /proc entry is a link, and AT_SYMLINK_FOLLOW gives the new name to the open file behind
    // it. linkat() never replaces anything, hence a name beside the target first and the rename
    // after.
    if (::linkat(AT_FDCWD, own.c_str(), AT_FDCWD, file_->path().c_str(), AT_SYMLINK_FOLLOW) != 0) {
      return WriteFailed(target_);
    }
    // Set before the rename, so that if it fails the destructor removes the name just given.
    named_ = true;
  }
  if (!RenameFile(file_->path(), target_)) return NamesTarget();
  // Closes the file and tells the destructor that nothing is left to remove. file(), Append() and
  // Commit() must not be called after this.
  file_.reset();
  return true;
}

bool FileReplacement::NamesTarget() const {
  if (lastWriteFailure) lastWriteFailure->path = target_;
  return false;
}

void RemoveLeftoverReplacements(const Path& dir) {
  for (const DirEntry& entry : ListDirectory(dir).value_or(std::vector<DirEntry>())) {
    const int owner = OwnerOfReplacement(entry.name);
    // Names of another form give owner 0 and are skipped. A name whose id belongs to a running
    // process, this one included, is kept.
    if (entry.kind == DirEntry::Kind::kFile && owner > 0 && !IsRunning(owner)) {
      RemoveFile(dir / entry.name);
    }
  }
}

std::optional<Bytes> ReadFile(const Path& path) {
  const std::optional<File> file = File::Open(path, OpenMode::kRead);
  return file ? file->ReadToEnd() : std::nullopt;
}

std::optional<std::string> ReadTextFile(const Path& path) {
  const std::optional<Bytes> bytes = ReadFile(path);
  if (!bytes) return std::nullopt;
  return std::string(AsText(*bytes));
}

bool ReplaceFile(const Path& path, ByteView contents) {
  std::optional<FileReplacement> replacement = FileReplacement::Begin(path);
  return replacement && replacement->Append(contents) && replacement->Commit();
}

bool RemoveFile(const Path& path) {
  return Allowed(FileCall::kRemove, path) && (::unlink(path.c_str()) == 0 || errno == ENOENT);
}

bool RenameFile(const Path& from, const Path& to) {
  return Allowed(FileCall::kRename, to) &&
         (std::rename(from.c_str(), to.c_str()) == 0 || WriteFailed(to));
}

Moved MoveToFreeName(const Path& from, const Path& to) {
  if (!Allowed(FileCall::kLink, to)) return Moved::kFailed;
  if (TestSeams().noFreeNameMoves) return Moved::kNotSupported;
  if (::link(from.c_str(), to.c_str()) == 0) {
    RemoveFile(from);
    return Moved::kDone;
  }
  if (errno == EPERM || errno == EOPNOTSUPP) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
      return Moved::kDone;
    }
    // errno is now that of renameat2(). Other values go on to the lines below, where EEXIST from
    // either call ends as kNameTaken.
    if (errno == EINVAL || errno == EPERM || errno == EOPNOTSUPP) return Moved::kNotSupported;
  }
  // A name that is taken already is no fault of the disk's.
  if (errno == EEXIST) return Moved::kNameTaken;
  WriteFailed(to);
  return Moved::kFailed;
}

bool RenameToFresh(const Path& from, const Path& fresh) {
  if (!Allowed(FileCall::kRename, fresh)) return false;
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, fresh.c_str(), RENAME_NOREPLACE) == 0) {
    return true;
  }
  // A network file system may take no such flag; the name is fresh all the same.
  const bool moved =
      (errno == EINVAL || errno == ENOSYS) && std::rename(from.c_str(), fresh.c_str()) == 0;
  // A file that another has moved first is no fault of the disk's.
  return moved || (errno != ENOENT && WriteFailed(fresh));
}

// The random number is drawn anew for each name: a process forked from this one, or one on
// another machine with the same id, makes names of its own.
Path FreshName(const Path& path) {
  std::random_device random;
  return path.parent_path() /
         Format(kFreshName, path.filename().native(), ::getpid(), random(), random());
}

bool IsFreshNameOf(std::string_view name, std::string_view of) {
  const std::string start = Format(".%s.", of);
  // Something must follow the start, since all_of() is true of an empty rest. For "a.txt",
  // ".A.TXT.12-0000beef00000001" passes, while ".a.txt.bak" fails on the k.
  if (name.size() <= start.size() || !StartsWithNoCase(name, start)) return false;
  return std::ranges::all_of(name.substr(start.size()), [](char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || c == '-';
  });
}

std::optional<FileIdentity> IdentityOf(const Path& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return std::nullopt;
  return FileIdentity{.device = info.st_dev,
                      .inode = info.st_ino,
                      .modifiedSeconds = info.st_mtim.tv_sec,
                      .modifiedNanoseconds = info.st_mtim.tv_nsec};
}

}  // namespace vantrell::os
