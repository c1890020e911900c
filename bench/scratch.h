// Temporary places for a benchmark's files, removed when they go out of scope.
#pragma once

#include "platform/os/path.h"

namespace vantrell {

class ScratchDir {
 public:
  ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ~ScratchDir();

  const Path& path() const { return path_; }

 private:
  Path path_;
};

// An empty database that is the open one while this lives.
class ScratchDatabase : public ScratchDir {
 public:
  ScratchDatabase();
  ~ScratchDatabase();
};

// Ends the run when the work that is being measured failed.
void Require(bool succeeded, std::string_view what);

}  // namespace vantrell
