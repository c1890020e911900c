// Makes file calls fail, to show what a full disk or a killed program leaves behind.
#pragma once

#include "platform/os/file.h"

namespace vantrell {

// Counts file calls from 1 while it lives, and fails the n-th.
class FileFault {
 public:
  enum Kind {
    kFailOnce,  // That call alone fails.
    kStop,      // That call and every later one: the disk is left as a kill would leave it.
  };

  FileFault(Kind kind, int n) {
    os::TestSeams().allowCall = [this, kind, n](os::FileCall, const Path&) {
      ++calls_;
      struck_ |= calls_ == n;
      return kind == kStop ? calls_ < n : calls_ != n;
    };
  }
  FileFault(const FileFault&) = delete;
  ~FileFault() { os::TestSeams().allowCall = nullptr; }

  // False once n has passed the number of calls that the operation makes.
  bool struck() const { return struck_; }

 private:
  int calls_ = 0;
  bool struck_ = false;
};

// Fails every write to a file whose name matches a pattern, while it lives, as a full disk does.
// Inside a folder, when one is given; after `room` writes have passed, when they are given.
class FullDisk {
 public:
  explicit FullDisk(std::string pattern = "*", Path folder = {}, int room = 0) {
    os::TestSeams().allowCall = [pattern, folder, room](os::FileCall call,
                                                        const Path& path) mutable {
      const bool writes = call == os::FileCall::kWrite || call == os::FileCall::kRename;
      if (!writes || !os::MatchesPattern(path.filename().native(), pattern)) return true;
      if (!folder.empty() && !os::IsOrContains(folder, path)) return true;
      return room-- > 0;
    };
    os::TestSeams().refusedForFullDisk = true;
  }
  FullDisk(const FullDisk&) = delete;
  ~FullDisk() {
    os::TestSeams().allowCall = nullptr;
    os::TestSeams().refusedForFullDisk = false;
  }
};

// Refuses to open a directory while it lives, as the host refuses an account that may write and
// enter it but not read it. What lies in it can still be opened by name.
class UnreadableDir {
 public:
  explicit UnreadableDir(Path dir) {
    os::TestSeams().allowCall = [dir = std::move(dir)](os::FileCall call, const Path& path) {
      return call != os::FileCall::kOpen || !os::IsSameFile(path, dir);
    };
  }
  UnreadableDir(const UnreadableDir&) = delete;
  ~UnreadableDir() { os::TestSeams().allowCall = nullptr; }
};

}  // namespace vantrell
