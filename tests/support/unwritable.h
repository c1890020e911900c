// Takes away the right to write a file or a directory, as the host grants it, while it lives.
// Root may write whatever the rights say, so for root the path is made immutable instead, which
// root cannot write either. Where neither can be done, `held()` is false and the test should skip.
#pragma once

#include <filesystem>

#include "platform/os/path.h"

namespace vantrell {

class Unwritable {
 public:
  explicit Unwritable(Path path);
  Unwritable(const Unwritable&) = delete;
  ~Unwritable();

  bool held() const { return held_; }

 private:
  bool SetImmutable(bool on) const;

  const Path path_;
  const std::filesystem::perms rights_;
  const bool asRoot_;
  bool held_ = false;
};

}  // namespace vantrell
