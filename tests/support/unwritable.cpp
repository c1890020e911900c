/*
 * Removes write access on construction, through the mode bits or, for root, the immutable flag,
 * and restores the mode on destruction.
 */
#include "tests/support/unwritable.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace vantrell {

namespace fs = std::filesystem;

Unwritable::Unwritable(Path path)
    : path_(std::move(path)), rights_(fs::status(path_).permissions()), asRoot_(::geteuid() == 0) {
  constexpr fs::perms kWrite =
      fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  std::error_code error;
  if (asRoot_) {
    held_ = SetImmutable(true);
  } else {
    fs::permissions(path_, kWrite, fs::perm_options::remove, error);
    held_ = !error;
  }
  // A call that succeeded is not enough: the path must really refuse writing.
  held_ = held_ && !os::IsWritable(path_);
}

Unwritable::~Unwritable() {
  std::error_code ignored;
  // The flag goes first, since an immutable file refuses a change of mode.
  if (asRoot_) SetImmutable(false);
  fs::permissions(path_, rights_, ignored);
}

bool Unwritable::SetImmutable(bool on) const {
  // O_NONBLOCK keeps a FIFO without a writer from blocking the open.
  const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  int flags = 0;
  bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
  done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  ::close(fd);
  return done;
}

}  // namespace vantrell
