#include "exchange/pack/blocks.h"

#include "resources/messages/databases.h"

namespace vantrell {

NewFile::NewFile(const Path& path) {
  if (os::RemoveFile(path)) file_ = os::File::Open(path, os::OpenMode::kCreateNew);
}

NewFile::~NewFile() {
  if (file_ && !kept_) os::RemoveFile(file_->path());
}

XfrResult NewFile::Append(ByteView bytes) {
  if (!file_->WriteAt(size_, bytes)) return XfrResult::Failed(kMsgTempWriteError, file_->path());
  size_ += bytes.size();
  return XfrResult::Done();
}

XfrResult NewFile::Keep() {
  kept_ = file_->Sync();
  return kept_ ? XfrResult::Done() : XfrResult::Failed(kMsgTempWriteError, file_->path());
}

}  // namespace vantrell
