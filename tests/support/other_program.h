// Another program, of this account or any other, that has a database directory open: a process
// of its own that holds the directory's lock until it is killed.
#pragma once

#include <sys/types.h>

#include "platform/os/path.h"

namespace vantrell {

class OtherProgram {
 public:
  // Returns once the lock is held.
  explicit OtherProgram(const Path& dir);
  OtherProgram(const OtherProgram&) = delete;
  ~OtherProgram() { Kill(); }

  // Returns once the process has ended.
  void Kill();

 private:
  void Hold(const Path& dir);

  pid_t process_ = -1;
};

}  // namespace vantrell
