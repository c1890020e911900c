#include "converter/core/copy_step.h"

#include "engine/records/ltr_tmpl.h"
#include "platform/os/text.h"

namespace vantrell::converter {
namespace {

constexpr size_t kChunkSize = 256 * 1024;

struct CopyJob {
  Path from;
  Path to;
  uint64_t skipped = 0;  // Bytes at the start that are left behind.
};

CopyJob PlanCopy(const Path& from, const Path& newDir) {
  const std::string extension = from.extension();
  if (!StartsWithNoCase(extension, ".l") || IsLogFileName(from.filename().native())) {
    return {from, newDir / from.filename()};
  }
  const Path dir =
      os::FindNoCase(newDir, EqualsNoCase(extension, ".ltr") ? kTemplatesDir : kLettersDir);
  return {from, dir / from.filename().replace_extension(".txt"), kDataHeaderSize};
}

bool FitsOnEmptyDisk(const Path& dir, uint64_t size) {
  std::error_code error;
  return size <= std::filesystem::space(dir, error).capacity;
}

// Giving up here cancels the conversion.
bool WaitForRoom(Conversion& conv, const CopyJob& job, uint64_t size) {
  while (os::FreeSpace(conv.dir()) < size) {
    if (!FitsOnEmptyDisk(conv.dir(), size)) {
      conv.host().ShowWarning(Format(kStrFileTooLarge, os::PathText(job.from.filename())));
    } else if (conv.host().AskRetryDiskFull()) {
      continue;
    }
    conv.Cancel();
    return false;
  }
  return true;
}

bool CopyFile(Conversion& conv, const CopyJob& job, ByteSpan chunk) {
  const std::string fromText = os::PathText(job.from);
  const std::string toText = os::PathText(job.to);
  if (!WaitForRoom(conv, job, os::FileSize(job.from).value_or(0))) return false;
  const std::optional<os::File> from = os::File::Open(job.from, os::OpenMode::kRead);
  if (!from) return conv.Fail(kStrCannotOpen, fromText);
  os::RemoveFile(job.to);
  std::optional<os::File> to = os::File::Open(job.to, os::OpenMode::kCreateNew);
  if (!to) return conv.Fail(kStrCannotOpen, toText);

  conv.host().ShowStatus(Format(kStrCopying, fromText, toText));
  for (uint64_t copied = 0; conv.Pump();) {
    const std::optional<size_t> count = from->ReadUpTo(job.skipped + copied, chunk);
    if (!count) return conv.Fail(kStrCannotRead, fromText);
    if (!to->WriteAt(copied, chunk.first(*count))) return conv.Fail(kStrCannotWrite, toText);
    if (*count < chunk.size()) return true;
    copied += *count;
  }
  return false;
}

}  // namespace

bool IsLogFileName(std::string_view name) {
  return FindNoCase(name, ".LOG") != name.npos;
}

bool CopyPredFiles(Conversion& conv, const Path& source) {
  const auto entries = os::ListDirectory(source);
  if (!entries) return conv.Fail(kStrCannotRead, os::PathText(source));
  Bytes chunk(kChunkSize);
  for (const os::DirEntry& entry : *entries) {
    const Path from = source / entry.name;
    const bool ours = EqualsNoCase(entry.name, kLogFile) || EqualsNoCase(entry.name, kSwapFile);
    if (ours || entry.name.starts_with('.') || !os::IsRegularFile(from)) continue;
    if (!CopyFile(conv, PlanCopy(from, conv.dir()), chunk)) return false;
  }
  return true;
}

}  // namespace vantrell::converter
