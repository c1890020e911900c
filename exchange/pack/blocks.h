// Moving the bytes of a file in blocks, with a chance to cancel before each.
#pragma once

#include <algorithm>

#include "exchange/pack/transfer_file.h"
#include "platform/os/file.h"

namespace vantrell {

inline constexpr size_t kXfrBlockSize = 32 * 1024;

struct FileRange {
  const os::File& file;
  uint64_t offset;
  uint64_t size;
  Message readError;  // Also for a file that ends before the range does.
};

// Hands each block to `take`, which returns an XfrResult, until that is a failure.
XfrResult ForEachBlock(const FileRange& range, const KeepGoing& keepGoing, auto take,
                       size_t blockSize = kXfrBlockSize) {
  Bytes block;
  for (uint64_t done = 0; done < range.size; done += block.size()) {
    if (!keepGoing()) return XfrResult::Stopped();
    block.resize(std::min<uint64_t>(blockSize, range.size - done));
    if (!range.file.ReadAt(range.offset + done, block)) {
      return XfrResult::Failed(range.readError, range.file.path());
    }
    if (XfrResult taken = take(ByteView(block)); !taken) return taken;
  }
  return XfrResult::Done();
}

// Writes a file from its start, and removes it again unless it is kept.
class NewFile {
 public:
  enum class Kind {
    kNamed,
    kUnnamed,  // Its name goes as soon as it is open, so that not even a kill leaves it behind.
    kMarker,   // Locked while it is open; left behind by a kill, it says so (IsHalfRestored).
  };

  // Whatever had the name is removed rather than opened, so a link is never written through.
  explicit NewFile(const Path& path, Kind kind = Kind::kNamed);
  NewFile(const NewFile&) = delete;
  ~NewFile();

  bool IsOpen() const { return file_.has_value(); }
  const os::File& file() const { return *file_; }
  uint64_t size() const { return size_; }

  XfrResult Append(ByteView bytes);
  XfrResult Keep();

 private:
  std::optional<os::File> file_;
  uint64_t size_ = 0;
  bool named_ = true;
  bool kept_ = false;
};

}  // namespace vantrell
