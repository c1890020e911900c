// The one door through which files are read and written. No write is held back in memory, and
// every call first asks TestSeams(), so that a test can make any of them fail.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/os/bytes.h"
#include "platform/os/path.h"

namespace vantrell::os {

enum class OpenMode {
  kRead,
  kUpdate,          // Reads and writes a file that exists.
  kUpdateOrCreate,  // The same, but creates a missing file.
  kCreateNew,       // Fails when anything has the name already.
  kCreatePrivate,   // As kCreateNew, readable by the user alone.
};

// An open regular file; closed when destroyed.
class File {
 public:
  [[nodiscard]] static std::optional<File> Open(const Path& path, OpenMode mode);

  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  ~File();

  const Path& path() const { return path_; }
  [[nodiscard]] std::optional<uint64_t> Size() const;

  // Reads until `into` is full or the file ends, and gives the count.
  [[nodiscard]] std::optional<size_t> ReadUpTo(uint64_t offset, ByteSpan into) const;
  // Fails unless `into` is filled.
  [[nodiscard]] bool ReadAt(uint64_t offset, ByteSpan into) const;
  [[nodiscard]] std::optional<Bytes> ReadToEnd(uint64_t offset = 0) const;

  [[nodiscard]] bool WriteAt(uint64_t offset, ByteView bytes);
  [[nodiscard]] bool Truncate(uint64_t size);
  [[nodiscard]] bool Sync();

  // Takes a lock that lasts until the file is closed; fails when another opener has it.
  [[nodiscard]] bool TryLock();

  // Sets the time of the last write, counted as UnixSeconds() counts, of this very file, whatever
  // its name leads to by now.
  bool SetModifiedTime(int64_t seconds);

  // Whether the path names this very file now: not a link to it, nor another file put in its
  // place. Its identity cannot pass to another file while it is open here, and a network server
  // that lets another machine remove it answers for it as stale, not as its successor.
  [[nodiscard]] bool IsNamedBy(const Path& path) const;

 private:
  friend class FileReplacement;
  File(int descriptor, Path path) : descriptor_(descriptor), path_(std::move(path)) {}

  int descriptor_;
  Path path_;
};

// A lock on a directory itself, which leaves nothing in it: it lasts while the object lives, and
// ends with the process however that ends. A reader of the directory can take it as well as its
// owner, so that it keeps out programs of every account alike.
class DirectoryLock {
 public:
  enum class Outcome {
    kTaken,
    kHeldElsewhere,  // By another opener, in this process or any other.
    kNotSupported,   // The file system takes no such locks.
    kNotOpened,      // The directory cannot be opened, as one that this account may not
                     // read: another's lock cannot be seen either, so it is not to be used.
  };

  // The lock is on the directory that the path names once it is held; one put in its place
  // while it was being taken is not taken for it.
  [[nodiscard]] static Outcome Take(const Path& dir, std::optional<DirectoryLock>& taken);
  // Whether anyone holds the lock now, this process too. Takes it for no longer than the look.
  // False where the directory cannot be opened, which tells nothing.
  static bool IsHeld(const Path& dir);

  DirectoryLock(DirectoryLock&& other) noexcept;
  DirectoryLock& operator=(DirectoryLock&& other) noexcept;
  ~DirectoryLock();

 private:
  explicit DirectoryLock(int descriptor) : descriptor_(descriptor) {}
  static int OpenToLock(const Path& dir);

  int descriptor_;
};

// The next contents of a file, written beside it. Until Commit() succeeds the old file is
// untouched, and a replacement that is never committed removes itself. Where the host allows, it
// has no name until then, so that not even a kill leaves it behind; else its name carries the
// process's id, for RemoveLeftoverReplacements().
class FileReplacement {
 public:
  [[nodiscard]] static std::optional<FileReplacement> Begin(const Path& target);

  FileReplacement(FileReplacement&& other) noexcept;
  ~FileReplacement();

  File& file() { return *file_; }
  [[nodiscard]] bool Append(ByteView bytes);
  [[nodiscard]] bool Commit();

 private:
  FileReplacement(File file, Path target, bool named)
      : file_(std::move(file)), target_(std::move(target)), named_(named) {}
  // False, with the last failure put on the target's name.
  bool NamesTarget() const;

  std::optional<File> file_;  // Its path is the name that it has, or will have, beside the target.
  Path target_;
  bool named_;
  uint64_t appended_ = 0;
};

// Removes the named replacements in the directory that processes which no longer run have left.
void RemoveLeftoverReplacements(const Path& dir);

[[nodiscard]] std::optional<Bytes> ReadFile(const Path& path);
[[nodiscard]] std::optional<std::string> ReadTextFile(const Path& path);  // The bytes as they are.
[[nodiscard]] bool ReplaceFile(const Path& path, ByteView contents);

// True when the file is gone, also when there never was one.
bool RemoveFile(const Path& path);
// Replaces `to` in one step.
[[nodiscard]] bool RenameFile(const Path& from, const Path& to);

enum class Moved {
  kDone,
  kNameTaken,     // Something has the new name: it is left as it is.
  kNotSupported,  // The file system takes neither step.
  kFailed,
};

// Moves the file to a name that nothing has, in one step that fails when anything has it, on a
// network file system as well: a second name given to the file, as link(2) does, then its old
// one removed, which may fail and leave both. Where the file system gives no file a second name,
// a rename that does not replace; some take neither.
[[nodiscard]] Moved MoveToFreeName(const Path& from, const Path& to);
// Moves the file to a name made by FreshName(), which nothing else has. Where the file system can
// tell, the move fails rather than replace anything.
[[nodiscard]] bool RenameToFresh(const Path& from, const Path& fresh);

// A name beside `path` that no other call makes, in this run or in any other on any machine: the
// name of `path` after a dot, then this process's id and a random number. Only a kill between
// two steps of an operation leaves such a name behind.
Path FreshName(const Path& path);
// Whether `name` is one that FreshName() makes for a file of the name `of`, in any case.
bool IsFreshNameOf(std::string_view name, std::string_view of);

// Tells one file from another that has since taken its name, or its inode number, or that has
// been written or touched in the meantime: the same file keeps it across renames and new links.
struct FileIdentity {
  uint64_t device = 0;
  uint64_t inode = 0;
  int64_t modifiedSeconds = 0;
  int64_t modifiedNanoseconds = 0;
  bool operator==(const FileIdentity&) const = default;
};

// Of what the path names itself, a link included; nothing when there is nothing there.
std::optional<FileIdentity> IdentityOf(const Path& path);

// The last creation, write, truncation, sync, rename or new directory that failed, so that a
// message can name the file and tell a full disk from another fault. A failed write into a
// replacement names the file that it was to replace. Forget it before an operation to learn
// whether the operation's own calls failed.
struct WriteFailure {
  Path path;
  bool diskFull = false;  // No room, or no quota, was left on its file system.
};

[[nodiscard]] std::optional<WriteFailure> LastWriteFailure();
void ForgetWriteFailure();
// Remembers a failure with the errno of the call.
void NoteWriteFailure(const Path& path, int error);

enum class FileCall { kOpen, kCreate, kRead, kWrite, kTruncate, kSync, kRemove, kRename, kLink };

// What a test may put in place of the host's answers.
struct FileSeams {
  std::function<bool(FileCall, const Path&)> allowCall;  // False makes the call fail.
  bool refusedForFullDisk = false;  // A refused call fails as it does on a full disk.
  std::function<bool(const Path&)> isOnNetwork;
  std::optional<uint64_t> freeSpace;
  bool skipSync = false;
  bool noDirectoryLocks = false;  // As on a file system that takes none.
  // MoveToFreeName() answers kNotSupported, as on a file system that gives no file a second name
  // and renames only over what is there, or for another account's file where the host keeps new
  // names of a file for those who may write it.
  bool noFreeNameMoves = false;
};

FileSeams& TestSeams();

}  // namespace vantrell::os
