// A directory with its subdirectories as one packed file, and back. Nothing here shows anything:
// the result says what the caller should report.
#pragma once

#include <functional>
#include <optional>

#include "platform/os/path.h"
#include "resources/text.h"

namespace vantrell {

struct XfrResult {
  bool ok = false;
  // What went wrong, with `path` for its "%s". A cancelled run has no message, nor has a backup
  // of a directory without files.
  std::optional<Message> message;
  Path path;

  static XfrResult Done() { return {.ok = true}; }
  static XfrResult Stopped() { return {}; }
  static XfrResult Failed(const Message& message, const Path& path) {
    return {.message = message, .path = path};
  }
  explicit operator bool() const { return ok; }
};

// Asked between blocks of work; false cancels.
using KeepGoing = std::function<bool()>;
inline const KeepGoing kNeverCancel = [] { return true; };

// An earlier file of that name is replaced only by a complete backup.
[[nodiscard]] XfrResult BackupDirToFile(const Path& dir, const Path& xfrFile,
                                        const KeepGoing& keepGoing = kNeverCancel);

// The directory must exist. Nothing is restored until the whole file has proved sound; after a
// later failure or a cancel, whatever was written is removed again. A subdirectory that the file
// has entries for is first emptied of its files.
[[nodiscard]] XfrResult RestoreFromXfr(const Path& xfrFile, const Path& dir,
                                       const KeepGoing& keepGoing = kNeverCancel);

// Whether the directory holds what a restore left that was stopped by force, a kill say: the
// gathered file of a restore that no running program carries on.
bool IsHalfRestored(const Path& dir);
// Whether the directory is so, and holds nothing but directories, this run's lock file and what
// EmptyHalfRestored removes.
bool HoldsOnlyHalfRestored(const Path& dir);
// Removes what such a restore wrote: the files that its gathered file names and that hold their
// entry's bytes or the start of them, the subdirectories on their way once they are empty, and the
// gathered file itself. Removes nothing at all when anything
// else is there (HoldsOnlyHalfRestored). Never follows a link. False when something stayed.
[[nodiscard]] bool EmptyHalfRestored(const Path& dir);

}  // namespace vantrell
