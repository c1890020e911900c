// The first and the last phase, which change the header of every data file.
#include "converter/core/copy_step.h"
#include "converter/core/phases/phases.h"
#include "engine/files/open_files.h"
#include "platform/os/text.h"

namespace vantrell::converter {
namespace {

// What they held now lies in the views and the agents, or means nothing to Vantrell.
constexpr std::string_view kSpentFiles[]{kReportFile, kGanttFile, kCalendarFile, kTransferFile,
                                         kTagFile};

bool HasNoHeader(std::string_view name) {
  return EqualsNoCase(name, kUserDictionaryFile) || EqualsNoCase(name, kDataIniFile) ||
         IsLogFileName(name);
}

bool MarkOneDataFile(Conversion& conv, const Path& path, std::string_view header) {
  const std::string name = os::PathText(path.filename());
  if (HasNoHeader(name)) return true;
  std::optional<os::File> file = os::File::Open(path, os::OpenMode::kUpdate);
  if (!file) return conv.Fail(kStrCannotOpen, name);

  std::array<uint8_t, kDataHeaderSize> found{};
  const std::optional<size_t> count = file->ReadUpTo(0, found);
  if (!count) return conv.Fail(kStrCannotRead, name);
  if (count < found.size() || !AsText(found).starts_with(kDataMark)) {
    conv.Log(Format(count < found.size() ? kStrCannotRead : kStrBadHeader, name));
    return true;
  }
  const bool marked = AsText(found) == kDataFileHeader || file->WriteAt(0, AsBytes(header));
  return (marked && (header != kDataFileHeader || file->Sync())) || conv.Fail(kStrCannotMark);
}

// The category file tells a directory's version, so it goes last.
bool MarkAllFiles(Conversion& conv, std::string_view header) {
  const auto entries = os::ListDirectory(conv.dir());
  if (!entries) return conv.Fail(kStrCannotMark);
  const Path classFile = conv.PathOf(kClassFile);
  for (const os::DirEntry& entry : *entries) {
    const Path path = conv.dir() / entry.name;
    if (entry.kind != os::DirEntry::Kind::kFile || path == classFile) continue;
    if (!conv.Pump() || !MarkOneDataFile(conv, path, header)) return false;
  }
  return MarkOneDataFile(conv, classFile, header);
}

}  // namespace

bool MarkDataFiles(Conversion& conv, ConvData&) {
  return MarkAllFiles(conv, kInterimHeader);
}

bool MarkDataFilesConverted(Conversion& conv, ConvData&) {
  CloseAllFiles();
  return std::ranges::all_of(kSpentFiles, [&](auto name) { return conv.Remove(name); }) &&
         MarkAllFiles(conv, kDataFileHeader);
}

}  // namespace vantrell::converter
