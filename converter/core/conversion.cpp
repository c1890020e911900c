#include "converter/core/conversion.h"

#include "engine/records/class_rec.h"
#include "platform/os/code_page.h"

namespace vantrell::converter {

bool Conversion::Pump() {
  cancelled_ = cancelled_ || !host_.PumpConvMsgs();
  return !cancelled_;
}

// A log that cannot be written is no reason to stop. Every entry ends its line, also a message
// that was written to be shown.
void Conversion::Log(std::string_view text) {
  std::string utf8 = os::AnsiToUtf8(text);
  if (!utf8.ends_with('\n')) utf8 += "\r\n";
  if (log_.WriteAt(logSize_, AsBytes(utf8))) logSize_ += utf8.size();
}

void Conversion::ReportConvError(std::string_view text) {
  Log(text);
  host_.ShowStatus(text);
  host_.ShowWarning(text);
}

bool Conversion::Require(std::string_view name) {
  return Has(name) || Fail(kStrCannotOpen, name);
}

std::optional<Bytes> Conversion::Read(std::string_view name) {
  const Path path = PathOf(name);
  if (!os::IsRegularFile(path)) return Bytes();
  std::optional<Bytes> bytes = os::ReadFile(path);
  if (!bytes) Fail(kStrCannotRead, name);
  return bytes;
}

std::optional<PredSchema> Conversion::ReadPredSchema() {
  auto classes = ReadTable<PredClassRec>(kClassFile);
  auto links = classes ? ReadTable<PredLinkDef>(kLinkFile) : std::nullopt;
  const auto specs = links ? ReadTable<ClassSpec>(kClassSpecFile) : std::nullopt;
  if (!specs) return std::nullopt;

  PredSchema schema{std::move(*classes), std::move(*links)};
  if (schema.classes.size() > kMaxClasses) schema.classes.resize(kMaxClasses);
  if (schema.links.size() > kMaxLinkEnds) schema.links.resize(kMaxLinkEnds);
  for (ClassNum category = 0; category < kMaxClasses && category < std::ssize(*specs); ++category) {
    schema.merged[category] = (*specs)[category].Has(kSpecMerged);
  }
  return schema;
}

bool Conversion::CheckMarked(std::string_view name, size_t recordSize) {
  const std::optional<Bytes> file = Require(name) ? Read(name) : std::nullopt;
  if (!file) return false;
  if (file->size() < kDataHeaderSize) return Fail(kStrCannotRead, name);
  if ((file->size() - kDataHeaderSize) % recordSize != 0) return Fail(kStrBadVersion, name);
  return AsText(*file).starts_with(kInterimHeader) || Fail(kStrBadHeader, name);
}

std::optional<os::File> Conversion::BeginSwap() {
  os::RemoveFile(dir_ / kSwapFile);
  std::optional<os::File> swap = os::File::Open(dir_ / kSwapFile, os::OpenMode::kCreateNew);
  if (swap && swap->WriteAt(0, AsBytes(kInterimHeader))) return swap;
  Fail(swap ? kStrCannotWriteTemp : kStrCannotOpenTemp);
  return std::nullopt;
}

bool Conversion::FinishSwap(std::string_view name) {
  return os::RenameFile(dir_ / kSwapFile, PathOf(name)) || Fail(kStrCannotSwap, name);
}

bool Conversion::Rewrite(std::string_view name, ByteView afterHeader) {
  std::optional<os::File> swap = BeginSwap();
  if (!swap) return false;
  if (!swap->WriteAt(kDataHeaderSize, afterHeader)) return Fail(kStrCannotWriteTemp);
  return FinishSwap(name);
}

bool Conversion::KeepWholeRecords(std::string_view name, size_t recordSize) {
  const std::optional<Bytes> file = Read(name);
  if (!file) return false;
  // One that the first marking passed over is no file of ours.
  if (!AsText(*file).starts_with(kInterimHeader)) return true;
  const size_t records = (file->size() - kDataHeaderSize) / recordSize;
  const ByteView whole = ByteView(*file).subspan(kDataHeaderSize, records * recordSize);
  return kDataHeaderSize + whole.size() == file->size() || Rewrite(name, whole);
}

bool Conversion::Remove(std::string_view name) {
  return os::RemoveFile(PathOf(name)) || Fail(kStrCannotWrite, name);
}

}  // namespace vantrell::converter
