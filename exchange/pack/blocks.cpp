/*
 * Creates a file under a name it has first cleared, appends to it, and deletes it on destruction
 * unless Keep succeeded or the name is already gone.
 */
#include "exchange/pack/blocks.h"

#include "resources/messages/databases.h"

namespace vantrell {

NewFile::NewFile(const Path& path, Kind kind) {
  if (os::RemoveFile(path)) file_ = os::File::Open(path, os::OpenMode::kCreateNew);
  if (!file_ || kind == Kind::kNamed) return;
  if (kind == Kind::kMarker) {
    // Where the host keeps no locks, a marker is never taken for a leftover.
    std::ignore = file_->TryLock();
    return;
  }
  named_ = !os::RemoveFile(path);
  // A name that cannot be removed counts as a failure to open.
  if (named_) file_.reset();
}

NewFile::~NewFile() {
  if (file_ && named_ && !kept_) os::RemoveFile(file_->path());
}

XfrResult NewFile::Append(ByteView bytes) {
  if (!file_->WriteAt(size_, bytes)) return XfrResult::Failed(kMsgTempWriteError, file_->path());
  size_ += bytes.size();
  return XfrResult::Done();
}

XfrResult NewFile::Keep() {
  // A failed sync leaves the file unkept, so the destructor removes it.
  kept_ = file_->Sync();
  return kept_ ? XfrResult::Done() : XfrResult::Failed(kMsgTempWriteError, file_->path());
}

}  // namespace vantrell
